#pragma once

#include "CurveSet.h"
#include "ResultsCsv.h"

#include <optional>

namespace measure {

// The gas a measured curve's spacing fits, a heated gas only where its file
// says an oven; none before its minima are found.
std::optional<gases::Gas> GasOf(const CurveSet::Measured& curve);

// A measured curve's results for the report: its file, how it was read, its
// minima and the gas; every front end writes them alike. Its minima must be found.
Results ResultsOf(const CurveSet::Measured& curve);

} // namespace measure
