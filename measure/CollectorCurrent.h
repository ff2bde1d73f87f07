#pragma once

#include <cstdint>

namespace measure {

// The collector current of N electrons counted in a simulated time, in pA,
// with its counting (Poisson) uncertainty.
struct Current {
    double picoamperes = 0;
    double uncertainty = 0;
};

// I = e N / T and e sqrt(N) / T with e = 1.6e-19 C, the model's charge. No
// arrival still leaves the uncertainty of one electron. T must be positive.
Current CollectorCurrent(int64_t electrons, double seconds);

} // namespace measure
