#pragma once

// Small lab files in the shapes students bring, made from a synthetic curve
// with known minima, for the reader, the column guess, the sweeps and the
// minima.
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace labfiles {

constexpr double Spacing = 4.9; // volts between the dips of MercuryLike
constexpr double FirstDip = 2.3;

// Rises with the voltage and dips every Spacing volts; the minima of the
// product lie a little below FirstDip + k * Spacing.
inline double MercuryLike(double volts)
{
    if (volts <= 0)
        return 0;
    return std::pow(volts / 30, 1.6) * (1.15 - std::cos(2 * std::numbers::pi * (volts - FirstDip) / Spacing));
}

// The minima of MercuryLike between `from` and `to`, found on a grid of
// 0.1 mV, and the least-squares slope of their places against their numbers:
// worked out apart from the program's own method.
inline std::vector<double> TrueMinima(double from, double to)
{
    std::vector<double> minima;
    constexpr double step = 1e-4;
    for (double u = from + step; u < to - step; u += step) {
        const double here = MercuryLike(u);
        if (here < MercuryLike(u - step) && here <= MercuryLike(u + step))
            minima.push_back(u);
    }
    return minima;
}

inline double SlopeAgainstNumber(const std::vector<double>& places)
{
    const double n = static_cast<double>(places.size());
    double mx = (n + 1) / 2, my = 0;
    for (const double p : places)
        my += p / n;
    double sxx = 0, sxy = 0;
    for (size_t k = 0; k < places.size(); ++k) {
        sxx += (k + 1 - mx) * (k + 1 - mx);
        sxy += (k + 1 - mx) * (places[k] - my);
    }
    return sxy / sxx;
}

// A number as a lab program writes it: fixed decimals, point or comma.
inline std::string Number(double value, int decimals, char mark = '.')
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.')
            c = mark;
    }
    return text;
}

inline std::string Scientific(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4e", value);
    return buffer;
}

// Gaussian noise from a seeded generator, the same on every machine.
class Noise {
public:
    explicit Noise(uint64_t seed) : engine_(seed) {}
    double operator()(double sigma)
    {
        const double u1 = (static_cast<double>(engine_() >> 11) + 0.5) / 9007199254740992.0;
        const double u2 = static_cast<double>(engine_() >> 11) / 9007199254740992.0;
        return sigma * std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
    }
    double Uniform() { return static_cast<double>(engine_() >> 11) / 9007199254740992.0; }

private:
    std::mt19937_64 engine_;
};

// Lines joined with a line end after each.
inline std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// Rows of 0 to 30 V in 0.5 V steps, each made by `row` from voltage and current.
inline std::vector<std::string> HandSteps(const std::function<std::string(double, double)>& row)
{
    std::vector<std::string> rows;
    for (int k = 0; k <= 60; ++k)
        rows.push_back(row(k * 0.5, MercuryLike(k * 0.5)));
    return rows;
}

} // namespace labfiles
