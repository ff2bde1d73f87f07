// The excitation energy read off the minima's spacings by their order.
#include "SyntheticCurve.h"

#include "analysis/Minima.h"
#include "analysis/OrderFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using analysis::Minimum;

// Minima of orders `from` on whose spacings grow as E (1 + (2n - 1) share),
// after a contact potential of 2 V, each placed to within `uncertainty`.
std::vector<Minimum> Growing(double energy, double share, int from, int count, double uncertainty)
{
    std::vector<Minimum> minima;
    double volts = 2 + energy * (1 + share);
    for (int n = 1; n < from + count; ++n) {
        if (n >= from)
            minima.push_back({volts, uncertainty, n});
        volts += energy * (1 + (2 * (n + 1) - 1) * share);
    }
    return minima;
}

} // namespace

// Spacings that grow by 0.1 V per order give E_a below their mean and a
// positive lambda / L; spacings that do not grow give E_a at their mean and
// a lambda / L consistent with zero; the line holds wherever the orders begin.
TEST(OrderFit, ReadsTheExcitationEnergyOffTheSpacingsByOrder)
{
    struct Row {
        const char* name;
        double share;
        int from;
    };
    // 0.1 V per order: 2 E_a lambda / L = 0.1 with E_a = 4.67 eV.
    const double growing = 0.1 / (2 * 4.67);
    for (const Row& row : {Row{"growing", growing, 1}, Row{"growing, first missed", growing, 2}, Row{"even", 0, 1}}) {
        SCOPED_TRACE(row.name);
        const std::vector<Minimum> minima = Growing(4.67, row.share, row.from, 5, 0.01);
        const auto spacings = analysis::SpacingsByOrder(minima);
        ASSERT_EQ(spacings.size(), 4u);
        EXPECT_EQ(spacings.front().order, row.from + 1);
        const auto fit = analysis::FitExcitation(minima);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->electronVolts, 4.67, 1e-9);
        EXPECT_NEAR(fit->pathShare, row.share, 1e-9);
        EXPECT_GT(fit->electronVoltsUncertainty, 0);
        EXPECT_GT(fit->pathShareUncertainty, 0);
        double mean = 0;
        for (const auto& spacing : spacings)
            mean += spacing.volts / static_cast<double>(spacings.size());
        if (row.share > 0) {
            EXPECT_LT(fit->electronVolts, mean - 0.2);
        }
    }
}

// The uncertainties follow the minima's places, and the scatter about the
// line where it is larger.
TEST(OrderFit, UncertaintiesFollowThePlacesAndTheScatter)
{
    std::vector<Minimum> minima = Growing(4.9, 0, 1, 6, 0.02);
    const auto tight = analysis::FitExcitation(minima);
    ASSERT_TRUE(tight);
    for (Minimum& m : minima)
        m.uncertainty = 0.2;
    const auto loose = analysis::FitExcitation(minima);
    ASSERT_TRUE(loose);
    EXPECT_NEAR(loose->electronVoltsUncertainty / tight->electronVoltsUncertainty, 10, 1e-6);
    minima[3].volts += 1.0; // far beyond its 0.2 V
    const auto scattered = analysis::FitExcitation(minima);
    ASSERT_TRUE(scattered);
    EXPECT_GT(scattered->electronVoltsUncertainty, 2 * loose->electronVoltsUncertainty);
}

// Too few minima give no line; a minimum missed between others still counts.
TEST(OrderFit, NeedsThreeMinimaAndCountsAcrossAGap)
{
    EXPECT_FALSE(analysis::FitExcitation(Growing(4.9, 0, 1, 2, 0.01)));
    std::vector<Minimum> gap = Growing(4.9, 0.01, 1, 5, 0.01);
    gap.erase(gap.begin() + 2);
    EXPECT_EQ(analysis::SpacingsByOrder(gap).size(), 2u) << "no spacing across the gap";
    const auto fit = analysis::FitExcitation(gap);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->electronVolts, 4.9, 1e-9);
    EXPECT_NEAR(fit->pathShare, 0.01, 1e-9);
    std::vector<Minimum> sameOrder = {{7, 0.01, 1}, {7.1, 0.01, 1}, {7.2, 0.01, 1}};
    EXPECT_FALSE(analysis::FitExcitation(sameOrder)) << "one order gives no parabola";
}

// The first minimum found is numbered by the spacings below it: a curve that
// begins past the first minimum numbers its minima from 2.
TEST(Minima, TheFirstFoundCountsTheSpacingsBelowIt)
{
    for (const auto& [from, first] : {std::pair{3.0, 1}, std::pair{9.0, 2}, std::pair{14.0, 3}}) {
        SCOPED_TRACE(from);
        std::vector<double> volts, current;
        for (double u = from; u <= 30; u += 0.05) {
            volts.push_back(u);
            current.push_back(synthetic::MercuryLike(u));
        }
        const auto minima = analysis::FindMinima(volts, current);
        ASSERT_FALSE(minima.empty());
        EXPECT_EQ(minima.front().order, first);
    }
}

// A curve that rises from its contact potential and dips a spacing above it
// at each order: the contact potential, below a spacing, adds no order, even
// where it puts the first minimum past one and a half spacings.
TEST(Minima, AContactPotentialAddsNoOrder)
{
    for (const double contact : {0.5, 2.0, 3.0, 3.5}) {
        SCOPED_TRACE(contact);
        std::vector<double> volts, current;
        for (double u = 0; u <= 30; u += 0.05) {
            const double above = std::max(0.0, u - contact);
            volts.push_back(u);
            current.push_back(std::pow(above / 30, 1.6) *
                              (1.15 - std::cos(2 * std::numbers::pi * above / synthetic::Spacing)));
        }
        const auto minima = analysis::FindMinima(volts, current);
        ASSERT_GE(minima.size(), 3u);
        EXPECT_NEAR(minima.front().volts, contact + synthetic::Spacing, 0.3);
        for (size_t k = 0; k < minima.size(); ++k)
            EXPECT_EQ(minima[k].order, static_cast<int>(k) + 1) << minima[k].volts << " V";
    }
}
