#pragma once

#include <vector>

namespace figure {

// An axis' range widened to round steps (1, 2 or 5 times a power of ten),
// about `wanted` of them, and the values of its ticks.
struct Ticks {
    double low = 0;
    double high = 1;
    double step = 1;
    std::vector<double> values;
};
Ticks TicksFor(double low, double high, int wanted);

} // namespace figure
