/*
 * Runs a table of value ranges through the tick maker and checks the step, that the range is
 * widened outwards to whole steps, and that the first and last tick lie on its ends.
 */
#include "figure/AxisTicks.h"

#include <gtest/gtest.h>

namespace {

struct TicksCase {
    double low, high;
    double step, from, to;
};

TEST(AxisTicks, WidenTheRangeToRoundSteps)
{
    // The row -1.2 to 3.1 steps by 0.5 and widens to -1.5 and 3.5; a range of no width still gets
    // one, as 12.5 becomes 11 to 14.
    const TicksCase cases[] = {
        {0, 9.3, 1, 0, 10},          {0, 87, 10, 0, 90},        {0, 30, 5, 0, 30},  {0, 0.0042, 0.0005, 0, 0.0045},
        {-1.2, 3.1, 0.5, -1.5, 3.5}, {12.5, 12.5, 0.5, 11, 14}, {0, 0, 0.2, -1, 1},
    };
    for (const TicksCase& c : cases) {
        const figure::Ticks ticks = figure::TicksFor(c.low, c.high, 10);
        EXPECT_DOUBLE_EQ(ticks.step, c.step) << c.low << ".." << c.high;
        EXPECT_NEAR(ticks.low, c.from, 1e-12) << c.low << ".." << c.high;
        EXPECT_NEAR(ticks.high, c.to, 1e-12) << c.low << ".." << c.high;
        ASSERT_FALSE(ticks.values.empty());
        EXPECT_NEAR(ticks.values.front(), ticks.low, 1e-12);
        EXPECT_NEAR(ticks.values.back(), ticks.high, 1e-12);
        EXPECT_LE(ticks.low, c.low);
        EXPECT_GE(ticks.high, c.high);
    }
}

} // namespace
