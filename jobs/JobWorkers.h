#pragma once

#include "base/StopToken.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace jobs {

// Work on a thread of its own, one job at a time, that never holds up its
// owner's thread: Start hands a job to a worker, Cancel asks it to stop and
// returns at once, and a result that arrives after a cancel or a newer start
// is dropped. A worker given up runs on until it sees its stop; it is joined
// once it has finished, at the next start, or when this object goes. Every
// call but `post`'s is made on the owner's thread.
class JobWorkers {
public:
    // Hands a call to the owner's thread, to be made there later; calls made
    // after this object has gone must be dropped.
    using Post = std::function<void(std::function<void()> call)>;

    explicit JobWorkers(Post post) : post_(std::move(post)) {}
    ~JobWorkers();
    JobWorkers(const JobWorkers&) = delete;
    JobWorkers& operator=(const JobWorkers&) = delete;

    // Runs work(stop) on a worker; done(result) is called on the owner's
    // thread, unless the job was cancelled or replaced in the meantime. Work
    // should look at its stop token often (every few milliseconds).
    template <typename Result>
    void Start(std::function<Result(base::StopToken)> work, std::function<void(Result)> done)
    {
        Cancel();
        running_ = true;
        const uint64_t generation = generation_;
        auto finished = std::make_shared<std::atomic<bool>>(false);
        base::StopSource source;
        std::thread thread([this, work = std::move(work), done = std::move(done), generation, finished,
                            stop = source.Token()]() mutable {
            auto result = std::make_shared<Result>(work(stop));
            if (!stop.StopRequested()) {
                post_([this, generation, done = std::move(done), result] {
                    if (generation != generation_)
                        return;
                    running_ = false;
                    done(std::move(*result));
                });
            }
            finished->store(true, std::memory_order_release);
        });
        workers_.push_back({std::move(source), std::move(thread), std::move(finished)});
    }

    // Asks the job going on to stop and forgets it; never waits for it.
    void Cancel();
    bool Running() const { return running_; }
    // Workers not yet joined, the one going on included.
    size_t Workers() const { return workers_.size(); }

private:
    // Asked to stop and joined when it goes or another takes its place.
    struct Worker {
        Worker(base::StopSource source, std::thread thread, std::shared_ptr<std::atomic<bool>> finished)
            : source(std::move(source)), thread(std::move(thread)), finished(std::move(finished))
        {
        }
        ~Worker() { StopAndJoin(); }
        Worker(Worker&&) = default;
        Worker& operator=(Worker&& other) noexcept;
        void StopAndJoin();

        base::StopSource source;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void JoinFinished();

    const Post post_;
    std::vector<Worker> workers_;
    uint64_t generation_ = 0; // the job whose result is still wanted
    bool running_ = false;
};

} // namespace jobs
