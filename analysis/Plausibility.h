#pragma once

#include "Minima.h"
#include "OrderFit.h"

#include "gases/GasTable.h"

#include <optional>
#include <span>
#include <variant>

namespace analysis {

// Why an excitation energy read off the minima cannot hold, the first that
// applies in this order:
enum class Doubt {
    // A curve shows its first minima first: the lowest one found counts at
    // most one spacing missed below it. Numbered from further up, the
    // orders, and with them E_a and lambda / L, are guesses.
    Numbering,
    // No gas has the spacing of the minima, so there are no levels to read
    // an energy of.
    NoGas,
    // E_a lies off the gas's levels, from a tenth below its lowest to a
    // tenth above its highest, by more than its uncertainty.
    OutOfReach,
    // lambda / L lies below zero by more than its uncertainty: the spacings
    // shrink with their order, where a path cannot be negative.
    NegativePath,
};

struct Implausible {
    Doubt doubt = Doubt::Numbering;
    ExcitationFit fit;             // what the minima gave all the same
    int firstOrder = 0;            // the lowest minimum's number
    int lastOrder = 0;             // and the highest's
    std::optional<gases::Gas> gas; // the gas the spacing fits
    double lowestReach = 0;        // the reach of the gas's levels, eV
    double highestReach = 0;
};

// The excitation energy of minima judged by what a tube can show, given the
// gas their spacing fits (GasReading::gas): the fit where it holds, else
// why not. None where the minima give no fit at all (FitExcitation).
using ExcitationVerdict = std::variant<ExcitationFit, Implausible>;
std::optional<ExcitationVerdict> JudgeExcitation(std::span<const Minimum> minima, std::optional<gases::Gas> gas);

} // namespace analysis
