#pragma once

#include "CurveSet.h"
#include "ResultsCsv.h"

#include "analysis/GasMatch.h"
#include "analysis/Plausibility.h"

#include <optional>
#include <span>

namespace measure {

// How a measured curve's minima are judged, one rule for the panel, the
// results file and `kolvane --analyze`: the gas their spacing fits at the
// factor the voltage column was read with (of a file that says its oven, a
// heated gas only), or the factor that would make it fit one; and E_a with
// λ/L judged against that gas's levels.
struct Evaluation {
    std::optional<analysis::Spacing> spacing;           // none for fewer than two minima
    analysis::GasReading gas;                           // read off the spacing
    std::optional<analysis::ExcitationVerdict> verdict; // none where the minima give no fit
};
Evaluation Evaluate(std::span<const analysis::Minimum> minima, double voltageFactor, bool heated);

// The gas a measured curve's spacing fits (Evaluate); none before its minima are found.
std::optional<gases::Gas> GasOf(const CurveSet::Measured& curve);

// A measured curve's results for the report: its file, how it was read, its
// minima and the gas; every front end writes them alike. Its minima must be found.
Results ResultsOf(const CurveSet::Measured& curve);

} // namespace measure
