/*
 * Runs one simulation without a window, giving the core fixed slider positions and drawing calls
 * that do nothing. The constructor starts the run and CountUntil carries it on from where the last
 * call stopped, so its target is a total: 3,000 and then 30,000 adds 27,000 counted frames in the
 * second call.
 */
#include "PointRun.h"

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

} // namespace

PointRun::PointRun(int32_t position, int32_t retardingPosition, uint64_t seed)
    : position_(position), retardingPosition_(retardingPosition), random_(seed)
{
    FixedSliders sliders(position_, retardingPosition_);
    sim::StartRun(*sim_, sliders, random_);
}

bool PointRun::CountUntil(int64_t countedFrames, const std::stop_token& stop, std::atomic<int64_t>& framesDone)
{
    FixedSliders sliders(position_, retardingPosition_);
    NoMarks marks;
    while (counted_ < countedFrames) {
        // A stop leaves the counters as they are, so a later call can go on from here.
        if (stop.stop_requested())
            return false;
        sim::RunFrame(*sim_, sliders, marks, random_);
        framesDone.fetch_add(1, std::memory_order_relaxed);
        if (warmUpLeft_ > 0) {
            // The baseline is taken after the last warm-up frame, whose own arrivals therefore
            // stay out of the count.
            if (--warmUpLeft_ == 0)
                collectorAtStart_ = sim_->departures.collector;
        } else {
            ++counted_;
        }
    }
    return true;
}

int64_t PointRun::CollectorElectrons() const
{
    // Until the warm-up ends the baseline is still 0, and the difference would show warm-up
    // arrivals.
    return warmUpLeft_ > 0 ? 0 : sim_->departures.collector - collectorAtStart_;
}

double PointRun::CountedSeconds() const
{
    // One product instead of a running sum, so no rounding builds up over the frames.
    return static_cast<double>(static_cast<sim::Extended>(counted_) * sim_->run.TimeStep);
}

} // namespace measure
