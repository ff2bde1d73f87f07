#include "JobWorkers.h"

#include <algorithm>

namespace jobs {

void JobWorkers::Worker::StopAndJoin()
{
    if (thread.joinable()) {
        source.RequestStop();
        thread.join();
    }
}

JobWorkers::Worker& JobWorkers::Worker::operator=(Worker&& other) noexcept
{
    if (this != &other) {
        StopAndJoin();
        source = std::move(other.source);
        thread = std::move(other.thread);
        finished = std::move(other.finished);
    }
    return *this;
}

JobWorkers::~JobWorkers()
{
    // Every worker is asked to stop before any is joined.
    for (Worker& worker : workers_)
        worker.source.RequestStop();
    workers_.clear();
}

void JobWorkers::Cancel()
{
    if (!workers_.empty())
        workers_.back().source.RequestStop();
    ++generation_;
    running_ = false;
    JoinFinished();
}

// A worker that has finished only has its return left: joining it takes no time.
void JobWorkers::JoinFinished()
{
    std::erase_if(workers_, [](const Worker& worker) { return worker.finished->load(std::memory_order_acquire); });
}

} // namespace jobs
