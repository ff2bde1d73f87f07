#include "measure/Sweep.h"
#include "ExportReadBack.h"
#include "measure/CurveCsv.h"
#include "measure/Falls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

using namespace measure;

namespace {

// The sanitizer and WebAssembly builds run many times slower: there the whole-curve tests
// take the coarse pass over 0 .. 15 V, which still holds three falls.
bool ShortSweep()
{
    return std::getenv("KOLVANE_SHORT_SWEEP") != nullptr;
}

SweepPlan WholePlan(uint64_t seed)
{
    return {0, ShortSweep() ? 150 : 300, 5, seed};
}

SweepResult RunWhole(Sweep& sweep, int32_t threads = 2)
{
    SweepResult result = sweep.Run(Pass::Coarse, threads);
    if (!ShortSweep())
        result = sweep.Run(Pass::Refined, threads);
    return result;
}

std::string Csv(const Curve& curve)
{
    std::ostringstream out;
    WriteCurveCsv(out, curve);
    return out.str();
}

} // namespace

TEST(Sweep, NoCollectorElectronsAtZeroVolts)
{
    Sweep sweep({0, 0, 1, 5});
    const SweepResult result = sweep.Run(Pass::Coarse, 1);
    ASSERT_TRUE(result.complete);
    ASSERT_EQ(result.points.size(), 1u);
    const CurvePoint& p = result.points[0];
    EXPECT_EQ(p.voltage, 0.0);
    EXPECT_EQ(p.collector, 0);
    EXPECT_EQ(p.current, 0.0);
    EXPECT_NEAR(p.seconds, 3e-8, 1e-15);
    EXPECT_NEAR(p.uncertainty, 1.6e-19 / 3e-8 * 1e12, 1e-6) << "one electron's uncertainty";
}

TEST(Sweep, WholeCurveFallsEveryExcitationEnergyAndItsCsvGivesTheSpacing)
{
    Sweep sweep(WholePlan(0));
    const SweepResult result = RunWhole(sweep);
    ASSERT_TRUE(result.complete);
    ASSERT_EQ(static_cast<int32_t>(result.points.size()), sweep.PointCount());

    std::istringstream csv(Csv(result.points));
    const auto read = ReadBackExport(csv);
    ASSERT_TRUE(std::holds_alternative<Curve>(read)) << std::get<std::string>(read);
    const std::vector<double> falls = FindFalls(std::get<Curve>(read));

    ASSERT_EQ(falls.size(), ShortSweep() ? 3u : 6u);
    for (size_t k = 0; k < falls.size(); ++k)
        EXPECT_NEAR(falls[k], 4.9 * static_cast<double>(k + 1), 0.5) << "fall " << k + 1;
    const auto spacing = SpacingOfFalls(falls);
    ASSERT_TRUE(spacing);
    EXPECT_NEAR(spacing->volts, 4.9, 0.2);
    EXPECT_LT(spacing->uncertainty, 0.2);
}

// Two seeds give two independent samples of the same curve. At each point
// the difference over its combined counting uncertainty is then about a
// standard normal number (the counts even vary a little less than Poisson's),
// so the sum of their squares follows at most a chi-square distribution with
// one degree of freedom per point. It is held against that distribution's
// quantile for a false alarm of one in a million: a correct program passes
// whatever the random numbers, where 3 sigma at each of 61 points trips by
// chance now and then. A real difference shows at many points at once and
// adds up: a curve moved by half a volt fails; so does one scaled by a third
// over the whole sweep (the sanitizers' short sweep counts ten times fewer
// electrons and catches scaling from about double).
TEST(Sweep, DifferentSeedsAgreeWithinTheirCountingUncertainty)
{
    Sweep first(WholePlan(1));
    Sweep second(WholePlan(2));
    const Curve a = RunWhole(first).points;
    const Curve b = RunWhole(second).points;
    ASSERT_EQ(a.size(), b.size());
    ASSERT_NE(Csv(a), Csv(b)) << "the seeds must make different runs";
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].voltage, b[i].voltage);
        const double z = (a[i].current - b[i].current) / std::hypot(a[i].uncertainty, b[i].uncertainty);
        sum += z * z;
    }
    // Wilson and Hilferty's approximation of the chi-square quantile; the
    // standard normal's upper quantile for 1e-6 is 4.753.
    const double k = static_cast<double>(a.size());
    const double c = 2 / (9 * k);
    const double bound = k * std::pow(1 - c + 4.753 * std::sqrt(c), 3);
    EXPECT_LE(sum, bound) << "over " << a.size() << " points";
}

// Behind the first fall the electrons that excited an atom have too little
// energy left to climb the retarding field: the collector current stays zero
// over a band of voltages, none at 0 V, wider as the retarding voltage grows.
// At 0 V and 5.0 V the slowest electrons take long to reach the collector, so
// the coarse pass counts only a few of them; the refined pass, many.
TEST(Sweep, ZeroBandAfterTheFirstFallWidensWithTheRetardingVoltage)
{
    const struct {
        int32_t retarding;
        std::vector<double> zeros; // voltages without a collector electron
    } rows[] = {
        {0, {}},
        {5, {5.0}},
        {10, {5.0, 5.5}},
        {15, {5.0, 5.5, 6.0}},
        {20, {5.0, 5.5, 6.0, 6.5}},
        {25, {5.0, 5.5, 6.0, 6.5, 7.0}},
        {30, {5.0, 5.5, 6.0, 6.5, 7.0, 7.5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("retarding " + std::to_string(row.retarding) + " tenths");
        Sweep sweep(
            {.fromPosition = 40, .toPosition = 75, .stepPositions = 5, .seed = 3, .retardingPosition = row.retarding});
        const SweepResult result = RunWhole(sweep);
        ASSERT_TRUE(result.complete);
        std::vector<double> zeros;
        for (const CurvePoint& p : result.points) {
            EXPECT_EQ(p.retarding, row.retarding / 10.0) << "at " << p.voltage << " V";
            if (p.collector == 0)
                zeros.push_back(p.voltage);
        }
        EXPECT_EQ(zeros, row.zeros);
    }
}

// At the standard 1.5 V the retarding voltage adds nothing to a point's seed,
// so the curves at 1.5 V rest on these seeds alone; apart from that, every
// pair of voltages gets a seed of its own.
TEST(Sweep, PointSeedsKeptAtOnePointFiveVoltsAndApartForEveryPair)
{
    const struct {
        uint64_t sweepSeed;
        int32_t position;
        uint64_t seed;
    } before[] = {
        {0u, 0, 0xE220A8397B1DCDAFu},
        {0u, 49, 0x22B353F04F4F52DAu},
        {42u, 45, 0x5246B314ECD58FCAu},
        {20261215u, 300, 0xE7E2FA5FE1F42595u},
        {18446744073709551615u, 150, 0xF582A8B060F13891u},
    };
    for (const auto& b : before)
        EXPECT_EQ(PointSeed(b.sweepSeed, b.position, 15), b.seed) << b.sweepSeed << " at " << b.position;

    std::set<uint64_t> seeds;
    for (int32_t retarding = 0; retarding <= 30; ++retarding)
        for (int32_t position = 0; position <= 300; ++position)
            seeds.insert(PointSeed(7, position, retarding));
    EXPECT_EQ(seeds.size(), 31u * 301u);
}

TEST(Sweep, SameSeedGivesTheSameCurveOnAnyNumberOfThreads)
{
    const SweepPlan plan{0, 100, 25, 42};
    Sweep one(plan);
    Sweep two(plan);
    Sweep many(plan);
    const std::string expected = Csv(one.Run(Pass::Coarse, 1).points);
    EXPECT_EQ(Csv(two.Run(Pass::Coarse, 2).points), expected);
    EXPECT_EQ(Csv(many.Run(Pass::Coarse, 16).points), expected);
}

TEST(Sweep, CancelledPassReturnsTheFinishedPointsAndCanBeCarriedOn)
{
    const SweepPlan plan{0, 300, 50, 9};
    Sweep reference(plan);
    const SweepResult whole = reference.Run(Pass::Coarse, 1);

    Sweep sweep(plan);
    base::StopSource stop;
    stop.RequestStop();
    SweepResult none = sweep.Run(Pass::Coarse, 2, stop.Token());
    EXPECT_FALSE(none.complete);
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(sweep.Progress(), 0.0);

    // Stops while the third point runs on the one worker.
    base::StopSource midway;
    std::thread watcher([&] {
        const double third =
            2.5 * (WarmUpFrames + CoarseFrames) / (sweep.PointCount() * double(WarmUpFrames + RefinedFrames));
        while (sweep.Progress() < third)
            std::this_thread::yield();
        midway.RequestStop();
    });
    const SweepResult part = sweep.Run(Pass::Coarse, 1, midway.Token());
    watcher.join();
    EXPECT_FALSE(part.complete);
    ASSERT_EQ(part.points.size(), 2u);
    const Curve firstTwo(whole.points.begin(), whole.points.begin() + 2);
    EXPECT_EQ(Csv(part.points), Csv(firstTwo));
    EXPECT_GT(sweep.Progress(), 0.0);

    const SweepResult carriedOn = sweep.Run(Pass::Coarse, 2);
    EXPECT_TRUE(carriedOn.complete);
    EXPECT_EQ(Csv(carriedOn.points), Csv(whole.points)) << "a cancelled point goes on where it stopped";
}

TEST(Sweep, EachPointIsHandedOnAsItIsDone)
{
    Sweep sweep({0, 20, 5, 4});
    std::mutex lock;
    Curve handed;
    const SweepResult result = sweep.Run(Pass::Coarse, 2, {}, [&](const CurvePoint& point) {
        const std::lock_guard guard(lock);
        handed.push_back(point);
    });
    std::sort(handed.begin(), handed.end(),
              [](const CurvePoint& a, const CurvePoint& b) { return a.voltage < b.voltage; });
    EXPECT_EQ(Csv(handed), Csv(result.points)) << "every point once, as the pass gives it";
}
