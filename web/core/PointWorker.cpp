/*
 * Runs one pass of a point per call, keeping the point's run in a map by id so that a later pass
 * finds it again.
 */
#include "PointWorker.h"

#include <atomic>

namespace web {

sweep::PointOutcome PointWorker::Run(const sweep::PointTask& task)
{
    std::unique_ptr<measure::PointRun>& run = runs_[task.id];
    if (!run)
        run = std::make_unique<measure::PointRun>(task.position, task.retardingPosition, task.tube, task.seed);
    std::atomic<int64_t> frames{0};
    run->CountUntil(task.pass, {}, frames);
    sweep::PointOutcome outcome{.generation = task.generation,
                                .id = task.id,
                                .worker = task.worker,
                                .pass = task.pass,
                                .point = measure::PointOf(*run)};
    // Only after the outcome is filled, since erasing destroys the run that `run` refers to.
    if (task.last)
        runs_.erase(task.id);
    return outcome;
}

} // namespace web
