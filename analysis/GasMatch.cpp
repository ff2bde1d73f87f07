/*
 * Matches a measured spacing to the gas table, first at the voltage factor in force and, if
 * nothing fits, at the other factors in their listed order.
 */
#include "GasMatch.h"

#include <cmath>

namespace analysis {

namespace {

constexpr double Tolerance = 0.1;

} // namespace

std::optional<gases::Gas> GasOfSpacing(double volts)
{
    // The first row that fits wins, not the nearest, so table order decides where tolerances
    // overlap.
    for (const gases::GasRow& row : gases::Table) {
        if (std::abs(volts - row.spacingVolts) <= Tolerance * row.spacingVolts)
            return row.gas;
    }
    return std::nullopt;
}

GasReading ReadGas(double spacingVolts, double factorInForce, bool heated)
{
    // An oven's gas, where the file says it was heated.
    const auto fitting = [heated](double volts) {
        const std::optional<gases::Gas> gas = GasOfSpacing(volts);
        return gas && (!heated || gases::RowOf(*gas).oven) ? gas : std::nullopt;
    };
    GasReading reading;
    reading.gas = fitting(spacingVolts);
    if (reading.gas || !(factorInForce > 0))
        return reading;
    // Undoes the factor in force: 9.8 V at factor 2 was written as 4.9, which factor 1 then tries.
    const double written = spacingVolts / factorInForce;
    for (const double factor : VoltageFactors) {
        if (factor == factorInForce)
            continue;
        if (const auto gas = fitting(written * factor)) {
            reading.otherFactor = factor;
            reading.otherGas = gas;
            return reading;
        }
    }
    return reading;
}

} // namespace analysis
