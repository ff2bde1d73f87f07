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
