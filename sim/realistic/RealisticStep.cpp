#include "RealisticStep.h"

#include "sim/Apparatus.h"
#include "sim/Electron.h"
#include "sim/ElectronTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

namespace {

// The electron's constants, in doubles.
constexpr auto ElectronMassKg = static_cast<double>(ElectronMass);
constexpr auto ElectronCharge = static_cast<double>(ElementaryCharge);
constexpr double AtomicMassKg = 1.66053906660e-27;
constexpr double VoltsPerSpeedSquared = 0.5 * ElectronMassKg / ElectronCharge; // E[eV] = this * v^2

constexpr double GridPlane = static_cast<double>(GridPlaneX);
constexpr double GapStart = static_cast<double>(GapStartX);
constexpr double RetardingStart = static_cast<double>(RetardingStartX);
constexpr double CathodeSide = static_cast<double>(CathodeSideX);
constexpr double Collector = static_cast<double>(CollectorX);
constexpr double TopWall = static_cast<double>(TopWallY);
constexpr double BottomWall = static_cast<double>(BottomWallY);
constexpr double TakenOut = static_cast<double>(TakenOutX);
constexpr double Pixels = static_cast<double>(PixelsPerMetre);

int32_t Column(double x)
{
    return static_cast<int32_t>(std::lrint(x * Pixels)) + ColumnOfCathode;
}

int32_t Row(double y)
{
    return static_cast<int32_t>(std::lrint(y * Pixels));
}

// A new free path, in mean free paths: exponentially distributed.
double FreePath(Xoshiro& random)
{
    return -std::log(random.Uniform());
}

// A direction uniform over the sphere: its cosine along the tube uniform in
// -1 .. 1, its azimuth uniform.
struct Direction {
    double x;
    double y;
    double z;
};

Direction AnyDirection(Xoshiro& random)
{
    const double along = 2 * random.Uniform() - 1;
    const double across = std::sqrt(std::max(0.0, 1 - along * along));
    const double azimuth = 2 * std::numbers::pi * random.Uniform();
    return {along, across * std::cos(azimuth), across * std::sin(azimuth)};
}

void Turn(RealElectron& e, double speed, const Direction& d)
{
    e.vx = speed * d.x;
    e.vy = speed * d.y;
    e.vz = speed * d.z;
}

void ApplyGridRule(RealElectron& e, Xoshiro& random)
{
    if (!e.gridPassed && e.x >= GridPlane) {
        e.gridPassed = true;
        if (random.Random(100) < TakeOutGoingIn)
            e.x = TakenOut;
    } else if (e.gridPassed && e.x <= GridPlane) {
        e.gridPassed = false;
        if (random.Random(100) < TakeOutComingBack)
            e.x = TakenOut;
    }
}

void Remove(RealisticTable& table, size_t i)
{
    table.electrons.erase(table.electrons.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace

int CollideRealElectron(RealElectron& e, double electronVolts, const CollisionTable::Bin& bin, double share,
                        const gases::GasRow& gas, Xoshiro& random)
{
    const double speed = std::sqrt(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz);
    for (int k = 0; k < gas.levelCount; ++k) {
        if (share <= bin.upTo[0] || share > bin.upTo[k + 1])
            continue;
        // Only an electron with the level's energy can give it; one drawn
        // just below it in its energy bin scatters elastically instead.
        const double left = electronVolts - gas.levels[k].electronVolts;
        if (left < 0)
            break;
        Turn(e, std::sqrt(left / VoltsPerSpeedSquared), AnyDirection(random));
        return k;
    }
    // Isotropic: the atom takes E (2m/M)(1 - cos theta) of the energy, theta
    // the angle between the old and the new direction.
    const Direction d = AnyDirection(random);
    const double cosTheta = speed > 0 ? (e.vx * d.x + e.vy * d.y + e.vz * d.z) / speed : 0;
    const double loss = 2 * ElectronMassKg / (gas.massU * AtomicMassKg) * (1 - cosTheta);
    Turn(e, speed * std::sqrt(1 - loss), d);
    return -1;
}

void EmitRealElectron(RealisticTable& table, double now, Xoshiro& random)
{
    const ElectronState s = NewElectronState(random);
    RealElectron e;
    e.x = static_cast<double>(s.X);
    e.y = static_cast<double>(s.Y);
    e.vx = static_cast<double>(s.VX);
    e.vy = static_cast<double>(s.VY);
    e.pathLeft = FreePath(random);
    e.emittedAt = now;
    table.electrons.push_back(e);
}

void StepRealisticFrame(RealisticTable& table, const RealisticFields& fields, const CollisionTable& collisions,
                        const gases::GasRow& gas, Departures& departures, CollectedStats& stats, TubeMarks& marks,
                        Xoshiro& random)
{
    marks.SelectNotXor();
    const double dt = fields.timeStep;
    const double charge = ElectronCharge / ElectronMassKg * dt;
    const double acceleratingDv = fields.acceleratingVolts / AcceleratingLength * charge;
    const double retardingDv = -fields.retardingVolts / RetardingLength * charge;
    const double mostPerSecond = collisions.MostPerSecond();
    const double trialsPerStep = mostPerSecond * dt;
    for (size_t i = 0; i < table.electrons.size();) {
        RealElectron& e = table.electrons[i];
        const double x0 = e.x;
        if (x0 < GapStart)
            e.vx += acceleratingDv;
        else if (x0 >= RetardingStart)
            e.vx += retardingDv;
        e.pathLeft -= trialsPerStep;
        if (e.pathLeft <= 0) {
            // What the step ran past its trial counts towards the next.
            e.pathLeft += FreePath(random);
            const double electronVolts = VoltsPerSpeedSquared * (e.vx * e.vx + e.vy * e.vy + e.vz * e.vz);
            const CollisionTable::Bin& bin = collisions.At(electronVolts);
            const double trial = random.Uniform() * mostPerSecond;
            if (trial < bin.perSecond) {
                const int level = CollideRealElectron(e, electronVolts, bin, trial / bin.perSecond, gas, random);
                if (level < 0) {
                    ++e.elastic;
                } else {
                    ++e.excitations;
                    if (fields.drawn)
                        marks.Excitation(Column(e.x), Row(e.y), level);
                }
            }
        }
        e.x += e.vx * dt;
        e.y += e.vy * dt;
        if (e.y < TopWall) {
            e.y = 2 * TopWall - e.y;
            e.vy = -e.vy;
        } else if (e.y > BottomWall) {
            e.y = 2 * BottomWall - e.y;
            e.vy = -e.vy;
        }
        if (fields.drawn) {
            const int32_t col = Column(e.x);
            const int32_t row = Row(e.y);
            if (col != e.drawnX || row != e.drawnY) {
                marks.ToggleMark(e.drawnX, e.drawnY);
                marks.ToggleMark(col, row);
                e.drawnX = col;
                e.drawnY = row;
            }
        }
        if (e.x > Collector) {
            if (x0 == TakenOut) {
                ++departures.grid;
            } else {
                ++departures.collector;
                ++stats.electrons;
                stats.elastic += e.elastic;
                stats.excitations += e.excitations;
                stats.transit += fields.now + dt - e.emittedAt;
            }
            if (fields.drawn)
                marks.ToggleMark(e.drawnX, e.drawnY);
            Remove(table, i);
            continue;
        }
        if (e.x <= CathodeSide) {
            ++departures.cathode;
            if (fields.drawn)
                marks.ToggleMark(e.drawnX, e.drawnY);
            Remove(table, i);
            continue;
        }
        ApplyGridRule(e, random);
        ++i;
    }
}

} // namespace sim
