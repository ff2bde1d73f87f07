#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cli {

// What the arguments ask for: the window, a curve swept, a measured file
// analysed. Each option belongs to one or more of them.
enum class Mode : uint8_t { Window = 1, Curve = 2, Analyze = 4 };

using Modes = uint8_t; // a set of Mode bits
inline constexpr Modes EveryMode = 7;

constexpr bool Has(Modes modes, Mode mode)
{
    return (modes & static_cast<uint8_t>(mode)) != 0;
}

// How an option takes its value.
enum class Argument : uint8_t {
    None,  // a flag
    Value, // after '=' or as the next argument
    File,  // a value that names a file
    Next,  // as the next argument only, as some of Qt's options
};

// Our own options, each with a slot for what the arguments say; Qt's options
// all share one id and keep nothing.
enum class OptionId : uint8_t {
    Curve,
    From,
    To,
    Step,
    Retarding,
    Model,
    Gas,
    Temperature,
    Contact,
    Seed,
    Threads,
    Coarse,
    Analyze,
    VoltageColumn,
    CurrentColumn,
    VoltageFactor,
    Sweep,
    Results,
    Plot,
    Size,
    Help,
    Version,
    Qt
};
inline constexpr size_t OwnOptionCount = static_cast<size_t>(OptionId::Qt);

struct OptionRow {
    std::string_view name;  // ours as typed; Qt's take two dashes as well
    std::string_view alias; // a short form, or empty
    OptionId id;
    Argument argument;
    std::string_view placeholder; // the value in the usage, e.g. "V"
    Modes modes;
    bool namesMode;   // the option that asks for its mode: --curve, --analyze
    std::string help; // lines for the usage; empty for an option it leaves out
};

// Every option the program knows: ours in the order of the usage, then the
// ones QApplication and its X11 platform plugin take out of the arguments.
// Qt quietly ignores anything else, so everything else is refused before Qt
// sees it.
std::span<const OptionRow> OptionTable();

} // namespace cli
