/*
 * Drives one curve at a time as a state machine on the owner's thread. StartNext takes a plan,
 * StartCurve lays out its points and HandOut gives passes to free workers; each outcome returns
 * through Take, which hands out more or, at a pass's last point, goes on to PassFinished and from
 * there to CurveFinished and the next plan. Start and Cancel raise generation_, which marks
 * everything handed out earlier as stale. Listener calls may re-enter the queue, so code that
 * continues after one first checks that generation_ is unchanged.
 */
#include "SweepQueue.h"

#include "measure/SimulatedMinima.h"

#include <algorithm>

namespace sweep {

namespace {

// The share of a point's work its coarse pass is, warm-up included, where
// the refined pass follows: from the counted times, so only near for the
// realistic model, whose warm-up is as long as the tube needs.
double CoarseShare(const sim::TubeSettings& tube)
{
    using namespace measure;
    // The refined pass carries on the coarse pass's run, so both sums include the warm-up and
    // count from the run's beginning.
    if (tube.model == sim::Model::Simplified)
        return static_cast<double>(WarmUpFrames + CoarseFrames) / static_cast<double>(WarmUpFrames + RefinedFrames);
    const double warmUp = 4 * RealisticLeastWarmUpSeconds;
    return (warmUp + RealisticCoarseSeconds) / (warmUp + RealisticRefinedSeconds);
}

} // namespace

SweepQueue::SweepQueue(PointExecutor& executor, SweepListener& listener) : executor_(executor), listener_(listener)
{
    executor_.Connect([this](const PointOutcome& outcome) { Take(outcome); });
}

void SweepQueue::Start(std::vector<Plan> plans)
{
    if (curve_)
        executor_.Cancel();
    curve_.reset();
    // Raised before any new pass is handed out: a late outcome then fails the check in Take, and a
    // callback that called Start is noticed by the code that made it.
    ++generation_;
    plans_.assign(std::make_move_iterator(plans.begin()), std::make_move_iterator(plans.end()));
    StartNext();
}

void SweepQueue::Cancel()
{
    // Read before the reset, so that cancelling an idle queue reports nothing.
    const bool running = curve_.has_value();
    plans_.clear();
    curve_.reset();
    ++generation_;
    executor_.Cancel();
    if (running)
        listener_.Cancelled();
}

double SweepQueue::Progress() const
{
    if (!curve_ || curve_->points.empty())
        return 0.0;
    // With a coarse share of 0.25 and two of four points through their coarse pass, progress is
    // 0.5 / 4 = 0.125. Where the coarse pass is the last, a point counts in full after it.
    const double coarse = curve_->lastPass == measure::Pass::Coarse ? 1.0 : CoarseShare(curve_->plan.tube);
    double done = 0;
    for (const Point& point : curve_->points)
        done += point.refinedDone ? 1.0 : point.coarseDone ? coarse : 0.0;
    return done / static_cast<double>(curve_->points.size());
}

void SweepQueue::StartNext()
{
    // The finished curve may still be held here; it is dropped first so that Running() is already
    // false when the listener hears AllDone.
    if (plans_.empty()) {
        curve_.reset();
        listener_.AllDone();
        return;
    }
    const Plan plan = std::move(plans_.front());
    plans_.pop_front();
    if (const auto* curve = std::get_if<CurveSweep>(&plan))
        StartCurve(curve->plan, curve->lastPass, std::nullopt);
    else {
        const measure::BesideMeasured& beside = std::get<BesideSweep>(plan).beside;
        StartCurve(measure::ReferencePlan(beside), measure::Pass::Coarse, beside);
    }
}

void SweepQueue::StartCurve(const measure::SweepPlan& plan, measure::Pass lastPass,
                            std::optional<measure::BesideMeasured> beside)
{
    Curve curve;
    curve.plan = plan;
    curve.lastPass = lastPass;
    curve.beside = std::move(beside);
    // Ids run on from curve to curve: three points starting at 10 take 10 to 12, and the next
    // curve starts at 13. An id less firstId is the point's index.
    curve.firstId = nextId_;
    for (int32_t p = plan.fromPosition; p <= plan.toPosition; p += plan.stepPositions) {
        Point& point = curve.points.emplace_back();
        point.position = p;
        point.seed = measure::PointSeed(plan.seed, p, plan.retardingPosition, plan.tube);
    }
    nextId_ += curve.points.size();
    // Fixed for the whole curve, at most one worker per point: 8 workers and 5 points give 5. The
    // inner max keeps the upper bound at 1 for a curve without points, as clamp needs its bounds
    // in order.
    const auto workers = static_cast<size_t>(
        std::clamp<int32_t>(executor_.Workers(), 1, std::max<int32_t>(1, static_cast<int32_t>(curve.points.size()))));
    curve.refinedOf.resize(workers);
    curve.busy.assign(workers, 0);
    curve_ = std::move(curve);
    // Without points no outcome would ever come to move the queue on, so the curve is finished
    // here.
    if (curve_->points.empty()) {
        CurveFinished();
        return;
    }
    HandOut();
}

// Every free worker its next point of the pass, as many at once as the
// executor runs now: in the coarse pass the lowest voltage not yet taken, in
// the refined pass its own lowest left.
void SweepQueue::HandOut()
{
    Curve& curve = *curve_;
    auto running = static_cast<int32_t>(std::count(curve.busy.begin(), curve.busy.end(), 1));
    // Workers() is asked afresh, as it may change during a curve. If it falls from 4 to 3, all
    // four workers stay eligible but only three run at once, so points bound to the fourth still
    // get their turn when a lower one has none left.
    for (size_t w = 0; w < curve.busy.size() && running < executor_.Workers(); ++w) {
        if (curve.busy[w])
            continue;
        size_t index = 0;
        if (curve.pass == measure::Pass::Coarse) {
            if (curve.nextCoarse == curve.points.size())
                continue;
            index = curve.nextCoarse++;
            // Binds the point to this worker for both passes, since its run is kept there. Indices
            // are taken in rising order, so each refinedOf list is sorted by voltage without
            // further work.
            curve.points[index].worker = static_cast<int32_t>(w);
            curve.refinedOf[w].push_back(index);
        } else {
            if (curve.refinedOf[w].empty())
                continue;
            index = curve.refinedOf[w].front();
            curve.refinedOf[w].pop_front();
        }
        const Point& point = curve.points[index];
        curve.busy[w] = 1;
        ++running;
        executor_.Run(PointTask{.generation = generation_,
                                .id = curve.firstId + index,
                                .worker = static_cast<int32_t>(w),
                                .pass = curve.pass,
                                .last = curve.pass == curve.lastPass,
                                .position = point.position,
                                .retardingPosition = curve.plan.retardingPosition,
                                .tube = curve.plan.tube,
                                .seed = point.seed});
    }
}

void SweepQueue::Take(const PointOutcome& outcome)
{
    // The id is checked against both ends before it becomes an index; below firstId the unsigned
    // subtraction would wrap around.
    if (outcome.generation != generation_ || !curve_ || outcome.pass != curve_->pass || outcome.id < curve_->firstId ||
        outcome.id >= curve_->firstId + curve_->points.size())
        return;
    Curve& curve = *curve_;
    Point& point = curve.points[outcome.id - curve.firstId];
    bool& done = outcome.pass == measure::Pass::Coarse ? point.coarseDone : point.refinedDone;
    // A repeated outcome would count twice in donePass and could mark a worker free while it runs
    // another pass.
    if (done || point.worker != outcome.worker)
        return;
    done = true;
    point.result = outcome.point;
    curve.busy[static_cast<size_t>(outcome.worker)] = 0;
    ++curve.donePass;
    // PointDone may call Start or Cancel, which destroys the curve that `curve` and `point` refer
    // to; after a change neither may be touched.
    const uint64_t generation = generation_;
    if (!curve.beside) {
        listener_.PointDone(curve.plan, outcome.point);
        if (generation != generation_)
            return;
    }
    // The refined pass waits for the last coarse point, so a worker that finds nothing left in
    // HandOut stays idle until then.
    if (curve_->donePass == curve_->points.size())
        PassFinished();
    else
        HandOut();
}

void SweepQueue::PassFinished()
{
    Curve& curve = *curve_;
    const uint64_t generation = generation_;
    if (!curve.beside) {
        listener_.PassDone(curve.plan, curve.pass, Points());
        if (generation != generation_)
            return;
    }
    if (curve_->pass == curve_->lastPass) {
        CurveFinished();
        return;
    }
    // Every point of the pass is done, so no worker is busy and HandOut can use them all.
    curve_->pass = measure::Pass::Refined;
    curve_->donePass = 0;
    HandOut();
}

void SweepQueue::CurveFinished()
{
    const uint64_t generation = generation_;
    if (!curve_->beside) {
        listener_.CurveDone(curve_->plan);
        if (generation != generation_)
            return;
        StartNext();
        return;
    }
    // Copied, and the minima worked out, before curve_ is reset below, which destroys both the
    // points and the original.
    const measure::BesideMeasured beside = *curve_->beside;
    const std::optional<int32_t> contact = measure::ContactTenthsBeside(beside, measure::SimulatedMinima(Points()));
    std::optional<measure::SweepPlan> next;
    if (contact)
        next = measure::PlanBeside(beside, *contact);
    curve_.reset();
    listener_.ReferenceDone(beside, next);
    if (generation != generation_)
        return;
    // The full sweep goes ahead of the plans still queued. Started without `beside`, it is shown
    // to the listener and ends by way of StartNext.
    if (next)
        StartCurve(*next, measure::Pass::Refined, std::nullopt);
    else
        StartNext();
}

// Called once a pass is complete, so each result comes from that pass; a refined result has
// replaced the coarse one.
measure::Curve SweepQueue::Points() const
{
    measure::Curve points;
    points.reserve(curve_->points.size());
    for (const Point& point : curve_->points)
        points.push_back(point.result);
    return points;
}

} // namespace sweep
