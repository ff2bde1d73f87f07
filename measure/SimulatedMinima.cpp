#include "SimulatedMinima.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace measure {

namespace {

// The point nearest a voltage.
size_t Nearest(std::span<const CurvePoint> curve, double volts)
{
    size_t best = 0;
    for (size_t k = 1; k < curve.size(); ++k) {
        if (std::abs(curve[k].voltage - volts) < std::abs(curve[best].voltage - volts))
            best = k;
    }
    return best;
}

// How many standard deviations the curve rises from the point at `at` to the
// highest point between `from` and `to` (indices, either order).
double Rise(std::span<const CurvePoint> curve, size_t at, size_t from, size_t to)
{
    double most = 0;
    for (size_t k = std::min(from, to); k <= std::max(from, to); ++k) {
        const double noise = std::hypot(curve[at].uncertainty, curve[k].uncertainty);
        if (noise > 0)
            most = std::max(most, (curve[k].current - curve[at].current) / noise);
    }
    return most;
}

} // namespace

std::vector<analysis::Minimum> SimulatedMinima(std::span<const CurvePoint> curve)
{
    // A realistic point's current is its counted share times the cathode's
    // emission, which grows steeply with the voltage: its dips are looked for
    // in the electrons counted per second, whose noise is even along the
    // curve, so that the low dips do not drown in the noise of the high
    // currents.
    std::vector<double> volts;
    std::vector<double> current;
    for (const CurvePoint& point : curve) {
        volts.push_back(point.voltage);
        const bool counted = point.tube.model == sim::Model::Realistic && point.collector >= 0 && point.seconds > 0;
        current.push_back(counted ? static_cast<double>(point.collector) / point.seconds : point.current);
    }
    std::vector<analysis::Minimum> minima = analysis::FindMinima(volts, current);
    constexpr double Significant = 3;
    // The least significant goes first, and the rest are judged again
    // against their new neighbours.
    for (;;) {
        std::optional<size_t> weakest;
        double weakestRise = Significant;
        for (size_t m = 0; m < minima.size(); ++m) {
            const size_t at = Nearest(curve, minima[m].volts);
            const size_t left = m > 0 ? Nearest(curve, minima[m - 1].volts) : 0;
            const size_t right = m + 1 < minima.size() ? Nearest(curve, minima[m + 1].volts) : curve.size() - 1;
            const double rise = std::min(Rise(curve, at, left, at), Rise(curve, at, at, right));
            if (rise < weakestRise) {
                weakestRise = rise;
                weakest = m;
            }
        }
        if (!weakest)
            break;
        minima.erase(minima.begin() + static_cast<std::ptrdiff_t>(*weakest));
    }
    for (size_t m = 0; m < minima.size(); ++m)
        minima[m].order = static_cast<int>(m) + 1;
    return minima;
}

} // namespace measure
