// The minima of a simulated curve are those that stand out of its counting
// noise: noise alone gives almost none, dips well above it are all kept.
#include "measure/SimulatedMinima.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>

using namespace measure;

namespace {

// Electrons counted at each of 0 to 30 V in 0.5 V steps, `expected(volts)` on
// average, with the scatter of a count: the current and its uncertainty as
// the sweep gives them, one electron a picoampere.
Curve Counted(const std::function<double(double)>& expected, uint64_t seed)
{
    std::mt19937_64 engine(seed);
    const auto uniform = [&] { return (static_cast<double>(engine() >> 11) + 0.5) / 9007199254740992.0; };
    Curve curve;
    for (int k = 0; k <= 60; ++k) {
        const double volts = 0.5 * k;
        const double mean = expected(volts);
        const double gauss = std::sqrt(-2 * std::log(uniform())) * std::cos(2 * std::numbers::pi * uniform());
        const double count = std::max(1.0, std::round(mean + std::sqrt(mean) * gauss));
        curve.push_back({.voltage = volts,
                         .current = count,
                         .uncertainty = std::sqrt(count),
                         .collector = static_cast<int64_t>(count)});
    }
    return curve;
}

} // namespace

// Rising curves without a dip, as a tube gives below its first excitation or
// past a gas's reach: three in a hundred may show a minimum by chance at
// three standard deviations, where one would show dozens.
TEST(SimulatedMinima, CountingNoiseAloneGivesAlmostNone)
{
    const struct {
        const char* name;
        std::function<double(double)> expected;
    } rows[] = {
        {"straight", [](double volts) { return 100 + 30 * volts; }},
        {"curved", [](double volts) { return 50 + 2 * volts * volts; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        size_t minima = 0;
        for (uint64_t seed = 0; seed < 200; ++seed)
            minima += SimulatedMinima(Counted(row.expected, seed)).size();
        EXPECT_LE(minima, 6u) << "of 200 curves";
    }
}

// Five dips of eight to twelve standard deviations, 4.9 V apart, in the same
// noise: each is a minimum, numbered from 1.
TEST(SimulatedMinima, DipsWellAboveTheNoiseAreKept)
{
    const auto place = [](size_t k) { return 5.1 + 4.9 * static_cast<double>(k); };
    const auto dipped = [&](double volts) {
        double current = 400 + 40 * volts;
        for (size_t k = 0; k < 5; ++k)
            current -= 300 * std::exp(-std::pow((volts - place(k)) / 0.6, 2));
        return current;
    };
    for (uint64_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<analysis::Minimum> minima = SimulatedMinima(Counted(dipped, seed));
        ASSERT_EQ(minima.size(), 5u);
        for (size_t k = 0; k < minima.size(); ++k) {
            EXPECT_NEAR(minima[k].volts, place(k), 0.5);
            EXPECT_EQ(minima[k].order, static_cast<int>(k) + 1);
        }
    }
}
