#pragma once

#include "PointExecutor.h"
#include "SweepListener.h"
#include "SweepPlans.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace sweep {

// Runs plans one after another on an executor, from the owner's thread: each
// curve's coarse pass over every point, from the lowest voltage up, then its
// refined pass, each point's on the worker that counted its coarse pass. It
// tells a listener what is done. Cancel or a newer Start drops everything at
// once; an outcome of a pass handed out before is dropped when it comes.
class SweepQueue {
public:
    // Both outlive the queue.
    SweepQueue(PointExecutor& executor, SweepListener& listener);
    SweepQueue(const SweepQueue&) = delete;
    SweepQueue& operator=(const SweepQueue&) = delete;

    // In place of whatever runs, the plans in their order.
    void Start(std::vector<Plan> plans);
    void Cancel();
    bool Running() const { return curve_.has_value(); }
    // Whether the quick look at contact 0 of "Simulation dazu" runs.
    bool LookingBeside() const { return curve_ && curve_->beside.has_value(); }
    // Share of the present curve done, 0 .. 1; 0 when nothing runs.
    double Progress() const;

private:
    struct Point {
        int32_t position = 0;
        uint64_t seed = 0;
        int32_t worker = -1; // the worker that counts it, once its coarse pass is handed out
        bool coarseDone = false;
        bool refinedDone = false;
        measure::CurvePoint result;
    };
    // The curve going on: its points by voltage, and for each worker the
    // points whose refined pass it has still to run, the lowest first.
    struct Curve {
        measure::SweepPlan plan;
        measure::Pass lastPass = measure::Pass::Refined;
        std::optional<measure::BesideMeasured> beside; // the quick look for it, not shown
        uint64_t firstId = 0;
        std::vector<Point> points;
        measure::Pass pass = measure::Pass::Coarse;
        size_t nextCoarse = 0;
        size_t donePass = 0; // points done in the pass going on
        std::vector<std::deque<size_t>> refinedOf;
        std::vector<char> busy;
    };

    void Take(const PointOutcome& outcome);
    void StartNext();
    void StartCurve(const measure::SweepPlan& plan, measure::Pass lastPass,
                    std::optional<measure::BesideMeasured> beside);
    void HandOut();
    void PassFinished();
    void CurveFinished();
    measure::Curve Points() const;

    PointExecutor& executor_;
    SweepListener& listener_;
    std::deque<Plan> plans_; // still to come
    std::optional<Curve> curve_;
    uint64_t generation_ = 0;
    uint64_t nextId_ = 0;
};

} // namespace sweep
