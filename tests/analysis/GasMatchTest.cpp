#include "analysis/GasMatch.h"

#include <gtest/gtest.h>

using analysis::FilledGas;

// A spacing fits a gas within a tenth of that gas's; where none fits at the
// factor in force, the factor the column as written would need is found,
// the factors near 1 first.
TEST(GasMatch, FitsTheGasOrTheFactorThatWould)
{
    struct Row {
        double spacing;
        double factor;
        std::optional<FilledGas> gas;
        std::optional<double> otherFactor;
        std::optional<FilledGas> otherGas;
    };
    const Row rows[] = {
        {4.9, 1, FilledGas::Mercury, {}, {}},
        {5.35, 1, FilledGas::Mercury, {}, {}},
        {5.5, 1, {}, 2, FilledGas::Argon},
        {11.6, 1, FilledGas::Argon, {}, {}},
        {18.7, 10, FilledGas::Neon, {}, {}},
        {76, 2, {}, 0.5, FilledGas::Neon},     // "U/2" read as U x 2
        {0.49, 1, {}, 10, FilledGas::Mercury}, // "U/10" read as volts
        {9.8, 1, {}, 2, FilledGas::Neon},      // or mercury at x 0.5: the nearer factors first, x 2 before x 0.5
        {30, 1, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spacing);
        const analysis::GasReading reading = analysis::ReadGas(row.spacing, row.factor);
        EXPECT_EQ(reading.gas, row.gas);
        EXPECT_EQ(reading.otherFactor, row.otherFactor);
        EXPECT_EQ(reading.otherGas, row.otherGas);
    }
    EXPECT_EQ(analysis::NameOf(FilledGas::Argon), "argon");
}
