#include "analysis/GasMatch.h"

#include <gtest/gtest.h>

using gases::Gas;

// A spacing fits a gas within a tenth of that gas's; where none fits at the
// factor in force, the factor the column as written would need is found,
// the factors near 1 first.
TEST(GasMatch, FitsTheGasOrTheFactorThatWould)
{
    struct Row {
        double spacing;
        double factor;
        std::optional<Gas> gas;
        std::optional<double> otherFactor;
        std::optional<Gas> otherGas;
    };
    const Row rows[] = {
        {4.9, 1, Gas::Mercury, {}, {}},
        {5.35, 1, Gas::Mercury, {}, {}},
        {5.5, 1, {}, 2, Gas::Argon},
        {11.6, 1, Gas::Argon, {}, {}},
        {18.7, 10, Gas::Neon, {}, {}},
        {76, 2, {}, 0.5, Gas::Neon},     // "U/2" read as U x 2
        {0.49, 1, {}, 10, Gas::Mercury}, // "U/10" read as volts
        {9.8, 1, {}, 2, Gas::Neon},      // or mercury at x 0.5: the nearer factors first, x 2 before x 0.5
        {30, 1, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spacing);
        const analysis::GasReading reading = analysis::ReadGas(row.spacing, row.factor);
        EXPECT_EQ(reading.gas, row.gas);
        EXPECT_EQ(reading.otherFactor, row.otherFactor);
        EXPECT_EQ(reading.otherGas, row.otherGas);
    }
}
