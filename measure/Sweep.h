#pragma once

#include "CurvePoint.h"
#include "PointRun.h"
#include "base/StopToken.h"
#include "sim/Apparatus.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace measure {

// The accelerating voltages of a sweep and the retarding voltage it runs at,
// as positions in tenths of a volt, the seed every point's own seed derives
// from, and the tube's settings.
struct SweepPlan {
    int32_t fromPosition = 0;
    int32_t toPosition = sim::HighestVoltagePosition;
    int32_t stepPositions = 5;
    uint64_t seed = 0;
    int32_t retardingPosition = sim::StandardRetardingPosition;
    sim::TubeSettings tube{};
};

// One worker per core, at least one: how many a sweep runs on unless told.
int32_t WorkersPerMachine();

struct SweepResult {
    Curve points;          // the points that finished the pass, by voltage
    bool complete = false; // false when the pass was cancelled
};

// The seed of the point at a pair of voltages: from the sweep's seed and the
// two voltages alone, so a curve does not depend on how the points fall on
// threads. At the standard 1.5 V the retarding voltage adds nothing to the
// seed. A realistic point's seed mixes in its gas, oven and contact potential
// as well.
uint64_t PointSeed(uint64_t sweepSeed, int32_t position, int32_t retardingPosition, const sim::TubeSettings& tube = {});

// The point a run has counted so far.
CurvePoint PointOf(const PointRun& run);

// A current–voltage sweep: one simulation per voltage, kept between the two
// passes. Run() is called from one thread at a time; Progress() from any.
class Sweep {
public:
    explicit Sweep(const SweepPlan& plan);

    // Called by a worker as soon as a point of the pass is done, from the
    // worker's thread: it must only hand the point on.
    using PointDone = std::function<void(const CurvePoint& point)>;

    // Runs a pass over every point on `threads` workers (at least one) and
    // returns when all are done or the stop is requested.
    SweepResult Run(Pass pass, int32_t threads, base::StopToken stop = {}, const PointDone& pointDone = {});

    // Share of the whole work, coarse and refined, done so far: 0 .. 1.
    double Progress() const;

    int32_t PointCount() const { return static_cast<int32_t>(points_.size()); }
    // The realistic run of a point, for what its electrons went through; none in the simplified model.
    const sim::RealisticRun* Realistic(int32_t point) const { return points_[static_cast<size_t>(point)].Realistic(); }

private:
    // Frames done by one point: written only by the worker running that
    // point, every frame, and read by Progress(). Each on a cache line of its
    // own, so that the workers' writes do not contend for one line.
    struct alignas(64) FramesDone {
        std::atomic<int64_t> frames{0};
    };

    std::vector<PointRun> points_;
    std::unique_ptr<FramesDone[]> framesDone_;
};

} // namespace measure
