#pragma once

// A synthetic measured curve with known minima, and noise the same on every
// machine: for the reader of lab files and for the analysis of their curves.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace synthetic {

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

} // namespace synthetic
