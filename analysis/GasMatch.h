#pragma once

#include <optional>
#include <string_view>

namespace analysis {

// The gases a teaching tube is filled with, by the spacing of its minima:
// mercury 4.9 V, argon 11.6 V, neon 18.7 V.
enum class FilledGas { Mercury, Argon, Neon };
std::string_view NameOf(FilledGas gas);

// Which gas a spacing fits, within a tenth of its own; none where none does.
std::optional<FilledGas> GasOfSpacing(double volts);

// Which gas a measured curve's spacing fits at the factor in force on its
// voltage column, and, where none does, the factor the column as written
// would need instead (× 1, 2, ½, 10 or 0.1) and the gas it then fits: a
// hand-typed "U/2" read as U × 2 whose numbers are in fact volts × ½.
struct GasReading {
    std::optional<FilledGas> gas; // at the factor in force
    std::optional<double> otherFactor;
    std::optional<FilledGas> otherGas;
};
GasReading ReadGas(double spacingVolts, double factorInForce);

} // namespace analysis
