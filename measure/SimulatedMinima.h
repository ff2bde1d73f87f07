#pragma once

#include "CurvePoint.h"
#include "analysis/Minima.h"

#include <span>
#include <vector>

namespace measure {

// The minima of a simulated curve: those the measured curves' finder places
// (in a realistic curve, on its electrons counted per second), less
// the dips that do not stand out of the counting noise the points carry (a
// rise of three standard deviations on both sides, to the highest point
// before the neighbouring minimum), numbered anew from 1.
std::vector<analysis::Minimum> SimulatedMinima(std::span<const CurvePoint> curve);

} // namespace measure
