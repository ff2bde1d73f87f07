#include "CollectorCurrent.h"

#include <algorithm>
#include <cmath>

namespace measure {

namespace {
constexpr double ElementaryCharge = 1.6e-19; // C
constexpr double PicoamperesPerAmpere = 1e12;
} // namespace

Current CollectorCurrent(int64_t electrons, double seconds)
{
    const double perElectron = ElementaryCharge * PicoamperesPerAmpere / seconds;
    const double n = static_cast<double>(electrons);
    return {perElectron * n, perElectron * std::sqrt(std::max(n, 1.0))};
}

} // namespace measure
