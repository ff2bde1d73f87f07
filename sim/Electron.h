#pragma once

#include "Precision.h"

namespace sim {

// The electron as both models have it: its mass, kg, and its charge, C. The
// frame step computes with them in extended precision; the realistic model,
// the measured current and the like take the doubles they round to.
inline constexpr Extended ElectronMass = ExtendedConstant(9.1e-31L, 0x3f9b, 0x93a7ebcf2f36efbdu);
inline constexpr Extended ElementaryCharge = ExtendedConstant(1.6e-19L, 0x3fc0, 0xbce5086492111aebu);

} // namespace sim
