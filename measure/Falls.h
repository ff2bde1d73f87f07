#pragma once

#include "CurvePoint.h"
#include "analysis/Minima.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace measure {

// The voltages where the current falls: each is where the current first
// drops below half of the largest value since the fall before, interpolated
// linearly between the two points around that crossing. A drop that does not
// stand three standard deviations out of the counting noise is no fall.
std::vector<double> FindFalls(std::span<const CurvePoint> curve);

// The spacing of the falls: the least-squares slope of fall voltage against
// fall number (1, 2, ...), with its standard error, fitted as a measured
// curve's minima are. Needs three falls or more.
std::optional<analysis::Spacing> SpacingOfFalls(std::span<const double> falls);

// "ΔU = 4,91 V ± 0,05 V" (UTF-8): the spacing with the digits its
// uncertainty warrants (RoundToUncertainty), with the given decimal separator.
std::string SpacingText(const analysis::Spacing& spacing, char decimalSeparator);

} // namespace measure
