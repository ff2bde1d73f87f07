#include "Falls.h"

#include <algorithm>
#include <charconv>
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

// A number with exactly `decimals` digits after the separator, locale-free.
std::string Fixed(double value, int decimals, char separator)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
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

std::optional<Spacing> FitSpacing(std::span<const double> falls)
{
    const auto n = static_cast<double>(falls.size());
    if (falls.size() < 3)
        return std::nullopt;
    // Fall numbers 1 .. n against their voltages.
    const double meanOrder = (n + 1) / 2;
    double meanVolts = 0;
    for (const double u : falls)
        meanVolts += u;
    meanVolts /= n;
    double sxx = 0;
    double sxy = 0;
    for (size_t i = 0; i < falls.size(); ++i) {
        const double dx = static_cast<double>(i + 1) - meanOrder;
        sxx += dx * dx;
        sxy += dx * (falls[i] - meanVolts);
    }
    const double slope = sxy / sxx;
    double residuals = 0;
    for (size_t i = 0; i < falls.size(); ++i) {
        const double fitted = meanVolts + slope * (static_cast<double>(i + 1) - meanOrder);
        residuals += (falls[i] - fitted) * (falls[i] - fitted);
    }
    return Spacing{slope, std::sqrt(residuals / (n - 2) / sxx)};
}

std::string SpacingText(const Spacing& spacing, char decimalSeparator)
{
    // One significant digit, rounded to nearest, never below 0.1 V.
    const double u = std::max(spacing.uncertainty, 0.1);
    int exponent = static_cast<int>(std::floor(std::log10(u)));
    double digit = std::round(u / std::pow(10.0, exponent));
    if (digit >= 10) {
        digit = 1;
        ++exponent;
    }
    const std::string uncertainty = exponent < 0 ? Fixed(digit / 10, 1, decimalSeparator)
                                                 : Fixed(digit * std::pow(10.0, exponent), 0, decimalSeparator);
    return "\u0394U = " + Fixed(spacing.volts, 1, decimalSeparator) + " V \u00B1 " + uncertainty + " V";
}

} // namespace measure
