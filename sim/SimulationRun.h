#pragma once

#include "FrameClock.h"
#include "Precision.h"
#include "Random.h"
#include "RunHost.h"
#include "SimplifiedModel.h"
#include "TubeMarks.h"
#include "TubeModel.h"
#include "WallClock.h"
#include "realistic/RealisticRun.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace sim {

// The run's clock, speed and stop flag.
struct RunState {
    Extended AcceleratingVoltage = 0;
    Extended RetardingVoltage = 1.5L;
    Extended PendingTimeStep = 0;
    Extended TimeStep = 0;
    int32_t SpawnPeriod = 0;
    bool StopRequested = false;
    int32_t Iterations = 0;
    // Runs started and not yet ended. A Start pressed during a run counts one
    // more level here instead of nesting a loop on the stack; each level
    // still owes one frame once a stop is requested.
    int64_t RunLevels = 0;
    // Paces the frames of RunSimulation in wall time.
    FrameClock Clock;
};

// Everything the simulation keeps between frames and runs: the model is the
// run's from its Start, a simplified one before the first.
struct Simulation {
    RunState run;
    std::unique_ptr<TubeModel> model = std::make_unique<SimplifiedModel>();
};

// The departures of the model in force, counted since its run started.
inline const Departures& DeparturesOf(const Simulation& sim)
{
    return sim.model->Left();
}

// The electrons in flight, of either model.
inline int64_t LiveElectrons(const Simulation& sim)
{
    return sim.model->Live();
}

// No electron left in the tube, of either model: what a change of model or
// gas leaves.
inline void ClearTube(Simulation& sim)
{
    sim.model->Clear();
}

// The model's own parts, where it is that model; none otherwise.
SimplifiedModel* SimplifiedOf(Simulation& sim);
const RealisticRun* RealisticOf(const Simulation& sim);

// Derives PendingTimeStep and SpawnPeriod from a speed-slider position (1 .. 400).
void SetSpeed(RunState& run, int32_t position);

// The Start sequence: a fresh model and clock from the two sliders, in the
// model the host's tube settings name.
void StartRun(Simulation& sim, RunHost& host, RandomSource& random);

// One frame of a run: events, then the model's step and emission.
void RunFrame(Simulation& sim, RunHost& host, TubeMarks& marks, RandomSource& random);

// After a Start: `frame` each time the run's clock says one is due, until a
// frame ends with StopRequested set. Called while a run is going, it counts
// one more level and returns at once; the running loop then carries on as
// the new innermost run.
void RunFrames(RunState& run, WallClock& clock, const std::function<void()>& frame);

// What the Start button does with no experiment around it: the Start
// sequence, then frames, each presented.
void RunSimulation(Simulation& sim, RunHost& host, WallClock& clock, TubeMarks& marks, RandomSource& random);

} // namespace sim
