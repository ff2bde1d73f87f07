#pragma once

#include "ElectronTable.h"
#include "FrameClock.h"
#include "FrameStep.h"
#include "Precision.h"
#include "Random.h"
#include "RunHost.h"
#include "TubeMarks.h"
#include "WallClock.h"
#include "realistic/RealisticRun.h"

#include <cstdint>
#include <memory>

namespace sim {

// The run's clock, emission counter and stop flag.
struct RunState {
    Extended AcceleratingVoltage = 0;
    Extended RetardingVoltage = 1.5L;
    Extended PendingTimeStep = 0;
    Extended TimeStep = 0;
    int32_t SpawnPeriod = 0;
    int32_t FrameCounter = 0;
    bool StopRequested = false;
    int32_t Iterations = 0;
    // Runs started and not yet ended. A Start pressed during a run counts one
    // more level here instead of nesting a loop on the stack; each level
    // still owes one frame once a stop is requested.
    int64_t RunLevels = 0;
    // Paces the frames of RunSimulation in wall time.
    FrameClock Clock;
};

// Everything the simulation keeps between frames and runs. A run of the
// realistic model keeps its electrons in `realistic` instead of the table;
// the model is the run's from its Start.
struct Simulation {
    ElectronTable table;
    FrameWork work;
    RunState run;
    Departures departures;
    std::unique_ptr<RealisticRun> realistic; // none in the simplified model
};

// The departures of the model in force, counted since its run started.
inline const Departures& DeparturesOf(const Simulation& sim)
{
    return sim.realistic ? sim.realistic->Left() : sim.departures;
}

// The electrons in flight, of either model.
int64_t LiveElectrons(const Simulation& sim);

// No electron left in the tube, of either model: what a change of model or
// gas leaves.
void ClearTube(Simulation& sim);

// Derives PendingTimeStep and SpawnPeriod from a speed-slider position (1 .. 400).
void SetSpeed(RunState& run, int32_t position);

// The Start sequence: a fresh raster, table and clock from the two sliders,
// in the model the host's tube settings name.
void StartRun(Simulation& sim, RunHost& host, RandomSource& random);

// One frame of a run: events, step, presentation, clock and emission.
void RunFrame(Simulation& sim, RunHost& host, TubeMarks& marks, RandomSource& random);

// What the Start button does: the Start sequence, then frames, each when the
// run's clock says it is due, until a frame ends with StopRequested set.
// Called while a run is going, it restarts the simulation and returns at
// once; the running loop then carries on as the new innermost run.
void RunSimulation(Simulation& sim, RunHost& host, WallClock& clock, TubeMarks& marks, RandomSource& random);

} // namespace sim
