/*
 * Passes each task to the jobs of the worker it names and returns the outcome through the callback
 * set by Connect. The maps of states are used on the owner's thread, while the run inside a State
 * is made and advanced by the job; a later pass finds it again by the task's id.
 */
#include "ThreadExecutor.h"

#include <algorithm>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sweep {

namespace {

// A sweep is background work: its threads yield the processor to the owner's.
void LowerThisThreadsPriority()
{
    constexpr int BackgroundNice = 10;
    // On Linux a nice value belongs to a single thread, so giving the thread's own id leaves the
    // owner's thread at its priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), BackgroundNice);
}

} // namespace

ThreadExecutor::ThreadExecutor(jobs::JobWorkers::Post post, int32_t workers)
{
    workers_.resize(static_cast<size_t>(std::max(1, workers)));
    for (Worker& worker : workers_)
        worker.jobs = std::make_unique<jobs::JobWorkers>(post);
}

int32_t ThreadExecutor::Workers() const
{
    // Four workers count as three during the animation; a single one stays one, so a sweep still
    // advances.
    return std::max(1, static_cast<int32_t>(workers_.size()) - (animating_ ? 1 : 0));
}

void ThreadExecutor::Run(const PointTask& task)
{
    Worker& worker = workers_.at(static_cast<size_t>(task.worker));
    std::shared_ptr<State>& kept = worker.states[task.id];
    if (!kept)
        kept = std::make_shared<State>();
    // `kept` refers into the map and dangles after the erase below; this copy keeps the run alive
    // for the job's last pass.
    std::shared_ptr<State> state = kept;
    if (task.last)
        worker.states.erase(task.id);
    worker.jobs->Start<std::optional<PointOutcome>>(
        [task, state](base::StopToken stop) -> std::optional<PointOutcome> {
            LowerThisThreadsPriority();
            if (!state->run)
                state->run =
                    std::make_unique<measure::PointRun>(task.position, task.retardingPosition, task.tube, task.seed);
            std::atomic<int64_t> frames{0};
            // A pass that did not reach its end yields no outcome, and the callback below then
            // reports nothing.
            if (!state->run->CountUntil(task.pass, stop, frames))
                return std::nullopt;
            return PointOutcome{.generation = task.generation,
                                .id = task.id,
                                .worker = task.worker,
                                .pass = task.pass,
                                .point = measure::PointOf(*state->run)};
        },
        [this](std::optional<PointOutcome> outcome) {
            if (outcome && done_)
                done_(*outcome);
        });
}

void ThreadExecutor::Cancel()
{
    // A job still winding down holds its own share of its State, so clearing the map does not
    // destroy a run in use.
    for (Worker& worker : workers_) {
        worker.jobs->Cancel();
        worker.states.clear();
    }
}

} // namespace sweep
