/*
 * Steps one simulation without a window and counts collector arrivals once it is warm. The
 * constructor picks the time step, and for the realistic model the frame counts that follow from
 * it; CountUntil then drives everything else. Its state stays in the object between calls, so a
 * refined pass or a call after a stop continues where the last one ended. Counts are differences
 * from totals noted at the end of the warm-up.
 */
#include "PointRun.h"

#include "sim/SimulationRun.h"
#include "sim/realistic/RealisticModel.h"

#include <cmath>

namespace measure {

namespace {

class NoMarks final : public sim::TubeMarks {
public:
    // A frame has to be given marks to draw on; here they are dropped.
    void SelectNotXor() override {}
    void ToggleMark(int32_t, int32_t) override {}
    void ToggleFlash(int32_t, int32_t, int32_t, int32_t) override {}
};

} // namespace

// The model is started from the tube settings and the generator, so both must stay declared before
// it in the class: members are built in that order.
PointRun::PointRun(int32_t position, int32_t retardingPosition, const sim::TubeSettings& tube, uint64_t seed)
    : position_(position), retardingPosition_(retardingPosition), tube_(tube), random_(seed),
      model_(sim::StartModel(tube_, random_, seed)), realistic_(sim::RealisticRunOf(*model_))
{
    frame_ = {position_, retardingPosition_, 0, 0, tube_};
    // The member points to a const run, so a writable pointer is fetched for the setup.
    if (sim::RealisticRun* realistic = sim::RealisticRunOf(*model_)) {
        realistic->SetEmission(sim::EmissionMode::Steady);
        realistic->DrawMarks(false);
        frame_.timeStep = realistic_->MeasuringTimeStep();
        realisticFrames_ = {RealisticFrames(RealisticLeastWarmUpSeconds), RealisticFrames(RealisticMostWarmUpSeconds),
                            RealisticFrames(RealisticCoarseSeconds), RealisticFrames(RealisticRefinedSeconds)};
        return;
    }
    sim::RunState speed;
    sim::SetSpeed(speed, MeasuringSpeed);
    frame_.timeStep = speed.PendingTimeStep;
    frame_.spawnPeriod = speed.SpawnPeriod;
}

void PointRun::Frame()
{
    NoMarks marks;
    model_->Frame(frame_, marks, random_);
}

int64_t PointRun::CollectorNow() const
{
    return model_->Left().collector;
}

// The simplified model is steady after a fixed time; the realistic one once
// three mean transit times of its collected electrons have passed.
bool PointRun::Warm()
{
    if (!realistic_)
        return warmUpFrames_ >= WarmUpFrames;
    if (warmUpFrames_ < realisticFrames_.leastWarmUp)
        return false;
    // Checked before the number of electrons, so that a point where hardly any arrive still leaves
    // the warm-up.
    if (warmUpFrames_ >= realisticFrames_.mostWarmUp)
        return true;
    constexpr int64_t EnoughToJudge = 30;
    const sim::CollectedStats& collected = realistic_->Collected();
    if (collected.electrons < EnoughToJudge)
        return false;
    const double meanTransit = collected.transit / static_cast<double>(collected.electrons);
    // With a mean transit of 2e-7 s, the run is warm once its clock reaches 6e-7 s.
    return realistic_->Now() >= 3 * meanTransit;
}

bool PointRun::CountUntil(Pass pass, const base::StopToken& stop, std::atomic<int64_t>& framesDone)
{
    // Targets are totals, not additions: after a coarse pass of 3000 frames, the simplified
    // model's refined pass runs 27000 more.
    const int64_t target = realistic_ ? (pass == Pass::Coarse ? realisticFrames_.coarse : realisticFrames_.refined)
                                      : (pass == Pass::Coarse ? CoarseFrames : RefinedFrames);
    while (counted_ < target) {
        if (stop.StopRequested())
            return false;
        Frame();
        framesDone.fetch_add(1, std::memory_order_relaxed);
        if (warm_) {
            ++counted_;
        } else if (++warmUpFrames_; Warm()) {
            // The frame that completes the warm-up is not counted; the totals noted here are the
            // zero for all later counts.
            warm_ = true;
            collectorAtStart_ = CollectorNow();
            emittedAtStart_ = realistic_ ? realistic_->Emitted() : 0;
        }
    }
    return true;
}

int64_t PointRun::WholeFrames() const
{
    if (!realistic_)
        return WarmUpFrames + RefinedFrames;
    // How long the realistic warm-up takes is known only when it is over. Until then four times
    // its lower bound is assumed, so the result can change during a run.
    const int64_t warmUp = warm_ ? warmUpFrames_ : 4 * realisticFrames_.leastWarmUp;
    return warmUp + realisticFrames_.refined;
}

int64_t PointRun::RealisticFrames(double seconds) const
{
    // Rounded up, so a part of a time step still costs a whole frame.
    return static_cast<int64_t>(std::ceil(seconds / realistic_->MeasuringTimeStep()));
}

int64_t PointRun::CollectorElectrons() const
{
    return warm_ ? CollectorNow() - collectorAtStart_ : 0;
}

int64_t PointRun::EmittedElectrons() const
{
    return warm_ && realistic_ ? realistic_->Emitted() - emittedAtStart_ : 0;
}

double PointRun::CountedSeconds() const
{
    if (realistic_)
        return static_cast<double>(counted_) * realistic_->MeasuringTimeStep();
    return static_cast<double>(static_cast<sim::Extended>(counted_) * frame_.timeStep);
}

} // namespace measure
