#include "gases/GasTable.h"
#include "analysis/GasMatch.h"
#include "sim/TubeSettings.h"
#include "sim/realistic/CollisionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string_view>

namespace gases {

void PrintTo(Gas gas, std::ostream* out)
{
    *out << NameOf(gas);
}

} // namespace gases

using gases::GasRow;
using gases::ShapePoint;

namespace {

// A cross-section's shape as the collision table reads it: energies rising,
// shares of its largest value, that largest 1, and defined up to the
// highest energy the table holds.
void ExpectShape(std::span<const ShapePoint> shape, double startsAt)
{
    ASSERT_FALSE(shape.empty());
    EXPECT_NEAR(shape.front().electronVolts, startsAt, sim::CollisionTable::StepElectronVolts) << "where it starts";
    EXPECT_GE(shape.back().electronVolts, sim::CollisionTable::MostElectronVolts) << "where it ends";
    double largest = 0;
    for (size_t k = 0; k < shape.size(); ++k) {
        SCOPED_TRACE(shape[k].electronVolts);
        if (k > 0) {
            EXPECT_GT(shape[k].electronVolts, shape[k - 1].electronVolts);
        }
        EXPECT_GE(shape[k].share, 0);
        largest = std::max(largest, shape[k].share);
    }
    EXPECT_EQ(largest, 1);
}

} // namespace

// The gas list, the settings and the contact potentials are indexed by the
// enum; the command line, our CSV files and the settings' keys go by name.
TEST(GasTable, RowsStandInTheEnumsOrderAndTheirNamesComeBack)
{
    for (size_t k = 0; k < gases::Count; ++k) {
        const GasRow& row = gases::Table[k];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<size_t>(row.gas), k);
        EXPECT_EQ(gases::GasNamed(row.name), row.gas);
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(std::all_of(row.name.begin(), row.name.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            << "a CSV field, a settings key and an argument as typed";
    }
}

// A measured curve's spacing tells its gas: each row's own spacing and the
// whole tenth either side of it find that row and no other, and the spacing
// is the one the main level's minima keep.
TEST(GasTable, RecognitionFindsEachGasByItsOwnSpacing)
{
    for (const GasRow& row : gases::Table) {
        SCOPED_TRACE(row.name);
        for (const double share : {0.91, 1.0, 1.09})
            EXPECT_EQ(analysis::GasOfSpacing(share * row.spacingVolts), row.gas) << share;
        EXPECT_NEAR(row.spacingVolts, row.MainLevel().electronVolts, 0.02 * row.spacingVolts);
    }
}

// The realistic model draws a level by its cumulative share, takes its
// energy from the electron and scales every excitation by the main level's
// path: the levels rise, the main one is among them with the weight 1, and
// each shape starts at its level's energy.
TEST(GasTable, LevelsRiseWithTheMainOneAmongThemAndTheirShapesWhereTheyStart)
{
    for (const GasRow& row : gases::Table) {
        SCOPED_TRACE(row.name);
        EXPECT_GT(row.massU, 1) << "in u";
        EXPECT_LT(row.massU, 300) << "in u";
        ASSERT_GE(row.levelCount, 1);
        ASSERT_LE(row.levelCount, gases::MaxLevels);
        ASSERT_GE(row.mainLevel, 0);
        ASSERT_LT(row.mainLevel, row.levelCount);
        EXPECT_EQ(row.MainLevel().weight, 1);
        const std::span<const gases::Level> levels(row.levels.data(), static_cast<size_t>(row.levelCount));
        for (size_t k = 0; k < levels.size(); ++k) {
            SCOPED_TRACE(levels[k].electronVolts);
            if (k > 0) {
                EXPECT_GT(levels[k].electronVolts, levels[k - 1].electronVolts);
            }
            EXPECT_GT(levels[k].weight, 0);
            ExpectShape(levels[k].shape, levels[k].electronVolts);
        }
        for (size_t k = levels.size(); k < row.levels.size(); ++k)
            EXPECT_TRUE(row.levels[k].shape.empty() && row.levels[k].weight == 0) << "level " << k << " unused";
        ExpectShape(row.elastic, 0);
        EXPECT_GT(row.elasticPath, 0);
        EXPECT_GT(row.excitationPath, 0);
    }
}

// A sweep left to its default shows the gas's minima: at the standard
// contact potential it ends past the fourth of the main level and before the
// sixth, within the realistic model's voltages.
TEST(GasTable, SweepEndsPastTheFourthMinimumAtTheStandardContact)
{
    for (const GasRow& row : gases::Table) {
        SCOPED_TRACE(row.name);
        EXPECT_GE(row.standardContactTenths, 0);
        EXPECT_LE(row.standardContactTenths, sim::HighestContactTenths);
        const sim::TubeSettings tube{.model = sim::Model::Realistic, .gas = row.gas};
        const double end = sim::SweepEndPosition(tube) / 10.0;
        const double contact = tube.contactTenths / 10.0;
        const double main = row.MainLevel().electronVolts;
        EXPECT_GT(end, contact + 4 * main);
        EXPECT_LT(end, contact + 6 * main);
        EXPECT_LE(sim::SweepEndPosition(tube), sim::HighestRealisticVoltagePosition);
    }
}

// The flashes and the glow tell the gases apart by colour.
TEST(GasTable, EachGasGlowsInAColourOfItsOwn)
{
    for (size_t a = 0; a < gases::Count; ++a) {
        const gases::Rgb one = gases::Table[a].glow;
        SCOPED_TRACE(gases::Table[a].name);
        EXPECT_GT(one.red + one.green + one.blue, 0) << "black glows in nothing";
        for (size_t b = a + 1; b < gases::Count; ++b) {
            const gases::Rgb other = gases::Table[b].glow;
            EXPECT_FALSE(one.red == other.red && one.green == other.green && one.blue == other.blue)
                << "the same as " << gases::Table[b].name;
        }
    }
}
