#include "GasMatch.h"

#include <cmath>

namespace analysis {

namespace {

constexpr double Tolerance = 0.1;

} // namespace

std::optional<gases::Gas> GasOfSpacing(double volts)
{
    for (const gases::GasRow& row : gases::Table) {
        if (std::abs(volts - row.spacingVolts) <= Tolerance * row.spacingVolts)
            return row.gas;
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
    for (const double factor : VoltageFactors) {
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
