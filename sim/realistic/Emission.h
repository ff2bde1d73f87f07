#pragma once

#include "sim/TubeSettings.h"

namespace sim {

// The steady emission of the cathode where nothing limits it: an electron
// every 2.4e-10 s, as the simplified model emits (0.6 of its 4e-10 s).
inline constexpr double SteadyEmissionPerSecond = 1 / 2.4e-10;

// The cathode's emission limited by its space charge: electrons per second
// growing as the voltage before it to the power 3/2 (Child 1911, Langmuir
// 1913), none at or below the contact potential. It gives the steady
// emission at 28 V above the contact potential, the top of mercury's sweep.
double SpaceChargeEmissionPerSecond(double voltsAboveContact);

// The share of the emitted electrons that escape diffusing back into the
// cathode, in its gas at its density (the gas row's back-diffusion volts).
double EscapingShare(const TubeSettings& tube, double voltsAboveContact);

// The electrons per second that leave the cathode for the gap: the space
// charge's emission times the escaping share, scaled so that the steady
// emission leaves at 28 V at the tuned density. The window's run emits
// them, and a measuring run's share of collected electrons is taken of them.
double CathodeEmissionPerSecond(const TubeSettings& tube, double voltsAboveContact);

} // namespace sim
