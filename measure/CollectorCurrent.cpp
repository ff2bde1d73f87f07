/*
 * Works out the current one counted electron stands for, then multiplies it by the count for the
 * value and by the count's square root for the uncertainty.
 */
#include "CollectorCurrent.h"

#include "sim/Electron.h"

#include <algorithm>
#include <cmath>

namespace measure {

namespace {
constexpr double PicoamperesPerAmpere = 1e12;
} // namespace

Current CollectorCurrent(int64_t electrons, double seconds)
{
    const double perElectron = static_cast<double>(sim::ElementaryCharge) * PicoamperesPerAmpere / seconds;
    const double n = static_cast<double>(electrons);
    // Relative to the current the uncertainty is 1 / sqrt(n), so 100 electrons give 10 %.
    return {perElectron * n, perElectron * std::sqrt(std::max(n, 1.0))};
}

Current CollectorCurrentOfShare(int64_t collected, int64_t emitted, double perSecond)
{
    const double perElectron = static_cast<double>(sim::ElementaryCharge) * PicoamperesPerAmpere * perSecond /
                               static_cast<double>(std::max<int64_t>(emitted, 1));
    const double n = static_cast<double>(collected);
    return {perElectron * n, perElectron * std::sqrt(std::max(n, 1.0))};
}

} // namespace measure
