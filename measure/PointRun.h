#pragma once

#include "sim/Departures.h"
#include "sim/Random.h"
#include "sim/SimulationRun.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>

namespace measure {

// Speed position of every measuring run: the longest time step, so the
// fewest frames per simulated second.
inline constexpr int32_t MeasuringSpeed = 400;

// Simulated time at the start of a run that is not counted, while the tube
// fills with electrons, and the counted time of each pass, in frames of the
// measuring speed's time step (1e-11 s).
inline constexpr int64_t WarmUpFrames = 10'000;  // 1e-7 s
inline constexpr int64_t CoarseFrames = 3'000;   // 3e-8 s
inline constexpr int64_t RefinedFrames = 30'000; // 3e-7 s

// One headless simulation at one pair of voltages: the window's own core,
// started fresh, with the collector arrivals counted after the warm-up.
// Its counters and generator change every frame, so it has a cache line of
// its own: points side by side in a sweep run on different workers.
class alignas(64) PointRun {
public:
    // Both voltages as positions in tenths of a volt.
    PointRun(int32_t position, int32_t retardingPosition, uint64_t seed);

    // Runs frames until countedFrames frames have been counted, or the stop
    // is requested (checked between frames); true when the target is reached.
    // Each frame done adds one to framesDone, which other threads may read.
    bool CountUntil(int64_t countedFrames, const std::stop_token& stop, std::atomic<int64_t>& framesDone);

    int32_t Position() const { return position_; }
    int32_t RetardingPosition() const { return retardingPosition_; }
    int64_t CollectorElectrons() const;
    double CountedSeconds() const;

private:
    int32_t position_;
    int32_t retardingPosition_;
    std::unique_ptr<sim::Simulation> sim_ = std::make_unique<sim::Simulation>();
    sim::SplitMixRandom random_;
    int64_t warmUpLeft_ = WarmUpFrames;
    int64_t counted_ = 0;
    int64_t collectorAtStart_ = 0;
};

} // namespace measure
