#pragma once

#include "PointExecutor.h"
#include "jobs/JobWorkers.h"
#include "measure/Sweep.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace sweep {

// The executor on this machine's threads: each worker a jobs::JobWorkers,
// the points' runs kept per worker as a worker with memory of its own keeps
// them. Workers run at a lower priority than their owner, and while the
// animation runs one worker fewer counts at once, so that the animation keeps
// its pace.
class ThreadExecutor final : public PointExecutor {
public:
    // `post` hands the outcomes to the owner's thread.
    explicit ThreadExecutor(jobs::JobWorkers::Post post, int32_t workers = measure::WorkersPerMachine());

    void Connect(Done done) override { done_ = std::move(done); }
    int32_t Workers() const override;
    void Run(const PointTask& task) override;
    void Cancel() override;

    // The owner says whether the animation runs, from the next point on.
    void SetAnimating(bool animating) { animating_ = animating; }

private:
    // A point's run, made by its coarse pass on the worker's thread.
    struct State {
        std::unique_ptr<measure::PointRun> run;
    };
    struct Worker {
        std::unique_ptr<jobs::JobWorkers> jobs;
        std::map<uint64_t, std::shared_ptr<State>> states; // by point
    };

    Done done_;
    std::vector<Worker> workers_;
    bool animating_ = false;
};

} // namespace sweep
