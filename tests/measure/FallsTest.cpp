#include "measure/Falls.h"
#include "measure/SignificantDigits.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace measure;

namespace {

// A curve from (voltage, current) pairs, each with the counting uncertainty
// of a count of `current` electrons.
Curve Counted(std::initializer_list<std::pair<double, double>> points)
{
    Curve curve;
    for (const auto& [u, i] : points)
        curve.push_back({u, i, std::sqrt(std::max(i, 1.0)), -1, 0});
    return curve;
}

} // namespace

TEST(Falls, FoundWhereTheCurrentFirstDropsBelowHalfOfTheMaximumBefore)
{
    const struct {
        const char* name;
        Curve curve;
        std::vector<double> falls;
    } rows[] = {
        {"a rise and a fall between two points",
         Counted({{0, 0}, {1, 100}, {2, 400}, {3, 300}, {4, 0}, {5, 0}}),
         {3 + 1.0 / 3}},
        {"a fall spread over several points counts once",
         Counted({{0, 400}, {1, 300}, {2, 100}, {3, 50}, {4, 10}, {5, 0}}),
         {1.5}},
        {"the maximum is looked for again after each fall",
         Counted({{0, 400}, {1, 0}, {2, 100}, {3, 30}, {4, 900}, {5, 100}}),
         {0.5, 2 + 5.0 / 7, 4.5625}},
        {"a dip inside the counting noise is no fall", Counted({{0, 0}, {1, 9}, {2, 4}, {3, 9}}), {}},
        {"points out of order are taken by voltage", Counted({{2, 0}, {0, 400}, {1, 400}}), {1.5}},
        {"no current at all", Counted({{0, 0}, {1, 0}, {2, 0}}), {}},
        {"a measured curve without uncertainties, below zero at rest",
         Curve{{0, -2, 0, -1, 0}, {1, -1, 0, -1, 0}, {2, -3, 0, -1, 0}, {3, 8, 0, -1, 0}, {4, 2, 0, -1, 0}},
         {3 + 2.0 / 3}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto falls = FindFalls(r.curve);
        ASSERT_EQ(falls.size(), r.falls.size());
        for (size_t k = 0; k < falls.size(); ++k)
            EXPECT_NEAR(falls[k], r.falls[k], 1e-12);
    }
}

TEST(Falls, SpacingIsTheLeastSquaresSlopeWithItsStandardError)
{
    EXPECT_FALSE(SpacingOfFalls(std::vector<double>{}));
    EXPECT_FALSE(SpacingOfFalls(std::vector<double>{4.9, 9.8})) << "two falls give no uncertainty";

    const auto exact = SpacingOfFalls(std::vector<double>{4.9, 9.8, 14.7, 19.6});
    ASSERT_TRUE(exact);
    EXPECT_NEAR(exact->volts, 4.9, 1e-12);
    EXPECT_NEAR(exact->uncertainty, 0, 1e-12);

    // Worked by hand: x = 1, 2, 3; y = 5, 9.8, 15; slope 5; residuals
    // 1/15, -2/15, 1/15 whose squares sum to 0.08 / 3 over n - 2 = 1 degree
    // of freedom; the sum of squares of x about its mean is 2.
    const auto scattered = SpacingOfFalls(std::vector<double>{5, 9.8, 15});
    ASSERT_TRUE(scattered);
    EXPECT_NEAR(scattered->volts, 5.0, 1e-12);
    EXPECT_NEAR(scattered->uncertainty, std::sqrt(0.08 / 3 / 2), 1e-12);
}

TEST(Falls, SpacingIsWrittenWithTheDigitsItsUncertaintyWarrants)
{
    const struct {
        double volts, uncertainty;
        char separator;
        const char* text;
    } rows[] = {
        {4.9, 0.04, ',', "\u0394U = 4,90 V \u00B1 0,04 V"},  {4.9, 0.0, '.', "\u0394U = 4.9 V \u00B1 0 V"},
        {4.93, 0.27, ',', "\u0394U = 4,93 V \u00B1 0,27 V"}, {4.96, 0.149, '.', "\u0394U = 4.96 V \u00B1 0.15 V"},
        {4.9, 0.96, ',', "\u0394U = 4,9 V \u00B1 1,0 V"},    {12.25, 12.0, ',', "\u0394U = 12 V \u00B1 12 V"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(SpacingText({r.volts, r.uncertainty}, r.separator), r.text);
    }
}

TEST(RoundToUncertainty, TheUncertaintyDecidesTheDigits)
{
    const struct {
        double value, uncertainty;
        const char* text;
        const char* plusMinus;
    } rows[] = {
        {4.9237, 0.0612, "4.92", "0.06"},
        {4.9237, 0.14, "4.92", "0.14"},
        {4.9237, 0.25, "4.92", "0.25"},
        {4.9237, 0.36, "4.9", "0.4"},
        {4.9237, 0.096, "4.92", "0.10"},
        {4.9237, 0.296, "4.9", "0.3"},
        {4.9237, 0.97, "4.9", "1.0"},
        {123.4, 35, "120", "40"},
        {0.490321, 0.00029, "0.49032", "0.00029"},
        {-0.004, 0.06, "0.00", "0.06"},
        {4.9, 0, "4.9", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto rounded = measure::RoundToUncertainty(row.value, row.uncertainty);
        EXPECT_EQ(rounded.value, row.text);
        EXPECT_EQ(rounded.uncertainty, row.plusMinus);
    }
}

// One way of writing every value of an analysis with its uncertainty: the
// unit after each, the decimal mark the reader's.
TEST(RoundToUncertainty, WithItsUnitAndTheReadersDecimalMark)
{
    const struct {
        double value, uncertainty;
        const char* unit;
        char mark;
        const char* text;
    } rows[] = {
        {8.4137, 0.031, "V", '.', "8.41 V \u00B1 0.03 V"}, {13.2041, 0.0122, "V", ',', "13,204 V \u00B1 0,012 V"},
        {4.6712, 0.36, "eV", ',', "4,7 eV \u00B1 0,4 eV"}, {0.01234, 0.0041, "", '.', "0.012 \u00B1 0.004"},
        {120.4, 35, "V", ',', "120 V \u00B1 40 V"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(measure::WithUncertainty(row.value, row.uncertainty, row.unit, row.mark), row.text);
    }
}
