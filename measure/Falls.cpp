#include "Falls.h"

#include "SignificantDigits.h"

#include <algorithm>
#include <cmath>

namespace measure {

namespace {

// The drop from the maximum to a point stands out of the counting noise.
bool Significant(const CurvePoint& top, const CurvePoint& low)
{
    const double noise = std::hypot(top.uncertainty, low.uncertainty);
    return top.current - low.current > 3 * noise;
}

// Voltage where the straight line from a to b passes the current `level`.
double Crossing(const CurvePoint& a, const CurvePoint& b, double level)
{
    if (a.current == b.current)
        return b.voltage;
    return a.voltage + (level - a.current) * (b.voltage - a.voltage) / (b.current - a.current);
}

} // namespace

std::vector<double> FindFalls(std::span<const CurvePoint> curve)
{
    std::vector<CurvePoint> points(curve.begin(), curve.end());
    std::stable_sort(points.begin(), points.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.voltage < b.voltage; });

    std::vector<double> falls;
    size_t top = 0;       // the largest current since the last fall
    bool falling = false; // after a fall, until the current rises again
    for (size_t k = 1; k < points.size(); ++k) {
        // After a fall the maximum is looked for from the bottom of the
        // fall on, so a fall spread over several points counts once.
        if (points[k].current > points[top].current || falling) {
            falling = falling && points[k].current <= points[top].current;
            top = k;
            continue;
        }
        // A measured curve may sit below zero where nothing arrives.
        const double half = points[top].current / 2;
        if (half <= 0 || !(points[k].current < half) || !Significant(points[top], points[k]))
            continue;
        // The first point below half after the maximum; the one before it is
        // at or above half, so the crossing lies between the two.
        size_t first = top + 1;
        while (!(points[first].current < half))
            ++first;
        falls.push_back(Crossing(points[first - 1], points[first], half));
        top = k;
        falling = true;
    }
    return falls;
}

std::optional<analysis::Spacing> SpacingOfFalls(std::span<const double> falls)
{
    // Two falls would give a spacing without any measure of its scatter.
    if (falls.size() < 3)
        return std::nullopt;
    std::vector<analysis::Minimum> numbered;
    numbered.reserve(falls.size());
    for (size_t k = 0; k < falls.size(); ++k)
        numbered.push_back({falls[k], 0, static_cast<int>(k + 1)});
    return analysis::FitSpacing(numbered);
}

std::string SpacingText(const analysis::Spacing& spacing, char decimalSeparator)
{
    Rounded rounded = RoundToUncertainty(spacing.volts, spacing.uncertainty);
    std::replace(rounded.value.begin(), rounded.value.end(), '.', decimalSeparator);
    std::replace(rounded.uncertainty.begin(), rounded.uncertainty.end(), '.', decimalSeparator);
    return "\u0394U = " + rounded.value + " V \u00B1 " + rounded.uncertainty + " V";
}

} // namespace measure
