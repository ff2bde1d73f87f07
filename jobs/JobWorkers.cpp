#include "JobWorkers.h"

#include <algorithm>

namespace jobs {

JobWorkers::~JobWorkers()
{
    // Every worker is asked to stop and joined (each jthread does both as it goes).
    for (Worker& worker : workers_)
        worker.thread.request_stop();
    workers_.clear();
}

void JobWorkers::Cancel()
{
    if (!workers_.empty())
        workers_.back().thread.request_stop();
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
