#pragma once

#include "sim/TubeSettings.h"

#include <cstdint>
#include <vector>

namespace measure {

// One point of a current–voltage curve, simulated or measured, at its pair of
// voltages.
struct CurvePoint {
    double voltage = 0;       // accelerating voltage, V
    double current = 0;       // collector current, pA
    double uncertainty = 0;   // standard uncertainty of the current, pA; 0 where a file gives none
    int64_t collector = -1;   // collector electrons counted; -1 where unknown
    double seconds = 0;       // simulated time counted, s; 0 where unknown
    double retarding = 1.5;   // retarding voltage, V; the tube's standard 1.5 V where a file gives none
    sim::TubeSettings tube{}; // the model and, in the realistic one, the gas, oven and contact potential
};

using Curve = std::vector<CurvePoint>;

} // namespace measure
