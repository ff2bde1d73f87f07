#pragma once

#include "gases/GasTable.h"

#include <optional>

namespace analysis {

// Which gas a spacing fits, within a tenth of the spacing its row gives;
// none where none does.
std::optional<gases::Gas> GasOfSpacing(double volts);

// The factors a voltage column is written with, the plain one first, then by
// how often a column is written so: the factors ReadGas may name, and those
// the import offers.
inline constexpr double VoltageFactors[] = {1, 2, 0.5, 10, 0.1};
// Any other factor the user gives: within these, to so many decimals.
inline constexpr double LowestOtherFactor = 0.0001;
inline constexpr double HighestOtherFactor = 10000;
inline constexpr int OtherFactorDecimals = 4;

// Which gas a measured curve's spacing fits at the factor in force on its
// voltage column, and, where none does, the factor the column as written
// would need instead (× 1, 2, ½, 10 or 0.1) and the gas it then fits: a
// hand-typed "U/2" read as U × 2 whose numbers are in fact volts × ½.
// A file that says its oven (`heated`) holds a vapour over an oven: only
// such a gas is named for it.
struct GasReading {
    std::optional<gases::Gas> gas; // at the factor in force
    std::optional<double> otherFactor;
    std::optional<gases::Gas> otherGas;
};
GasReading ReadGas(double spacingVolts, double factorInForce, bool heated = false);

} // namespace analysis
