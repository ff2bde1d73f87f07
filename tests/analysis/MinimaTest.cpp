// The minima of measured curves: noise, spikes and clipping, numbering
// across a lost minimum, and the spacing with its uncertainty.
#include "SyntheticCurve.h"

#include "analysis/Minima.h"

#include <gtest/gtest.h>

namespace {

using namespace synthetic;

struct Sampled {
    std::vector<double> volts, current;
};

// MercuryLike from 0 to 30 V at `points` points, with noise, where dense a
// spike at one point in fifty, clipped at `ceiling`, and the points swapped
// in pairs here and there as a noisy ramp would leave them.
Sampled Measured(int points, double noise, double ceiling, uint64_t seed)
{
    Noise random(seed);
    Sampled s;
    for (int k = 0; k < points; ++k) {
        const double u = 30.0 * k / (points - 1);
        double i = MercuryLike(u) + random(noise);
        if (points >= 1000 && k % 50 == 25)
            i += 0.5;
        s.volts.push_back(u);
        s.current.push_back(std::min(i, ceiling));
    }
    for (int k = 0; k + 1 < points; k += 7)
        std::swap(s.volts[k], s.volts[k + 1]), std::swap(s.current[k], s.current[k + 1]);
    return s;
}

TEST(Minima, SpacingOfANoisyCurveWithSpikesAndClippingIsTheTrueOne)
{
    const std::vector<double> truth = TrueMinima(3, 30);
    ASSERT_EQ(truth.size(), 5u);
    const struct {
        const char* name;
        int points;
        double noise, ceiling;
    } rows[] = {
        {"dense and noisy", 2500, 0.01, 10},
        {"dense, clipped above the last maximum but one", 2500, 0.01, 1.0},
        {"sparse and clean", 61, 0, 10},
        {"sparse with a little noise", 121, 0.002, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Sampled s = Measured(row.points, row.noise, row.ceiling, 3);
        const auto minima = analysis::FindMinima(s.volts, s.current);
        ASSERT_EQ(minima.size(), 5u);
        for (size_t k = 0; k < minima.size(); ++k) {
            EXPECT_EQ(minima[k].order, static_cast<int>(k) + 1);
            EXPECT_NEAR(minima[k].volts, truth[k], 0.15);
        }
        const auto spacing = analysis::FitSpacing(minima);
        ASSERT_TRUE(spacing);
        EXPECT_NEAR(spacing->volts, SlopeAgainstNumber(truth), 0.05);
    }
}

TEST(Minima, AMinimumLostWhereTheInputClippedLeavesAGapInTheNumbers)
{
    // Clipped from 13.5 V to 20.5 V at a level above the dip at 17 V: that
    // minimum is gone, the ones after it keep their numbers.
    Sampled s = Measured(2500, 0.002, 10, 4);
    for (size_t k = 0; k < s.volts.size(); ++k) {
        if (s.volts[k] > 13.5 && s.volts[k] < 20.5)
            s.current[k] = 0.6;
    }
    const auto minima = analysis::FindMinima(s.volts, s.current);
    ASSERT_EQ(minima.size(), 4u);
    EXPECT_EQ(minima[0].order, 1);
    EXPECT_EQ(minima[1].order, 2);
    EXPECT_EQ(minima[2].order, 4);
    EXPECT_EQ(minima[3].order, 5);
    const auto spacing = analysis::FitSpacing(minima);
    ASSERT_TRUE(spacing);
    EXPECT_NEAR(spacing->volts, Spacing, 0.05);
}

// A logger's curve: no current until the electrons get past the grid near
// 2 V, then growing as the square of the voltage, dipping every Spacing
// volts by `modulation`, with a minimum where `phase` + (k + ½) Spacing.
double Grown(double volts, double phase, double modulation)
{
    const double grown = volts > 2 ? (volts - 2) * (volts - 2) / 784 : 0;
    return grown * (1 + modulation * std::cos(2 * std::numbers::pi * (volts - phase) / Spacing));
}

// Its minima on a grid of 0.1 mV, below `ceiling`: worked out apart from the finder.
std::vector<double> GrownMinima(double phase, double modulation, double ceiling)
{
    std::vector<double> minima;
    constexpr double step = 1e-4;
    for (double u = 2 + step; u < 30 - step; u += step) {
        const double here = Grown(u, phase, modulation);
        if (here < ceiling && here < Grown(u - step, phase, modulation) && here <= Grown(u + step, phase, modulation))
            minima.push_back(u);
    }
    return minima;
}

TEST(Minima, AStartUpBurstIsNoMinimumAndAShallowFirstOneBesideAClippedStretchCounts)
{
    const struct {
        const char* name;
        double phase, modulation;
        double burst;   // current at 0 V falling off over 0.4 V as the ramp starts
        double ceiling; // where the amplifier saturates
        double noise;
    } rows[] = {
        // Taken for the first minimum, the burst numbered the rest from 3
        // and put the spacing at 4.84 V.
        {"burst as the ramp starts", 4.75, 0.6, 0.3, 10, 0.001},
        // Saturated for the rest of the sweep from 10.5 V on. Were the first
        // minimum, 0.5 mA deep, judged against the whole range, the
        // saturated readings, which do not scatter, would hide the noise of the rest.
        {"shallow first minimum, then saturated", 2.3, 0.7, 0, 0.055, 1e-4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Noise random(5);
        Sampled s;
        for (int k = 0; k <= 600; ++k) {
            const double u = 0.05 * k;
            const double i = Grown(u, row.phase, row.modulation) + row.burst * std::exp(-u / 0.4) + random(row.noise);
            s.volts.push_back(u);
            s.current.push_back(std::min(i, row.ceiling));
        }
        const std::vector<double> truth = GrownMinima(row.phase, row.modulation, row.ceiling);
        const auto minima = analysis::FindMinima(s.volts, s.current);
        ASSERT_EQ(minima.size(), truth.size());
        for (size_t k = 0; k < minima.size(); ++k) {
            EXPECT_EQ(minima[k].order, static_cast<int>(k) + 1);
            EXPECT_NEAR(minima[k].volts, truth[k], 0.1);
        }
        const auto spacing = analysis::FitSpacing(minima);
        ASSERT_TRUE(spacing);
        EXPECT_NEAR(spacing->volts, SlopeAgainstNumber(truth), 0.05);
    }
}

TEST(Minima, ACoarseCurveKeepsItsNoiseOutOfTheMinima)
{
    // A simulated curve in 0.5 V steps, counting noise about 11 pA: the falls
    // to zero at 5 V and 15 V are clipped, the one at 10 V to 10.5 V is two
    // points deep. The dips of 15 pA at 9 V and 12.5 V are noise.
    const std::vector<double> current = {0,   0,     0,     101.9, 137.1, 174.4, 180.8, 202.7, 208.5, 208.5, 0,
                                         0,   0,     234.1, 258.7, 270.9, 263.5, 261.9, 247.5, 265.6, 0,     0,
                                         2.1, 266.7, 256.5, 251.7, 277.3, 261.3, 266.1, 205.3, 0};
    std::vector<double> volts;
    for (size_t k = 0; k < current.size(); ++k)
        volts.push_back(0.5 * static_cast<double>(k));
    const auto minima = analysis::FindMinima(volts, current);
    ASSERT_EQ(minima.size(), 1u);
    EXPECT_NEAR(minima[0].volts, 10.25, 0.3);
    EXPECT_TRUE(std::isfinite(minima[0].uncertainty));
    EXPECT_FALSE(analysis::FitSpacing(minima));

    // Three points between two maxima fit a parabola exactly, and tell
    // nothing of its place's uncertainty.
    const auto few = analysis::FindMinima(std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                          std::vector<double>{8, 9, 8, 8, 6, 7, 9, 9, 1, 7, 2});
    ASSERT_FALSE(few.empty());
    for (const analysis::Minimum& minimum : few)
        EXPECT_TRUE(std::isfinite(minimum.uncertainty)) << minimum.volts;
}

TEST(Minima, SpacingFromMinimaAndTheirUncertainties)
{
    // Two minima: their difference, with the uncertainty of a difference.
    const analysis::Minimum two[] = {{7.0, 0.03, 1}, {16.9, 0.04, 3}};
    const auto pair = analysis::FitSpacing(two);
    ASSERT_TRUE(pair);
    EXPECT_NEAR(pair->volts, 4.95, 1e-12);
    EXPECT_NEAR(pair->uncertainty, 0.05 / 2, 1e-12);

    // Three on a line: no scatter, so the places' own uncertainties count:
    // sqrt(sum (x - mean)^2 u^2) / sxx = sqrt(2 * 0.01^2) / 2.
    const analysis::Minimum line[] = {{7.0, 0.01, 1}, {11.9, 0.01, 2}, {16.8, 0.01, 3}};
    const auto exact = analysis::FitSpacing(line);
    ASSERT_TRUE(exact);
    EXPECT_NEAR(exact->volts, 4.9, 1e-12);
    EXPECT_NEAR(exact->uncertainty, std::sqrt(2e-4) / 2, 1e-12);

    const analysis::Minimum one[] = {{7.0, 0.01, 1}};
    EXPECT_FALSE(analysis::FitSpacing(one));
    EXPECT_TRUE(
        analysis::FindMinima(std::vector<double>{0, 1, 2, 3, 4, 5}, std::vector<double>{0, 1, 2, 3, 4, 5}).empty());
}

// A search given up finds nothing, and does not go through the curve first.
TEST(Minima, AStopRequestedEndsTheSearch)
{
    const Sampled curve = Measured(200'000, 0.01, 10, 3);
    ASSERT_FALSE(analysis::FindMinima(curve.volts, curve.current).empty());
    base::StopSource stop;
    stop.RequestStop();
    EXPECT_TRUE(analysis::FindMinima(curve.volts, curve.current, stop.Token()).empty());
}

} // namespace
