#pragma once

#include "Precision.h"

namespace sim {

// The electron as both models have it: its mass, kg, and its charge, C. The
// frame step computes with them in extended precision; the realistic model,
// the measured current and the like take the doubles they round to.
inline constexpr Extended ElectronMass = 9.1e-31L;
inline constexpr Extended ElementaryCharge = 1.6e-19L;

} // namespace sim
