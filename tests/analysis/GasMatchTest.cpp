#include "analysis/GasMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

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

// A file that says its oven holds mercury vapour: a spacing that would be
// neon's at another factor is never named neon for it; mercury's still is.
TEST(GasMatch, AHeatedTubesFileIsNeverNamedANobleGas)
{
    struct Row {
        double spacing;
        double factor;
        std::optional<Gas> gas;
        std::optional<double> otherFactor;
        std::optional<Gas> otherGas;
    };
    const Row rows[] = {
        {1.87, 1, {}, {}, {}},           // neon at x 10 otherwise
        {18.7, 1, {}, {}, {}},           // neon itself
        {0.49, 1, {}, 10, Gas::Mercury}, // mercury at x 10
        {9.8, 1, {}, 0.5, Gas::Mercury}, // neon at x 2 otherwise, mercury at x 0.5
        {4.9, 1, Gas::Mercury, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spacing);
        const analysis::GasReading reading = analysis::ReadGas(row.spacing, row.factor, true);
        EXPECT_EQ(reading.gas, row.gas);
        EXPECT_EQ(reading.otherFactor, row.otherFactor);
        EXPECT_EQ(reading.otherGas, row.otherGas);
    }
}

// Every factor the gas line may name is one the import offers.
TEST(GasMatch, TheFactorsNamedAreTheFactorsOffered)
{
    for (double spacing = 0.1; spacing < 400; spacing *= 1.01) {
        for (const double factor : analysis::VoltageFactors) {
            const analysis::GasReading reading = analysis::ReadGas(spacing, factor);
            if (reading.otherFactor) {
                EXPECT_NE(std::find(std::begin(analysis::VoltageFactors), std::end(analysis::VoltageFactors),
                                    *reading.otherFactor),
                          std::end(analysis::VoltageFactors));
            }
        }
    }
}
