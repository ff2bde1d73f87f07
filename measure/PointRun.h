#pragma once

#include "base/StopToken.h"
#include "sim/Random.h"
#include "sim/TubeModel.h"
#include "sim/TubeSettings.h"
#include "sim/realistic/RealisticRun.h"

#include <atomic>
#include <cstdint>
#include <memory>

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

// The realistic model steps a measuring point with a longer time step than
// the window's (RealisticRun::MeasuringTimeStep), and emits steadily: the
// point's current is the share of the emitted electrons that reach the
// collector times the emission its space charge allows, so that the cap on
// live electrons does not bound the current. It warms up until the
// collector's rate is steady, three mean transit times of the electrons
// collected so far (at least 1e-7 s, at most 2e-6 s), and then counts long
// enough that a valley at a third of its peak stands out of the counting
// noise by several standard deviations.
inline constexpr double RealisticLeastWarmUpSeconds = 1e-7;
inline constexpr double RealisticMostWarmUpSeconds = 2e-6;
inline constexpr double RealisticCoarseSeconds = 3e-7;
inline constexpr double RealisticRefinedSeconds = 1.2e-6;

// The coarse pass gives a whole rough curve early; the refined pass carries
// the same simulations on to their longer counted time.
enum class Pass { Coarse, Refined };

// One headless simulation at one pair of voltages: the window's own core,
// started fresh, with the collector arrivals counted after the warm-up; in
// the realistic model, a realistic run.
// Its counters and generator change every frame, so it has a cache line of
// its own: points side by side in a sweep run on different workers.
class alignas(64) PointRun {
public:
    // Both voltages as positions in tenths of a volt.
    PointRun(int32_t position, int32_t retardingPosition, const sim::TubeSettings& tube, uint64_t seed);

    // Runs frames until the pass's frames have been counted, or the stop is
    // requested (checked between frames); true when the target is reached.
    // Each frame done adds one to framesDone, which other threads may read.
    bool CountUntil(Pass pass, const base::StopToken& stop, std::atomic<int64_t>& framesDone);
    // The frames of a whole point, warm-up and both passes, as far as known.
    int64_t WholeFrames() const;

    int32_t Position() const { return position_; }
    int32_t RetardingPosition() const { return retardingPosition_; }
    const sim::TubeSettings& Tube() const { return tube_; }
    int64_t CollectorElectrons() const;
    // The realistic model's electrons emitted while counting; 0 in the simplified model.
    int64_t EmittedElectrons() const;
    double CountedSeconds() const;
    // The realistic run, for what its collected electrons went through; none in the simplified model.
    const sim::RealisticRun* Realistic() const { return realistic_; }

private:
    bool Warm();
    void Frame();
    int64_t CollectorNow() const;
    int64_t RealisticFrames(double seconds) const;

    // The realistic model's frame counts of its warm-up bounds and passes.
    struct RealisticFrameCounts {
        int64_t leastWarmUp = 0;
        int64_t mostWarmUp = 0;
        int64_t coarse = 0;
        int64_t refined = 0;
    };

    int32_t position_;
    int32_t retardingPosition_;
    sim::TubeSettings tube_;
    sim::SplitMixRandom random_;
    std::unique_ptr<sim::TubeModel> model_;
    sim::FrameSettings frame_;
    // The realistic model's run, for its own measuring time and warm-up; none in the simplified model.
    const sim::RealisticRun* realistic_ = nullptr;
    RealisticFrameCounts realisticFrames_;
    int64_t warmUpFrames_ = 0; // done so far
    bool warm_ = false;
    int64_t counted_ = 0;
    int64_t collectorAtStart_ = 0;
    int64_t emittedAtStart_ = 0;
};

} // namespace measure
