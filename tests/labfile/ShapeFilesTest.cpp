// Lab files in shapes whose columns were once guessed wrong, kept as they
// were written in tests/labfile/shapes: each reads right without help, the
// whole sweep taken, its minima of the gas it holds.
#include "analysis/GasMatch.h"
#include "analysis/Minima.h"
#include "labfile/ColumnGuess.h"
#include "labfile/TableReader.h"
#include "labfile/TableSweeps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

struct Shape {
    const char* file;
    int voltage; // 1-based
    int current;
    size_t sweeps;
    size_t rows; // of the first sweep, at least
    gases::Gas gas;
    double factor; // the one the spacing asks for: a ramp written as U/10 without saying so
};

// A failure of one file leaves the others checked.
void Check(const Shape& row)
{
    std::ifstream in(std::string(KOLVANE_SHAPES_DIR) + "/" + row.file, std::ios::binary);
    ASSERT_TRUE(in);
    auto read = labfile::ReadTable(in);
    ASSERT_TRUE(std::holds_alternative<labfile::Table>(read));
    const labfile::Table& table = std::get<labfile::Table>(read);
    const labfile::ColumnChoice choice = labfile::GuessColumns(table);
    ASSERT_EQ(choice.pairs.size(), 1u);
    EXPECT_EQ(choice.pairs[0].voltage + 1, row.voltage);
    EXPECT_EQ(choice.pairs[0].current + 1, row.current);
    const auto sweeps = labfile::FindSweeps(table, choice);
    ASSERT_EQ(sweeps.size(), row.sweeps);
    EXPECT_GE(sweeps[0].rows.size(), row.rows);
    const labfile::SweepCurve curve = labfile::CurveOf(table, choice, sweeps[0]);
    const auto spacing = analysis::FitSpacing(analysis::FindMinima(curve.volts, curve.current));
    ASSERT_TRUE(spacing);
    const analysis::GasReading gas = analysis::ReadGas(spacing->volts, choice.voltageFactor);
    EXPECT_EQ(row.factor == 1 ? gas.gas : gas.otherGas, row.gas);
    if (row.factor != 1) {
        EXPECT_EQ(gas.otherFactor, row.factor);
    }
}

TEST(ShapeFiles, ReadRightWithoutHelp)
{
    const Shape rows[] = {
        // The third column, filled now and then, is no current.
        {"neon_hash_header.txt", 1, 2, 1, 440, gases::Gas::Neon, 1},
        // An oven's temperature creeping up in tenths is no voltage.
        {"four_columns_no_header.txt", 2, 3, 1, 600, gases::Gas::Mercury, 1},
        // Nor is an idle channel, whatever its number hints.
        {"scope_two_ramps.csv", 4, 2, 2, 990, gases::Gas::Mercury, 10},
    };
    for (const Shape& row : rows) {
        SCOPED_TRACE(row.file);
        Check(row);
    }
}

} // namespace
