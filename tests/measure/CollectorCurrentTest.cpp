#include "measure/CollectorCurrent.h"

#include <gtest/gtest.h>

using measure::CollectorCurrent;

TEST(CollectorCurrent, CountsAndTimeGiveCurrentAndCountingUncertainty)
{
    const struct {
        const char* name;
        int64_t n;
        double seconds, pA, uncertainty;
    } rows[] = {
        {"nothing arrives: one electron's uncertainty", 0, 3e-8, 0.0, 5.33333333},
        {"one electron", 1, 3e-8, 5.33333333, 5.33333333},
        {"a hundred in the refined time", 100, 3e-7, 53.3333333, 5.33333333},
        {"every emitted electron", 1, 2.4e-10, 666.666667, 666.666667},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto c = CollectorCurrent(r.n, r.seconds);
        EXPECT_NEAR(c.picoamperes, r.pA, 1e-8 * r.pA);
        EXPECT_NEAR(c.uncertainty, r.uncertainty, 1e-8 * r.uncertainty);
    }
}

TEST(CollectorCurrent, AShareOfTheEmittedGivesTheEmissionsCurrent)
{
    const struct {
        const char* name;
        int64_t collected, emitted;
        double perSecond, pA, uncertainty;
    } rows[] = {
        {"all of the steady emission", 10, 10, 1 / 2.4e-10, 666.666667, 210.818511},
        {"a quarter of it", 25, 100, 1 / 2.4e-10, 166.666667, 33.3333333},
        {"a quarter of half of it", 25, 100, 0.5 / 2.4e-10, 83.3333333, 16.6666667},
        {"nothing arrives: one electron's uncertainty", 0, 100, 1 / 2.4e-10, 0.0, 6.66666667},
        {"nothing emitted counts as one", 0, 0, 1 / 2.4e-10, 0.0, 666.666667},
        {"no emission, no current", 5, 100, 0, 0.0, 0.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto c = measure::CollectorCurrentOfShare(r.collected, r.emitted, r.perSecond);
        EXPECT_NEAR(c.picoamperes, r.pA, 1e-8 * r.pA);
        EXPECT_NEAR(c.uncertainty, r.uncertainty, 1e-8 * r.uncertainty);
    }
}
