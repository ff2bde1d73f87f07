// The simplified curve's falls and their spacing as the desktop's x87
// arithmetic gives them, for the default curve (`kolvane --curve`: seed 0,
// 0 to 30 V in 0.5 V steps, both passes). A build in the x87 arithmetic,
// native or in software, gives them bit for bit. WebAssembly's binary64
// rounds otherwise: where an electron comes within a rounding of a bound it
// may go the other way, and the draws behind it with it, so that its curve is
// another sample of the same counts. Its figures must lie within the counting
// noise of the desktop's.
#include "measure/Falls.h"
#include "measure/Sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

using namespace measure;

namespace {

// Printed with 17 digits from the desktop's run, so that they read back exactly.
const std::vector<double> DesktopFalls = {
    4.75, 9.7449799196787144, 14.662337662337663, 19.596450617283949, 24.503861003861005, 29.382478632478634};
constexpr double DesktopSpacing = 4.9249471248538956;

constexpr bool Binary64 = std::is_same_v<sim::Extended, double>;

// The counting noise of a fall, to first order: the fall is where the line
// between the points a and b around it crosses half the maximum m before it,
// f = Va + (Vb - Va) (Ia - m / 2) / (Ia - Ib), and each of the three currents
// carries its own uncertainty. A fall without a point on either side has no
// noise to give: NaN, which no comparison passes.
double FallNoise(const Curve& curve, double previousFall, double fall)
{
    const auto after = std::find_if(curve.begin(), curve.end(), [&](const CurvePoint& p) { return p.voltage > fall; });
    if (after == curve.begin() || after == curve.end())
        return NAN;
    const CurvePoint& a = *(after - 1);
    const CurvePoint& b = *after;
    const CurvePoint* top = &a;
    for (const CurvePoint& p : curve)
        if (p.voltage > previousFall && p.voltage < a.voltage && p.current > top->current)
            top = &p;
    const double half = top->current / 2;
    const double drop = a.current - b.current;
    const double step = b.voltage - a.voltage;
    const double byA = step * (half - b.current) / (drop * drop) * a.uncertainty;
    const double byB = step * (a.current - half) / (drop * drop) * b.uncertainty;
    const double byTop = step / drop * top->uncertainty / 2;
    return std::sqrt(byA * byA + byB * byB + byTop * byTop);
}

// The least-squares slope's noise from the falls' own: the slope is
// sum (k - mean k) f_k / sum (k - mean k)^2.
double SpacingNoise(const std::vector<double>& noise)
{
    const double mean = (static_cast<double>(noise.size()) + 1) / 2;
    double sxx = 0;
    double variance = 0;
    for (size_t k = 0; k < noise.size(); ++k) {
        const double dx = static_cast<double>(k + 1) - mean;
        sxx += dx * dx;
        variance += dx * dx * noise[k] * noise[k];
    }
    return std::sqrt(variance) / sxx;
}

} // namespace

// Two samples of the same curve differ by sqrt(2) times the noise of one; the
// curve under test stands for both. Five of those would be passed by chance
// less than once in a million for each figure; an excitation energy 2 %
// higher, 5.0 eV, fails at four of the six falls and at the spacing.
TEST(DesktopFalls, TheSimplifiedCurveFallsWhereTheDesktopsDoes)
{
    Sweep sweep(SweepPlan{});
    sweep.Run(Pass::Coarse, WorkersPerMachine());
    const Curve curve = sweep.Run(Pass::Refined, WorkersPerMachine()).points;
    const std::vector<double> falls = FindFalls(curve);
    ASSERT_EQ(falls.size(), DesktopFalls.size());
    const auto spacing = SpacingOfFalls(falls);
    ASSERT_TRUE(spacing);

    std::vector<double> noise;
    for (size_t k = 0; k < falls.size(); ++k) {
        SCOPED_TRACE("fall " + std::to_string(k + 1));
        noise.push_back(FallNoise(curve, k == 0 ? 0 : falls[k - 1], falls[k]));
        if (Binary64)
            EXPECT_NEAR(falls[k], DesktopFalls[k], 5 * std::sqrt(2.0) * noise.back());
        else
            EXPECT_EQ(falls[k], DesktopFalls[k]);
    }
    if (Binary64)
        EXPECT_NEAR(spacing->volts, DesktopSpacing, 5 * std::sqrt(2.0) * SpacingNoise(noise));
    else
        EXPECT_EQ(spacing->volts, DesktopSpacing);
}
