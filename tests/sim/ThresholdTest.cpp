/*
 * Checks the bracket that Around builds for a constant, then uses the plain extended operators as
 * the reference for the four compares on values at, beside and far from that constant.
 */
#include "sim/Threshold.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sim;

// The cheap compares must give the exact extended compare for every value,
// above all for those between the constant and the doubles around it.
TEST(Threshold, ComparesGiveTheExactExtendedResult)
{
    const Extended constants[] = {
        0.05L, 0.05015L, 1723076923076.9230771L, -0.0033L, 0.05978L, -0.001L, 0.0173L, 0.0499L, -1.5L, 0.5L};
    using std::nextafter;
    const Extended Huge = INFINITY;
    for (const Extended c : constants) {
        SCOPED_TRACE(static_cast<double>(c));
        const Threshold t = Around(c);
        EXPECT_LE(t.below, c);
        EXPECT_GE(t.above, c);
        // Equal bounds are accepted for a constant that is itself a double, such as 0.5 or -1.5.
        EXPECT_TRUE(t.above == t.below || t.above == std::nextafter(t.below, INFINITY))
            << "no double lies between the two";
        // Doubling and halving swap sides with the sign: 0.5 gives 1 above and 0.25 below, -1.5
        // gives -3 below and -0.75 above.
        const Extended probes[] = {c,
                                   nextafter(c, -Huge),
                                   nextafter(c, Huge),
                                   t.below,
                                   t.above,
                                   nextafter(static_cast<Extended>(t.below), -Huge),
                                   nextafter(static_cast<Extended>(t.above), Huge),
                                   (static_cast<Extended>(t.below) + c) / 2,
                                   c * 2,
                                   c / 2,
                                   -c,
                                   0.0L};
        for (const Extended x : probes) {
            // At x == c the two strict compares must be false and the other two true.
            EXPECT_EQ(Below(x, t), x < c);
            EXPECT_EQ(AtOrAbove(x, t), x >= c);
            EXPECT_EQ(Above(x, t), x > c);
            EXPECT_EQ(AtOrBelow(x, t), x <= c);
        }
    }
}
