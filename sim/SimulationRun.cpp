#include "SimulationRun.h"

#include "realistic/RealisticModel.h"

#include <cmath>

namespace sim {

namespace {

constexpr Extended SecondsPerSpeedStep = ExtendedConstant(2.5e-14L, 0x3fd1, 0xe12e13424bb40e13u);
constexpr Extended EmissionInterval = ExtendedConstant(4e-10L, 0x3fdf, 0xdbe6fecebdedd5bfu);

// 1.5 is a binary fraction, so 15 tenths divided by ten are exactly 1.5 V: a
// run at the standard retarding voltage steps with the constant 1.5 itself.
static_assert(VoltsOfPosition(StandardRetardingPosition) == 1.5L);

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

} // namespace

SimplifiedModel* SimplifiedOf(Simulation& sim)
{
    return dynamic_cast<SimplifiedModel*>(sim.model.get());
}

const RealisticRun* RealisticOf(const Simulation& sim)
{
    return RealisticRunOf(*sim.model);
}

void StartRun(Simulation& sim, RunHost& host, RandomSource& random)
{
    SetSpeed(sim.run, host.SpeedPosition());
    sim.run.TimeStep = sim.run.PendingTimeStep;
    sim.model = StartModel(host.Tube(), random);
    sim.run.AcceleratingVoltage = VoltsOfPosition(host.VoltagePosition());
    sim.run.RetardingVoltage = VoltsOfPosition(host.RetardingPosition());
    host.ShowVoltage(sim.run.AcceleratingVoltage);
    sim.run.StopRequested = false;
    sim.run.Clock.Restart();
}

void RunFrame(Simulation& sim, RunHost& host, TubeMarks& marks, RandomSource& random)
{
    RunState& run = sim.run;
    host.PumpEvents();
    const FrameSettings frame{host.VoltagePosition(), host.RetardingPosition(), run.TimeStep, run.SpawnPeriod,
                              host.Tube()};
    run.AcceleratingVoltage = VoltsOfPosition(frame.voltagePosition);
    run.RetardingVoltage = VoltsOfPosition(frame.retardingPosition);
    run.Iterations = sim.model->Frame(frame, marks, random);
    run.TimeStep = run.PendingTimeStep;
}

void SetSpeed(RunState& run, int32_t position)
{
    run.PendingTimeStep = static_cast<Extended>(position) * SecondsPerSpeedStep;
    run.SpawnPeriod = static_cast<int32_t>(RoundToInteger(EmissionInterval / run.PendingTimeStep));
}

void RunFrames(RunState& run, WallClock& clock, const std::function<void()>& frame)
{
    ++run.RunLevels;
    if (run.RunLevels > 1)
        return;

    // One loop serves every level: when a stop is requested the innermost
    // level ends after its frame, and each outer level then pumps and
    // completes one frame of its own before it ends too.
    for (;;) {
        AwaitFrame(run, clock);
        frame();
        if (run.StopRequested && --run.RunLevels == 0)
            return;
    }
}

void RunSimulation(Simulation& sim, RunHost& host, WallClock& clock, TubeMarks& marks, RandomSource& random)
{
    StartRun(sim, host, random);
    RunFrames(sim.run, clock, [&] {
        RunFrame(sim, host, marks, random);
        host.PresentTubeRaster();
    });
}

} // namespace sim
