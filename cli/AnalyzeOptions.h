#pragma once

#include "figure/Figure.h"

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
    std::string results; // where the results go as CSV, empty for nowhere
    std::string plot;    // where the figure goes, .svg, .png or .pdf; empty for nowhere
    figure::Size size = figure::Landscape;
};

} // namespace cli
