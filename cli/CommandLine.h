#pragma once

#include "AnalyzeOptions.h"
#include "CurveOptions.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

struct StartWindow {}; // only Qt's options, if any: the window starts and Qt reads them
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message; // one line, without the program's name
};

using Command = std::variant<StartWindow, ShowHelp, ShowVersion, CurveOptions, AnalyzeOptions, UsageError>;

// Decides what the program does from its arguments (without the program's
// name). Never touches Qt, the locale or the streams.
Command ParseCommandLine(std::span<const std::string_view> args);

// The usage text for --help and after an error, ending in a newline.
std::string_view Usage();

} // namespace cli
