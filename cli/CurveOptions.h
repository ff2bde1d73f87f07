#pragma once

#include "measure/Sweep.h"

#include <cstdint>

namespace cli {

// kolvane --curve: the sweep to run. Voltages are slider positions, in
// tenths of a volt.
struct CurveOptions {
    measure::SweepPlan plan; // the window's sweep unless told otherwise
    int32_t threads = 0;     // 0: one per core
    bool coarse = false;     // stop after the coarse pass
};

} // namespace cli
