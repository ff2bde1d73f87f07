#include "sim/FrameClock.h"

#include <gtest/gtest.h>

using sim::FrameClock;

namespace {
constexpr int64_t Period = FrameClock::NominalPeriodNs;
constexpr int64_t Ms = 1'000'000;

// Frames the clock lets run at a tick at `now`, each taking `costNs`.
int64_t FramesAtTick(FrameClock& clock, int64_t& now, int64_t costNs = 0)
{
    int64_t frames = 0;
    while (clock.Claim(now) == 0) {
        ++frames;
        now += costNs;
    }
    return frames;
}
} // namespace

TEST(FrameClock, TicksRunTheFramesDueSinceTheLastOne)
{
    FrameClock clock;
    int64_t now = 7 * Ms;
    EXPECT_EQ(clock.Claim(now), 0) << "the first frame is due at once";
    EXPECT_EQ(clock.Claim(now), Period);
    EXPECT_EQ(clock.Claim(now + 50'000), Period - 50'000);
    // Millisecond ticks: five frames each, so the nominal rate holds.
    int64_t frames = 1;
    for (int tick = 1; tick <= 1000; ++tick) {
        now = 7 * Ms + tick * Ms + tick % 3 * 100'000; // late by up to 0.2 ms
        frames += FramesAtTick(clock, now);
    }
    EXPECT_NEAR(frames, 5000, 5);
}

TEST(FrameClock, BehindTheClockFramesRunBackToBackWithoutCatchingUpLater)
{
    FrameClock clock;
    int64_t now = 0;
    clock.Claim(now);
    // A stall of a second owes only the bounded backlog, not 5,000 frames.
    now += 1000 * Ms;
    EXPECT_EQ(FramesAtTick(clock, now), FrameClock::MaxBacklogNs / Period + 1);
    // Frames that cost more than their period are all due at once.
    int64_t slow = 0;
    FrameClock behind;
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(behind.Claim(slow), 0);
        slow += 3 * Period;
    }
}

TEST(FrameClock, OffOrRestartedClockDoesNotWait)
{
    FrameClock off;
    off.periodNs = 0;
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(off.Claim(0), 0);

    FrameClock clock;
    clock.Claim(0);
    EXPECT_GT(clock.Claim(0), 0);
    clock.Restart();
    EXPECT_EQ(clock.Claim(0), 0) << "a new run starts at once";
}
