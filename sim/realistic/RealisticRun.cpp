#include "RealisticRun.h"

#include "Emission.h"
#include "sim/Apparatus.h"

#include <algorithm>

namespace sim {

namespace {

constexpr double EmissionInterval = 1 / SteadyEmissionPerSecond;
constexpr int SeedCount = 50;

} // namespace

RealisticRun::RealisticRun(const TubeSettings& tube, uint64_t seed)
    : tube_(tube), gas_(gases::RowOf(tube.gas)), collisions_(tube.gas, tube), random_(seed),
      nextEmission_(EmissionInterval), measuringTimeStep_(MostStepFor())
{
    table_.electrons.reserve(EmissionCap + SeedCount);
    for (int n = 0; n < SeedCount; ++n)
        Emit();
}

void RealisticRun::Emit()
{
    EmitRealElectron(table_, now_, random_);
    ++emitted_;
}

double RealisticRun::MostStepFor() const
{
    const auto highest = static_cast<double>(VoltsOfPosition(HighestRealisticVoltagePosition));
    return std::min(1e-10, 0.1 / collisions_.MostPerSecond(highest));
}

void RealisticRun::SetTube(const TubeSettings& tube)
{
    if (tube.model != tube_.model || tube.gas != tube_.gas)
        return;
    if (tube.temperatureC != tube_.temperatureC) {
        collisions_ = CollisionTable(tube.gas, tube);
        measuringTimeStep_ = MostStepFor();
    }
    tube_ = tube;
}

void RealisticRun::EmitUpTo(size_t live)
{
    while (table_.electrons.size() < std::min<size_t>(live, EmissionCap))
        Emit();
}

void RealisticRun::Frame(int32_t voltagePosition, int32_t retardingPosition, double timeStep, TubeMarks& marks)
{
    const double contact = static_cast<double>(VoltsOfPosition(tube_.contactTenths));
    const RealisticFields fields{static_cast<double>(VoltsOfPosition(voltagePosition)) - contact,
                                 static_cast<double>(VoltsOfPosition(retardingPosition)), timeStep, now_, drawn_};
    StepRealisticFrame(table_, fields, collisions_, gas_, departures_, collected_, marks, random_);
    now_ += timeStep;
    if (emission_ == EmissionMode::Steady) {
        while (now_ >= nextEmission_) {
            if (table_.electrons.size() < EmissionCap)
                Emit();
            nextEmission_ += EmissionInterval;
        }
        return;
    }
    emissionDue_ += CathodeEmissionPerSecond(tube_, fields.acceleratingVolts) * timeStep;
    for (; emissionDue_ >= 1; emissionDue_ -= 1) {
        if (table_.electrons.size() < EmissionCap)
            Emit();
    }
}

} // namespace sim
