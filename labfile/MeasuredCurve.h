#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace labfile {

// A sweep of a measured table made ready to be shown: its points in volts
// and in the current column's unit, signed as chosen.
struct MeasuredCurve {
    std::vector<double> volts;
    std::vector<double> current;
    std::optional<double> retarding; // where the table has a column of it
    size_t sweep = 0;                // 0-based among the table's sweeps
};

} // namespace labfile
