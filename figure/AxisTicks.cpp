/*
 * Picks a step of 1, 2, 5 or 10 times a power of ten and widens the range to whole steps: 0 to 47
 * with 10 wanted gives a rough step of 4.7, a step of 5 and eleven ticks from 0 to 50.
 */
#include "AxisTicks.h"

#include <cmath>

namespace figure {

Ticks TicksFor(double low, double high, int wanted)
{
    if (!(high > low)) {
        // One value only: a unit around it, or above zero.
        const double around = low == 0 ? 1 : std::fabs(low) * 0.1;
        low -= around;
        high += around;
    }
    const double rough = (high - low) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough)
            break;
    }
    Ticks ticks;
    ticks.step = step;
    // The 1e-9 keeps rounding errors from adding a step where a bound already lies on one.
    ticks.low = std::floor(low / step + 1e-9) * step;
    ticks.high = std::ceil(high / step - 1e-9) * step;
    const int count = static_cast<int>(std::lround((ticks.high - ticks.low) / step));
    for (int k = 0; k <= count; ++k) {
        const double value = ticks.low + k * step;
        ticks.values.push_back(std::fabs(value) < step * 1e-9 ? 0.0 : value);
    }
    return ticks;
}

} // namespace figure
