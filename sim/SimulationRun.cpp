#include "SimulationRun.h"

#include <cmath>

namespace sim {

namespace {

constexpr Extended SecondsPerSpeedStep = 2.5e-14L;
constexpr Extended EmissionInterval = 4e-10L;
constexpr Extended EmissionFraction = 0.6L;
constexpr int32_t EmissionCap = 800;

// 1.5 is a binary fraction, so 15 tenths divided by ten are exactly 1.5 V: a
// run at the standard retarding voltage steps with the constant 1.5 itself.
static_assert(VoltsOfPosition(StandardRetardingPosition) == 1.5L);

Extended VoltageOf(const RunHost& host)
{
    return VoltsOfPosition(host.VoltagePosition());
}

Extended RetardingOf(const RunHost& host)
{
    return VoltsOfPosition(host.RetardingPosition());
}

// Waits, handling events, until the next frame is due. A stop requested in
// the meantime ends the wait: the frame that completes the run follows now.
void AwaitFrame(RunState& run, WallClock& clock)
{
    for (;;) {
        const int64_t wait = run.Clock.Claim(clock.NowNs());
        if (wait == 0 || run.StopRequested)
            return;
        clock.WaitForEvents(wait);
    }
}

// A realistic run's own generator is seeded from the window's draws.
uint64_t RealisticSeed(RandomSource& random)
{
    constexpr int32_t Draws = 1 << 30;
    const auto high = static_cast<uint64_t>(random.Random(Draws));
    const auto middle = static_cast<uint64_t>(random.Random(Draws));
    return Mix64(high << 30 | middle);
}

} // namespace

int64_t LiveElectrons(const Simulation& sim)
{
    return sim.realistic ? static_cast<int64_t>(sim.realistic->Live()) : sim.table.ElectronCount;
}

void ClearTube(Simulation& sim)
{
    ClearElectrons(sim.table);
    sim.realistic.reset();
}

void StartRun(Simulation& sim, RunHost& host, RandomSource& random)
{
    host.ResetTubeRaster();
    SetSpeed(sim.run, host.SpeedPosition());
    sim.work.FieldLength = AcceleratingLength;
    sim.run.TimeStep = sim.run.PendingTimeStep;
    ClearTube(sim);
    const TubeSettings tube = host.Tube();
    if (tube.model == Model::Realistic)
        sim.realistic = std::make_unique<RealisticRun>(tube, RealisticSeed(random));
    else
        SeedElectrons(sim.table, random);
    sim.run.AcceleratingVoltage = VoltageOf(host);
    sim.run.RetardingVoltage = RetardingOf(host);
    host.ShowVoltage(sim.run.AcceleratingVoltage);
    sim.run.FrameCounter = 0;
    sim.run.StopRequested = false;
    sim.run.Clock.Restart();
}

void RunFrame(Simulation& sim, RunHost& host, TubeMarks& marks, RandomSource& random)
{
    RunState& run = sim.run;
    host.PumpEvents();
    run.AcceleratingVoltage = VoltageOf(host);
    run.RetardingVoltage = RetardingOf(host);
    if (sim.realistic) {
        // Oven and contact potential act from this frame; the run emits on
        // its own clock.
        sim.realistic->SetTube(host.Tube());
        sim.realistic->Frame(host.VoltagePosition(), host.RetardingPosition(), static_cast<double>(run.TimeStep),
                             marks);
        run.Iterations = static_cast<int32_t>(sim.realistic->Live());
        host.PresentTubeRaster();
        run.TimeStep = run.PendingTimeStep;
        return;
    }
    run.Iterations = StepFrame(sim.table, sim.work, sim.departures, run.AcceleratingVoltage, run.RetardingVoltage,
                               run.TimeStep, marks, random);
    host.PresentTubeRaster();
    ++run.FrameCounter;
    run.TimeStep = run.PendingTimeStep;
    // The extended 0.6 lies a hair above 0.6, so where 0.6 * SpawnPeriod is
    // a whole number n the test may first pass at n + 1.
    if (run.FrameCounter >= EmissionFraction * run.SpawnPeriod && run.Iterations < EmissionCap) {
        const ElectronState s = NewElectronState(random);
        run.FrameCounter = 0;
        AddElectron(sim.table, s.X, s.Y, s.VX, s.VY, 1, 1);
    }
}

void SetSpeed(RunState& run, int32_t position)
{
    run.PendingTimeStep = static_cast<Extended>(position) * SecondsPerSpeedStep;
    run.SpawnPeriod = static_cast<int32_t>(std::lrint(EmissionInterval / run.PendingTimeStep));
}

void RunSimulation(Simulation& sim, RunHost& host, WallClock& clock, TubeMarks& marks, RandomSource& random)
{
    StartRun(sim, host, random);
    ++sim.run.RunLevels;
    if (sim.run.RunLevels > 1)
        return;

    // One loop serves every level: when a stop is requested the innermost
    // level ends after its frame, and each outer level then pumps and
    // completes one frame of its own before it ends too.
    for (;;) {
        AwaitFrame(sim.run, clock);
        RunFrame(sim, host, marks, random);
        if (sim.run.StopRequested && --sim.run.RunLevels == 0)
            return;
    }
}

} // namespace sim
