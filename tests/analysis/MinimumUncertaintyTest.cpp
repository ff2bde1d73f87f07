// Each minimum's stated uncertainty against where the curve's minimum truly
// lies: over many noisy copies of a curve with known minima, the stated σ
// covers the true place about as often as one standard deviation should.
#include "SyntheticCurve.h"

#include "analysis/Minima.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using namespace synthetic;

constexpr int Seeds = 200;

TEST(MinimumUncertainty, CoversTheTruePlaceAsOftenAsOneSigmaShould)
{
    const std::vector<double> truth = TrueMinima(3, 30);
    ASSERT_EQ(truth.size(), 5u);
    const struct {
        const char* name;
        int points;
        double noise;
    } rows[] = {
        {"dense, little noise", 3000, 0.002},
        {"dense and noisy", 3000, 0.02},
        {"a lab's sweep of 600 points", 600, 0.01},
        {"sparse with a little noise", 150, 0.003},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int covered = 0;
        int placed = 0;
        for (uint64_t seed = 1; seed <= Seeds; ++seed) {
            Noise random(seed);
            std::vector<double> volts, current;
            for (int k = 0; k < row.points; ++k) {
                const double u = 30.0 * k / (row.points - 1);
                volts.push_back(u);
                current.push_back(MercuryLike(u) + random(row.noise));
            }
            for (const analysis::Minimum& m : analysis::FindMinima(volts, current)) {
                const int k = m.order - 1;
                if (k < 0 || k >= static_cast<int>(truth.size()))
                    continue;
                ++placed;
                covered += std::abs(m.volts - truth[static_cast<size_t>(k)]) <= m.uncertainty;
            }
        }
        ASSERT_GE(placed, Seeds * 5 * 9 / 10);
        const double share = static_cast<double>(covered) / placed;
        EXPECT_GE(share, 0.60);
        EXPECT_LE(share, 0.76);
    }
}

} // namespace
