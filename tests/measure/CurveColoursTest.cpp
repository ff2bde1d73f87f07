/*
 * Checks the colours that set curves apart in the plot: a swept curve's colour follows from its
 * tube and retarding voltage, a measured one's from its index. Exact colours are fixed for the
 * mercury ovens alone; elsewhere the tests compare colours or their lightness, so a palette may
 * change as long as its order and its differences hold.
 */
#include "measure/CurveColours.h"

#include <gtest/gtest.h>

#include <vector>

using namespace measure;

namespace {

int Lightness(Rgb colour)
{
    // Luma weights in thousandths, kept in integers so that comparisons are exact: {230, 130, 30}
    // gives 148500, {215, 90, 25} gives 119965.
    return 299 * colour.red + 587 * colour.green + 114 * colour.blue;
}

CurveSet::Swept SweptAt(int tenths, sim::TubeSettings tube = {})
{
    CurveSet::Swept swept;
    swept.tenths = tenths;
    swept.tube = tube;
    return swept;
}

} // namespace

// A Temperaturschar as the sweep makes it: each oven its own curve, named by
// its tube (the retarding voltage, the same for all, left out), in a warm
// scale that darkens with the oven, none in a colour of the Kennlinienschar.
TEST(CurveColours, ATemperatureFamilyIsNamedByItsOvenAndDarkensInItsOrder)
{
    const struct {
        int32_t celsius;
        Rgb colour;
    } rows[] = {
        {140, {230, 130, 30}},
        {160, {215, 90, 25}},
        {180, {190, 50, 30}},
        {200, {150, 20, 40}},
    };
    CurveSet set;
    std::vector<size_t> indices;
    for (const auto& row : rows) {
        const sim::TubeSettings tube{sim::Model::Realistic, gases::Gas::Mercury, row.celsius, 20};
        indices.push_back(set.SweptAt(15, tube));
        set.SetSweptPoints(indices.back(), {{1.0, 5, 1, -1, 0, 1.5, tube}});
    }
    // The seven colours from 0 to 3 V at the default tube, which no oven's colour may equal.
    std::vector<Rgb> family;
    for (int tenths = 0; tenths <= 30; tenths += 5)
        family.push_back(SweptColour(SweptAt(tenths)));
    for (size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(rows[k].celsius);
        const CurveSet::Swept& swept = set.SweptCurves()[indices[k]];
        const CurveName name = set.SweptName(indices[k]);
        ASSERT_TRUE(name.tube);
        EXPECT_EQ(name.tube->temperatureC, rows[k].celsius);
        EXPECT_FALSE(name.retardingNamed) << "every curve at 1.5 V";
        EXPECT_EQ(SweptColour(swept), rows[k].colour);
        for (const Rgb& other : family)
            EXPECT_NE(SweptColour(swept), other);
        if (k > 0) {
            EXPECT_LT(Lightness(rows[k].colour), Lightness(rows[k - 1].colour)) << "darker with the oven";
        }
    }
}

TEST(CurveColours, AFamilyLightensWithItsRetardingVoltageAndOtherGasesStandApart)
{
    std::vector<Rgb> family;
    for (int tenths = 0; tenths <= 30; tenths += 5) {
        family.push_back(SweptColour(SweptAt(tenths)));
        // 0.7 V, for example, takes the colour of 0.5 V.
        EXPECT_EQ(SweptColour(SweptAt(tenths + 2)), family.back()) << "between steps, the step below";
        if (family.size() > 1) {
            EXPECT_GT(Lightness(family.back()), Lightness(family[family.size() - 2])) << tenths;
        }
    }
    EXPECT_EQ(SweptColour(SweptAt(45)), family.back()) << "beyond 3 V, the last";
    for (const gases::Gas gas : {gases::Gas::Neon, gases::Gas::Argon}) {
        const Rgb colour = SweptColour(SweptAt(15, {sim::Model::Realistic, gas, 0, 20}));
        for (const Rgb& other : family)
            EXPECT_NE(colour, other);
    }
    EXPECT_NE(SweptColour(SweptAt(15, {sim::Model::Realistic, gases::Gas::Neon, 0, 20})),
              SweptColour(SweptAt(15, {sim::Model::Realistic, gases::Gas::Argon, 0, 20})));
    // Neighbours among the first twelve must differ; curves further apart may share a colour.
    for (size_t k = 1; k < 12; ++k)
        EXPECT_NE(MeasuredColour(k), MeasuredColour(k - 1)) << k;
}
