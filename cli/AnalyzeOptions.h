#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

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

// Whether the arguments ask for --analyze or one of its options.
bool AsksToAnalyze(std::span<const std::string_view> args);

// The options, or one line saying what is wrong, without the program's name.
std::variant<AnalyzeOptions, std::string> ParseAnalyze(std::span<const std::string_view> args);

} // namespace cli
