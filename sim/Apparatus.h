#pragma once

#include "Precision.h"

#include <cstdint>

namespace sim {

// The apparatus' two voltages are set in tenths of a volt: the accelerating
// voltage 0.0 .. 30.0 V, the retarding voltage 0.0 .. 3.0 V. Slider, knob,
// command line, sweeps and meter all count in these positions.
inline constexpr int32_t HighestVoltagePosition = 300;
inline constexpr int32_t HighestRetardingPosition = 30;

// The retarding voltage the tube always had before it could be set: 1.5 V.
inline constexpr int32_t StandardRetardingPosition = 15;

// Volts of a voltage setting's position, the accelerating and the retarding
// voltage alike.
constexpr Extended VoltsOfPosition(int32_t position)
{
    return static_cast<Extended>(position) / 10.0L;
}

// Lengths of the accelerating field (cathode to grid) and of the retarding
// field (grid to collector), m. Doubles, not extended: the step works with
// the doubles nearest 0.05 and 0.01.
inline constexpr double AcceleratingLength = 0.05;
inline constexpr double RetardingLength = 0.01;

} // namespace sim
