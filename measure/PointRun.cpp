#include "PointRun.h"

#include <cmath>

namespace measure {

namespace {

// The run's outside world with no window: fixed settings, nothing to show.
class FixedSliders final : public sim::RunHost {
public:
    FixedSliders(int32_t position, int32_t retardingPosition)
        : position_(position), retardingPosition_(retardingPosition)
    {
    }
    void ResetTubeRaster() override {}
    void PresentTubeRaster() override {}
    void PumpEvents() override {}
    void ShowVoltage(sim::Extended) override {}
    int32_t VoltagePosition() const override { return position_; }
    int32_t SpeedPosition() const override { return MeasuringSpeed; }
    int32_t RetardingPosition() const override { return retardingPosition_; }

private:
    int32_t position_;
    int32_t retardingPosition_;
};

class NoMarks final : public sim::TubeMarks {
public:
    void SelectNotXor() override {}
    void ToggleMark(int32_t, int32_t) override {}
    void ToggleFlash(int32_t, int32_t, int32_t, int32_t) override {}
};

bool IsRealistic(const sim::TubeSettings& tube)
{
    return tube.model == sim::Model::Realistic;
}

} // namespace

PointRun::PointRun(int32_t position, int32_t retardingPosition, const sim::TubeSettings& tube, uint64_t seed)
    : position_(position), retardingPosition_(retardingPosition), tube_(tube), random_(seed)
{
    if (IsRealistic(tube_)) {
        realistic_ = std::make_unique<sim::RealisticRun>(tube_, seed);
        realisticFrames_ = {RealisticFrames(RealisticLeastWarmUpSeconds), RealisticFrames(RealisticMostWarmUpSeconds),
                            RealisticFrames(RealisticCoarseSeconds), RealisticFrames(RealisticRefinedSeconds)};
        return;
    }
    sim_ = std::make_unique<sim::Simulation>();
    FixedSliders sliders(position_, retardingPosition_);
    sim::StartRun(*sim_, sliders, random_);
}

void PointRun::Frame()
{
    NoMarks marks;
    if (realistic_) {
        realistic_->Frame(position_, retardingPosition_, realistic_->MeasuringTimeStep(), marks);
        return;
    }
    FixedSliders sliders(position_, retardingPosition_);
    sim::RunFrame(*sim_, sliders, marks, random_);
}

int64_t PointRun::CollectorNow() const
{
    return realistic_ ? realistic_->Left().collector : sim_->departures.collector;
}

// The simplified model is steady after a fixed time; the realistic one once
// three mean transit times of its collected electrons have passed.
bool PointRun::Warm()
{
    if (!realistic_)
        return warmUpFrames_ >= WarmUpFrames;
    if (warmUpFrames_ < realisticFrames_.leastWarmUp)
        return false;
    if (warmUpFrames_ >= realisticFrames_.mostWarmUp)
        return true;
    constexpr int64_t EnoughToJudge = 30;
    const sim::CollectedStats& collected = realistic_->Collected();
    if (collected.electrons < EnoughToJudge)
        return false;
    const double meanTransit = collected.transit / static_cast<double>(collected.electrons);
    return realistic_->Now() >= 3 * meanTransit;
}

bool PointRun::CountUntil(Pass pass, const std::stop_token& stop, std::atomic<int64_t>& framesDone)
{
    const int64_t target = realistic_ ? (pass == Pass::Coarse ? realisticFrames_.coarse : realisticFrames_.refined)
                                      : (pass == Pass::Coarse ? CoarseFrames : RefinedFrames);
    while (counted_ < target) {
        if (stop.stop_requested())
            return false;
        Frame();
        framesDone.fetch_add(1, std::memory_order_relaxed);
        if (warm_) {
            ++counted_;
        } else if (++warmUpFrames_; Warm()) {
            warm_ = true;
            collectorAtStart_ = CollectorNow();
        }
    }
    return true;
}

int64_t PointRun::WholeFrames() const
{
    if (!realistic_)
        return WarmUpFrames + RefinedFrames;
    const int64_t warmUp = warm_ ? warmUpFrames_ : 4 * realisticFrames_.leastWarmUp;
    return warmUp + realisticFrames_.refined;
}

int64_t PointRun::RealisticFrames(double seconds) const
{
    return static_cast<int64_t>(std::ceil(seconds / realistic_->MeasuringTimeStep()));
}

int64_t PointRun::CollectorElectrons() const
{
    return warm_ ? CollectorNow() - collectorAtStart_ : 0;
}

double PointRun::CountedSeconds() const
{
    if (realistic_)
        return static_cast<double>(counted_) * realistic_->MeasuringTimeStep();
    return static_cast<double>(static_cast<sim::Extended>(counted_) * sim_->run.TimeStep);
}

} // namespace measure
