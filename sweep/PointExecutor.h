#pragma once

#include "measure/CurvePoint.h"
#include "measure/PointRun.h"
#include "sim/TubeSettings.h"

#include <cstdint>
#include <functional>

namespace sweep {

// One pass of one point, as handed to a worker: plain values only, so that it
// can travel as a message to a worker with memory of its own. The coarse pass
// starts the point's run on the worker; the refined pass carries that run
// on, and goes to the same worker.
struct PointTask {
    uint64_t generation = 0; // the queue's start it belongs to
    uint64_t id = 0;         // the point, unique over the queue's life
    int32_t worker = 0;      // 0 .. the executor's Workers() - 1
    measure::Pass pass = measure::Pass::Coarse;
    bool last = false; // the point's last pass: the worker may forget its run afterwards
    int32_t position = 0;
    int32_t retardingPosition = 0;
    sim::TubeSettings tube{};
    uint64_t seed = 0;
};

// A pass done, as the worker sends it back.
struct PointOutcome {
    uint64_t generation = 0;
    uint64_t id = 0;
    int32_t worker = 0;
    measure::Pass pass = measure::Pass::Coarse;
    measure::CurvePoint point;
};

// Runs points' passes on workers. A worker runs one pass at a time and keeps
// the runs of the points it has counted until their last pass. Every call is
// made on the owner's thread, and every outcome comes back on it, later.
class PointExecutor {
public:
    using Done = std::function<void(const PointOutcome& outcome)>;

    virtual ~PointExecutor() = default;

    // Where outcomes go from now on.
    virtual void Connect(Done done) = 0;
    // How many workers may run at once from now on, at least one; a curve
    // keeps to the workers it started on.
    virtual int32_t Workers() const = 0;
    // Hands a pass to the worker the task names, which is not busy.
    virtual void Run(const PointTask& task) = 0;
    // Stops every pass going on and forgets every point's run at once; no
    // outcome of them comes back.
    virtual void Cancel() = 0;
};

} // namespace sweep
