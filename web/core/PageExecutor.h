#pragma once

#include "Values.h"
#include "sweep/PointExecutor.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace web {

// The executor whose workers the page keeps: `page.run(task)` and
// `page.cancel()` reach them, `workers` says how many there are; the page
// brings each worker's answer back through Deliver.
class PageExecutor final : public sweep::PointExecutor {
public:
    PageExecutor(emscripten::val page, int32_t workers) : page_(std::move(page)), workers_(std::max(1, workers)) {}

    void Connect(Done done) override { done_ = std::move(done); }
    int32_t Workers() const override { return workers_; }
    void Run(const sweep::PointTask& task) override { page_.call<void>("run", TaskValue(task)); }
    void Cancel() override { page_.call<void>("cancel"); }

    void Deliver(const sweep::PointOutcome& outcome)
    {
        if (done_)
            done_(outcome);
    }

private:
    emscripten::val page_;
    int32_t workers_;
    Done done_;
};

} // namespace web
