// The excitation energy is given only where a tube could show it: minima
// numbered from their first, a gas with levels, E_a within their reach and
// lambda / L not below zero beyond its uncertainty.
#include "analysis/Plausibility.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using analysis::Doubt;
using analysis::Minimum;
using gases::Gas;

// Minima of orders `from` on whose spacings grow as E (1 + (2n - 1) share)
// after a contact potential of 2 V, each placed to within `uncertainty` and
// off its line by a little more or less, as a measured place is.
std::vector<Minimum> Minima(double energy, double share, int from, int count, double uncertainty)
{
    std::vector<Minimum> minima;
    double volts = 2 + energy * (1 + share);
    for (int n = 1; n < from + count; ++n) {
        if (n >= from)
            minima.push_back({volts + (n % 2 ? uncertainty : -uncertainty) / 2, uncertainty, n});
        volts += energy * (1 + (2 * (n + 1) - 1) * share);
    }
    return minima;
}

TEST(Plausibility, ResultsOnlyWhereATubeCouldShowThem)
{
    struct Row {
        const char* name;
        std::vector<Minimum> minima;
        std::optional<Gas> gas;
        std::optional<Doubt> doubt; // none: the fit holds
    };
    const Row rows[] = {
        // The four a student was given as results.
        {"6.2 eV, lambda / L -0.013, minima numbered 6 to 10", Minima(6.2, -0.013, 6, 5, 0.3), Gas::Mercury,
         Doubt::Numbering},
        {"5.50 eV, lambda / L -0.0079", Minima(5.5, -0.0079, 1, 6, 0.02), Gas::Mercury, Doubt::NegativePath},
        {"4.62 eV, lambda / L -0.022", Minima(4.62, -0.022, 1, 5, 0.02), Gas::Mercury, Doubt::NegativePath},
        {"2.309 eV where no gas fits", Minima(2.309, 0.01, 1, 6, 0.02), std::nullopt, Doubt::NoGas},
        // Below and above the levels' reach.
        {"3.6 eV in mercury", Minima(3.6, 0.05, 1, 5, 0.02), Gas::Mercury, Doubt::OutOfReach},
        {"21.5 eV in neon", Minima(21.5, 0.0, 1, 4, 0.05), Gas::Neon, Doubt::OutOfReach},
        // What holds: a first minimum missed, a path share a little below
        // zero within its uncertainty, the edge of the reach within its.
        {"4.67 eV, lambda / L 0.01", Minima(4.67, 0.01, 1, 5, 0.02), Gas::Mercury, std::nullopt},
        {"first missed", Minima(4.67, 0.01, 2, 5, 0.02), Gas::Mercury, std::nullopt},
        {"lambda / L -0.002 ± 0.006", Minima(4.8, -0.005, 1, 5, 0.1), Gas::Mercury, std::nullopt},
        {"neon at 16.9 eV", Minima(16.9, 0.005, 1, 4, 0.1), Gas::Neon, std::nullopt},
        {"argon at 11.5 eV", Minima(11.5, 0.01, 1, 5, 0.05), Gas::Argon, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto verdict = analysis::JudgeExcitation(row.minima, row.gas);
        ASSERT_TRUE(verdict);
        if (!row.doubt) {
            EXPECT_TRUE(std::holds_alternative<analysis::ExcitationFit>(*verdict));
            continue;
        }
        const auto* implausible = std::get_if<analysis::Implausible>(&*verdict);
        ASSERT_TRUE(implausible);
        EXPECT_EQ(implausible->doubt, *row.doubt);
        EXPECT_EQ(implausible->firstOrder, row.minima.front().order);
        EXPECT_EQ(implausible->lastOrder, row.minima.back().order);
    }
}

TEST(Plausibility, TheReasonCarriesWhatItsWordsNeed)
{
    const auto verdict = analysis::JudgeExcitation(Minima(3.6, 0.05, 1, 5, 0.02), Gas::Mercury);
    ASSERT_TRUE(verdict);
    const auto& implausible = std::get<analysis::Implausible>(*verdict);
    EXPECT_NEAR(implausible.lowestReach, 4.667 * 0.9, 1e-9);
    EXPECT_NEAR(implausible.highestReach, 6.704 * 1.1, 1e-9);
    EXPECT_NEAR(implausible.fit.electronVolts, 3.6, 0.05);
    // Two minima give no fit to judge.
    EXPECT_FALSE(analysis::JudgeExcitation(Minima(4.9, 0, 1, 2, 0.02), Gas::Mercury));
}

} // namespace
