/*
 * Emission grows as the three-halves power of the voltage, times an escaping share that falls as
 * the gas gets denser.
 */
#include "Emission.h"

#include "CollisionTable.h"

#include <cmath>

namespace sim {

namespace {
constexpr double SteadyAtVolts = 28;
} // namespace

double SpaceChargeEmissionPerSecond(double voltsAboveContact)
{
    // A negative base would make pow return NaN.
    if (voltsAboveContact <= 0)
        return 0;
    return SteadyEmissionPerSecond * std::pow(voltsAboveContact / SteadyAtVolts, 1.5);
}

double EscapingShare(const TubeSettings& tube, double voltsAboveContact)
{
    if (voltsAboveContact <= 0)
        return 0;
    const gases::GasRow& gas = gases::RowOf(tube.gas);
    // Where this ratio is 1, half escape.
    const double speedOverDrift = gas.backDiffusionVolts * DensityShare(gas, tube.temperatureC) / voltsAboveContact;
    return 1 / (1 + speedOverDrift);
}

double CathodeEmissionPerSecond(const TubeSettings& tube, double voltsAboveContact)
{
    if (voltsAboveContact <= 0)
        return 0;
    const gases::GasRow& gas = gases::RowOf(tube.gas);
    // Taken at the tuned density, so 28 V there gives SteadyEmissionPerSecond; a denser vapour
    // gives less.
    const double atSteady = 1 / (1 + gas.backDiffusionVolts / SteadyAtVolts);
    return SpaceChargeEmissionPerSecond(voltsAboveContact) * EscapingShare(tube, voltsAboveContact) / atSteady;
}

} // namespace sim
