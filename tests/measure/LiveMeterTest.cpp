#include "measure/LiveMeter.h"

#include <gtest/gtest.h>

using namespace measure;

namespace {

constexpr double Step = 1e-11;
constexpr int SettleFrames = 10'000; // 1e-7 s at the longest time step

// Runs `frames` frames at `setting`, with one collector arrival every
// `every` frames counted by the run in `total`.
void Frames(LiveMeter& meter, Setting setting, int frames, int every, int64_t& total)
{
    for (int k = 1; k <= frames; ++k) {
        if (k % every == 0)
            ++total;
        meter.Frame(setting, Step, total);
    }
}

} // namespace

constexpr int ReadingFrames = 3'000; // 3e-8 s

TEST(LiveMeter, ReadsOnlyAfterSettlingAndCountingLongEnough)
{
    LiveMeter meter;
    int64_t total = 0;
    Frames(meter, {100}, SettleFrames, 10, total);
    EXPECT_GT(total, 900) << "arrivals while settling";
    EXPECT_FALSE(meter.Reading());
    Frames(meter, {100}, ReadingFrames - 1, 1, total);
    EXPECT_FALSE(meter.Reading()) << "one frame short of the counting time";
    Frames(meter, {100}, 1, 1, total);
    ASSERT_TRUE(meter.Reading());
    const Current expected = CollectorCurrent(ReadingFrames, ReadingFrames * Step);
    EXPECT_NEAR(meter.Reading()->picoamperes, expected.picoamperes, 1e-9 * expected.picoamperes);
    EXPECT_NEAR(meter.Reading()->uncertainty, expected.uncertainty, 1e-9 * expected.uncertainty);
}

TEST(LiveMeter, NoArrivalIsAReadingOfZero)
{
    LiveMeter meter;
    int64_t total = 0;
    Frames(meter, {100}, SettleFrames + ReadingFrames, 1'000'000, total);
    ASSERT_TRUE(meter.Reading()) << "a true zero is a reading, not a dash";
    EXPECT_EQ(meter.Reading()->picoamperes, 0);
    EXPECT_NEAR(meter.Reading()->uncertainty, 5.33, 0.01) << "one electron's uncertainty over 3e-8 s";
}

TEST(LiveMeter, EachVoltageGathersItsPointAcrossChangesRunsAndUntilCleared)
{
    LiveMeter meter;
    int64_t total = 0;
    Frames(meter, {100}, SettleFrames + 1000, 10, total); // 100 counted at 10 V
    Frames(meter, {150}, 1, 5, total);
    EXPECT_FALSE(meter.Reading()) << "the new voltage settles first";
    Frames(meter, {150}, SettleFrames + 499, 5, total); // 100 counted at 15 V
    meter.Restart();                                    // a new Start at 10 V: settles again, then adds to 10 V
    Frames(meter, {100}, SettleFrames + 2000, 10, total);

    const Curve curve = meter.Points().ToCurve();
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].voltage, 10.0);
    EXPECT_EQ(curve[0].collector, 300);
    EXPECT_NEAR(curve[0].seconds, 3000 * Step, 1e-18);
    EXPECT_EQ(curve[1].voltage, 15.0);
    EXPECT_EQ(curve[1].collector, 100);
    EXPECT_NEAR(curve[1].seconds, 500 * Step, 1e-18);
    EXPECT_EQ(meter.Points().ToCurve().size(), 2u) << "reading the points takes nothing twice";
    EXPECT_EQ(meter.Points().ToCurve()[0].collector, 300);

    meter.ClearPoints();
    EXPECT_TRUE(meter.Points().ToCurve().empty());
    Frames(meter, {100}, 100, 10, total);
    EXPECT_EQ(meter.Points().ToCurve()[0].collector, 10) << "counting goes on after clearing";
}

// The retarding voltage is half of what a point stands for: changing it
// settles the meter again and counts towards a point of its own.
TEST(LiveMeter, EachRetardingVoltageGathersItsOwnPoint)
{
    LiveMeter meter;
    int64_t total = 0;
    Frames(meter, {70, 15}, SettleFrames + ReadingFrames, 10, total);
    ASSERT_TRUE(meter.Reading());
    Frames(meter, {70, 30}, 1, 10, total);
    EXPECT_FALSE(meter.Reading()) << "the new retarding voltage settles first";
    Frames(meter, {70, 30}, SettleFrames + ReadingFrames, 5, total);
    ASSERT_TRUE(meter.Reading());

    const Curve curve = meter.Points().ToCurve();
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].voltage, 7.0);
    EXPECT_EQ(curve[0].retarding, 1.5);
    EXPECT_EQ(curve[0].collector, 300);
    EXPECT_EQ(curve[1].voltage, 7.0);
    EXPECT_EQ(curve[1].retarding, 3.0);
    EXPECT_NEAR(curve[1].collector, 600, 1) << "the lone frame above settles too";
}
