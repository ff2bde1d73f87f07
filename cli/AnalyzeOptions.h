#pragma once

#include <optional>
#include <string>

namespace cli {

// kolvane --analyze: the measured file, and what the user says instead of
// the guess. Columns and the sweep count from 1, as the user sees them.
struct AnalyzeOptions {
    std::string file;
    std::optional<int> voltageColumn;
    std::optional<int> currentColumn;
    std::optional<double> voltageFactor;
    std::optional<int> sweep;
};

} // namespace cli
