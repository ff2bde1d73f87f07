#include "Sweep.h"

#include "CollectorCurrent.h"
#include "sim/realistic/Emission.h"

#include <algorithm>
#include <thread>

namespace measure {

CurvePoint PointOf(const PointRun& run)
{
    const int64_t n = run.CollectorElectrons();
    const double seconds = run.CountedSeconds();
    const auto volts = static_cast<double>(sim::VoltsOfPosition(run.Position()));
    const double contact = static_cast<double>(sim::VoltsOfPosition(run.Tube().contactTenths));
    const Current current = run.Realistic()
                                ? CollectorCurrentOfShare(n, run.EmittedElectrons(),
                                                          sim::CathodeEmissionPerSecond(run.Tube(), volts - contact))
                                : CollectorCurrent(n, seconds);
    return CurvePoint{.voltage = volts,
                      .current = current.picoamperes,
                      .uncertainty = current.uncertainty,
                      .collector = n,
                      .seconds = seconds,
                      .retarding = static_cast<double>(sim::VoltsOfPosition(run.RetardingPosition())),
                      .tube = run.Tube()};
}

int32_t WorkersPerMachine()
{
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

uint64_t PointSeed(uint64_t sweepSeed, int32_t position, int32_t retardingPosition, const sim::TubeSettings& tube)
{
    // The pair counts as one index, the retarding voltage in strides wider
    // than any range of accelerating positions, so no two pairs share a seed;
    // at the standard 1.5 V the index is the accelerating position's alone.
    constexpr int64_t Stride = 1 << 16;
    const int64_t index = position + 1 + (int64_t{retardingPosition} - sim::StandardRetardingPosition) * Stride;
    const uint64_t seed = sim::Mix64(sweepSeed + static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15u);
    if (tube.model == sim::Model::Simplified)
        return seed;
    const uint64_t setting = (static_cast<uint64_t>(tube.gas) + 1) << 32 |
                             static_cast<uint64_t>(tube.temperatureC) << 16 | static_cast<uint64_t>(tube.contactTenths);
    return sim::Mix64(seed ^ sim::Mix64(setting));
}

Sweep::Sweep(const SweepPlan& plan)
{
    for (int32_t p = plan.fromPosition; p <= plan.toPosition; p += plan.stepPositions)
        points_.emplace_back(p, plan.retardingPosition, plan.tube,
                             PointSeed(plan.seed, p, plan.retardingPosition, plan.tube));
    framesDone_ = std::make_unique<FramesDone[]>(points_.size());
}

// WebAssembly built without threads, as a page opened from a file runs it,
// counts every point on the calling thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool HasThreads = false;
#else
constexpr bool HasThreads = true;
#endif

SweepResult Sweep::Run(Pass pass, int32_t threads, base::StopToken stop, const PointDone& pointDone)
{
    const auto count = static_cast<int32_t>(points_.size());
    const int32_t workers = HasThreads ? std::clamp(threads, 1, std::max(count, 1)) : 1;
    std::vector<char> finished(points_.size(), 0);

    // Each worker takes the next point not yet taken, from the lowest
    // voltage up: the points cost unlike amounts, so a worker that finishes
    // early takes more, and the cheaper high voltages fill the end. Each point
    // is touched by one worker only.
    std::atomic<int32_t> next{0};
    auto work = [&] {
        for (int32_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            finished[i] = points_[i].CountUntil(pass, stop, framesDone_[i].frames);
            if (finished[i] && pointDone)
                pointDone(PointOf(points_[i]));
        }
    };
    std::vector<std::thread> pool;
    for (int32_t w = 1; w < workers; ++w)
        pool.emplace_back(work);
    work();
    for (std::thread& worker : pool)
        worker.join();

    SweepResult result;
    result.complete = true;
    for (int32_t i = 0; i < count; ++i) {
        if (finished[i])
            result.points.push_back(PointOf(points_[i]));
        else
            result.complete = false;
    }
    return result;
}

double Sweep::Progress() const
{
    if (points_.empty())
        return 1.0;
    int64_t done = 0;
    int64_t whole = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        done += framesDone_[i].frames.load(std::memory_order_relaxed);
        whole += points_[i].WholeFrames();
    }
    return std::min(1.0, static_cast<double>(done) / static_cast<double>(whole));
}

} // namespace measure
