// The realistic model's collisions: the rate the free-path budget gives, the
// elastic collision's angle and loss, and no excitation below a level.
#include "sim/realistic/RealisticStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace sim;
using gases::Gas;

namespace {

constexpr double ElectronMassKg = 9.1e-31;
constexpr double ElectronCharge = 1.6e-19;
constexpr double AtomicMassKg = 1.66053906660e-27;

double SpeedOf(double electronVolts)
{
    return std::sqrt(2 * electronVolts * ElectronCharge / ElectronMassKg);
}

double ElectronVoltsOf(const RealElectron& e)
{
    return 0.5 * ElectronMassKg * (e.vx * e.vx + e.vy * e.vy + e.vz * e.vz) / ElectronCharge;
}

class NoMarks final : public TubeMarks {
public:
    void SelectNotXor() override {}
    void ToggleMark(int32_t, int32_t) override {}
    void ToggleFlash(int32_t, int32_t, int32_t, int32_t) override {}
    void Excitation(int32_t, int32_t, int32_t) override { ++excitations; }
    int excitations = 0;
};

} // namespace

// Electrons below every level of mercury, in the middle of the tube and with
// no field, collide at the table's rate per step: over 1e-8 s, within three
// standard deviations of the count expected, and none excites.
TEST(RealisticCollision, TheFreePathBudgetCollidesAtTheTablesRate)
{
    const TubeSettings tube{Model::Realistic, Gas::Mercury, 180, 0};
    const CollisionTable collisions(Gas::Mercury, tube);
    const double electronVolts = 4.5;
    Xoshiro random(7);
    RealisticTable table;
    constexpr int Electrons = 8000;
    for (int k = 0; k < Electrons; ++k) {
        RealElectron e;
        e.x = 0.025;
        e.y = 0.008;
        e.vy = SpeedOf(electronVolts);
        e.pathLeft = -std::log(random.Uniform());
        table.electrons.push_back(e);
    }
    constexpr double TimeStep = 1e-11;
    constexpr int Steps = 1000;
    Departures departures;
    CollectedStats stats;
    NoMarks marks;
    for (int s = 0; s < Steps; ++s)
        StepRealisticFrame(table, {0, 0, TimeStep, s * TimeStep}, collisions, gases::RowOf(Gas::Mercury), departures,
                           stats, marks, random);
    ASSERT_EQ(table.electrons.size(), size_t{Electrons}) << "none left the tube";
    double collided = 0;
    for (const RealElectron& e : table.electrons)
        collided += e.elastic;
    const double expected = Electrons * collisions.At(electronVolts).perSecond * Steps * TimeStep;
    EXPECT_GT(expected, 5000) << "enough to see a rate a twentieth off";
    EXPECT_NEAR(collided, expected, 3 * std::sqrt(expected));
    EXPECT_EQ(marks.excitations, 0) << "no excitation below the lowest level";
}

// An elastic collision turns the electron into a direction drawn uniformly
// over the sphere and takes E (2m/M)(1 - cos theta) of its energy.
TEST(RealisticCollision, ElasticCollisionsFollowTheirLaws)
{
    const gases::GasRow& mercury = gases::RowOf(Gas::Mercury);
    const CollisionTable collisions(Gas::Mercury, TubeSettings{Model::Realistic});
    Xoshiro random(3);
    constexpr int Draws = 100'000;
    double sumCos = 0;
    double sumCosSquared = 0;
    for (int k = 0; k < Draws; ++k) {
        RealElectron e;
        e.vx = SpeedOf(10);
        ASSERT_EQ(CollideRealElectron(e, 10, collisions.At(10), 0, mercury, random), -1);
        const double cosTheta = e.vx / std::sqrt(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz);
        sumCos += cosTheta;
        sumCosSquared += cosTheta * cosTheta;
        const double loss = 2 * ElectronMassKg / (mercury.massU * AtomicMassKg) * (1 - cosTheta);
        ASSERT_NEAR(ElectronVoltsOf(e), 10 * (1 - loss), 1e-9);
    }
    // Uniform on the sphere: cos theta uniform in -1 .. 1, so mean cos 0 and
    // mean cos^2 1/3, each within 4 standard errors.
    EXPECT_NEAR(sumCos / Draws, 0, 4 * std::sqrt(1.0 / 3 / Draws));
    EXPECT_NEAR(sumCosSquared / Draws, 1.0 / 3, 4 * std::sqrt(4.0 / 45 / Draws));
}

// A draw that falls on a level's share excites it only with the level's
// energy; the electron keeps what is left over.
TEST(RealisticCollision, NoExcitationBelowTheLevelsEnergy)
{
    const gases::GasRow& mercury = gases::RowOf(Gas::Mercury);
    const CollisionTable collisions(Gas::Mercury, TubeSettings{Model::Realistic});
    const double level = mercury.levels[1].electronVolts; // 6 3P1
    Xoshiro random(5);
    for (const auto& [electronVolts, excites] : {std::pair{level - 0.001, false}, std::pair{level + 0.001, true}}) {
        const CollisionTable::Bin& bin = collisions.At(electronVolts);
        ASSERT_LT(bin.upTo[1], bin.upTo[2]) << "the bin holds the level";
        RealElectron e;
        e.vx = SpeedOf(electronVolts);
        const double share = (bin.upTo[1] + bin.upTo[2]) / 2;
        const int excited = CollideRealElectron(e, electronVolts, bin, share, mercury, random);
        EXPECT_EQ(excited, excites ? 1 : -1) << electronVolts << " eV";
        if (excites) {
            EXPECT_NEAR(ElectronVoltsOf(e), electronVolts - level, 1e-9);
        }
    }
}
