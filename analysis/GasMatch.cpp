#include "GasMatch.h"

#include <cmath>

namespace analysis {

namespace {

struct Filling {
    FilledGas gas;
    double spacing; // V
};
constexpr Filling Fillings[] = {{FilledGas::Mercury, 4.9}, {FilledGas::Argon, 11.6}, {FilledGas::Neon, 18.7}};
constexpr double Tolerance = 0.1;
// The factors a voltage column is written with, the plain one first.
constexpr double Factors[] = {1, 2, 0.5, 10, 0.1};

} // namespace

std::string_view NameOf(FilledGas gas)
{
    switch (gas) {
    case FilledGas::Mercury: return "mercury";
    case FilledGas::Argon: return "argon";
    case FilledGas::Neon: return "neon";
    }
    return "mercury";
}

std::optional<FilledGas> GasOfSpacing(double volts)
{
    for (const Filling& filling : Fillings) {
        if (std::abs(volts - filling.spacing) <= Tolerance * filling.spacing)
            return filling.gas;
    }
    return std::nullopt;
}

GasReading ReadGas(double spacingVolts, double factorInForce)
{
    GasReading reading;
    reading.gas = GasOfSpacing(spacingVolts);
    if (reading.gas || !(factorInForce > 0))
        return reading;
    const double written = spacingVolts / factorInForce;
    for (const double factor : Factors) {
        if (factor == factorInForce)
            continue;
        if (const auto gas = GasOfSpacing(written * factor)) {
            reading.otherFactor = factor;
            reading.otherGas = gas;
            return reading;
        }
    }
    return reading;
}

} // namespace analysis
