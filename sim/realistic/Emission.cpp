#include "Emission.h"

#include <cmath>

namespace sim {

namespace {
constexpr double SteadyAtVolts = 28;
} // namespace

double SpaceChargeEmissionPerSecond(double voltsAboveContact)
{
    if (voltsAboveContact <= 0)
        return 0;
    return SteadyEmissionPerSecond * std::pow(voltsAboveContact / SteadyAtVolts, 1.5);
}

} // namespace sim
