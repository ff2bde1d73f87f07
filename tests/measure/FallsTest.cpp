#include "measure/Falls.h"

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
    EXPECT_FALSE(FitSpacing(std::vector<double>{}));
    EXPECT_FALSE(FitSpacing(std::vector<double>{4.9, 9.8})) << "two falls give no uncertainty";

    const auto exact = FitSpacing(std::vector<double>{4.9, 9.8, 14.7, 19.6});
    ASSERT_TRUE(exact);
    EXPECT_NEAR(exact->volts, 4.9, 1e-12);
    EXPECT_NEAR(exact->uncertainty, 0, 1e-12);

    // Worked by hand: x = 1, 2, 3; y = 5, 9.8, 15; slope 5; residuals
    // 1/15, -2/15, 1/15 whose squares sum to 0.08 / 3 over n - 2 = 1 degree
    // of freedom; the sum of squares of x about its mean is 2.
    const auto scattered = FitSpacing(std::vector<double>{5, 9.8, 15});
    ASSERT_TRUE(scattered);
    EXPECT_NEAR(scattered->volts, 5.0, 1e-12);
    EXPECT_NEAR(scattered->uncertainty, std::sqrt(0.08 / 3 / 2), 1e-12);
}

TEST(Falls, SpacingIsWrittenAsOnTheBoard)
{
    const struct {
        double volts, uncertainty;
        char separator;
        const char* text;
    } rows[] = {
        {4.9, 0.04, ',', "\u0394U = 4,9 V \u00B1 0,1 V"},   {4.9, 0.0, '.', "\u0394U = 4.9 V \u00B1 0.1 V"},
        {4.93, 0.27, ',', "\u0394U = 4,9 V \u00B1 0,3 V"},  {4.96, 0.149, ',', "\u0394U = 5,0 V \u00B1 0,1 V"},
        {4.9, 0.96, ',', "\u0394U = 4,9 V \u00B1 1 V"},     {4.9, 1.6, ',', "\u0394U = 4,9 V \u00B1 2 V"},
        {12.25, 12.0, ',', "\u0394U = 12,2 V \u00B1 10 V"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(SpacingText({r.volts, r.uncertainty}, r.separator), r.text);
    }
}
