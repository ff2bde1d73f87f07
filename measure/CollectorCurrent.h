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

// The collector current of a cathode emitting `perSecond` electrons, where a
// run saw `collected` of `emitted` of them reach the collector: e perSecond
// N / M, with the counting uncertainty e perSecond sqrt(N) / M (no arrival
// still leaves that of one electron). None emitted counts as one.
Current CollectorCurrentOfShare(int64_t collected, int64_t emitted, double perSecond);

} // namespace measure
