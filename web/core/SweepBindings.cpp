// The sweep queue on an executor of the page's workers, and what a worker
// runs: the queue hands tasks out through the page, the page brings their
// outcomes back.
#include "PageExecutor.h"
#include "PointWorker.h"
#include "Values.h"
#include "sweep/SweepPlans.h"
#include "sweep/SweepQueue.h"

#include <emscripten/bind.h>

#include <string>

namespace {

using emscripten::val;

// The queue's reports, each a method of the page's listener.
class PageListener final : public sweep::SweepListener {
public:
    explicit PageListener(val page) : page_(std::move(page)) {}

    void PointDone(const measure::SweepPlan&, const measure::CurvePoint& point) override
    {
        page_.call<void>("pointDone", web::PointValue(point));
    }
    void PassDone(const measure::SweepPlan&, measure::Pass pass, const measure::Curve& points) override
    {
        page_.call<void>("passDone", pass == measure::Pass::Refined, web::CurveValue(points));
    }
    void CurveDone(const measure::SweepPlan&) override { page_.call<void>("curveDone"); }
    void ReferenceDone(const measure::BesideMeasured&, const std::optional<measure::SweepPlan>& next) override
    {
        page_.call<void>("referenceDone", next.has_value());
    }
    void AllDone() override { page_.call<void>("allDone"); }
    void Cancelled() override { page_.call<void>("cancelled"); }

private:
    val page_;
};

class PageSweepQueue {
public:
    PageSweepQueue(val executor, int32_t workers, val listener)
        : executor_(std::move(executor), workers), listener_(std::move(listener)), queue_(executor_, listener_)
    {
    }

    // One curve at a retarding voltage in tenths; false for a tube or a
    // voltage out of range, and nothing starts.
    bool StartCurve(int32_t retardingTenths, const val& tubeValue)
    {
        const std::optional<sim::TubeSettings> tube = web::TubeOf(tubeValue);
        if (!tube || retardingTenths < 0 || retardingTenths > sim::HighestRetardingPosition)
            return false;
        queue_.Start({sweep::CurveSweep{.plan = sweep::PlanAt(retardingTenths, *tube)}});
        return true;
    }
    // A worker's outcome; false where it is not one, and the queue is not told.
    bool Outcome(const val& value)
    {
        const std::optional<sweep::PointOutcome> outcome = web::OutcomeOf(value);
        if (!outcome)
            return false;
        executor_.Deliver(*outcome);
        return true;
    }
    void Cancel() { queue_.Cancel(); }
    bool Running() const { return queue_.Running(); }
    double Progress() const { return queue_.Progress(); }

private:
    web::PageExecutor executor_;
    PageListener listener_;
    sweep::SweepQueue queue_;
};

// A worker's pass: null where the task is not one.
val RunPass(web::PointWorker& worker, const val& value)
{
    const std::optional<sweep::PointTask> task = web::TaskOf(value);
    if (!task)
        return val::null();
    return web::OutcomeValue(worker.Run(*task));
}

double Kept(const web::PointWorker& worker)
{
    return double(worker.Kept());
}

} // namespace

EMSCRIPTEN_BINDINGS(kolvane_sweep)
{
    emscripten::class_<PageSweepQueue>("SweepQueue")
        .constructor<val, int32_t, val>()
        .function("startCurve", &PageSweepQueue::StartCurve)
        .function("outcome", &PageSweepQueue::Outcome)
        .function("cancel", &PageSweepQueue::Cancel)
        .function("running", &PageSweepQueue::Running)
        .function("progress", &PageSweepQueue::Progress);
    emscripten::class_<web::PointWorker>("PointWorker")
        .constructor<>()
        .function("run", &RunPass)
        .function("forget", &web::PointWorker::Forget)
        .function("kept", &Kept);
}
