#pragma once

#include "CurvePoint.h"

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
// fall number, with its standard error. Needs three falls or more.
struct Spacing {
    double volts = 0;
    double uncertainty = 0;
};
std::optional<Spacing> FitSpacing(std::span<const double> falls);

// "ΔU = 4,9 V ± 0,1 V" (UTF-8), as written on the board: the spacing to a
// tenth of a volt, its uncertainty to one significant digit and at least
// 0.1 V, with the given decimal separator.
std::string SpacingText(const Spacing& spacing, char decimalSeparator);

} // namespace measure
