#pragma once

#include "Fault.h"
#include "OptionTable.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace cli {

// What the arguments said of each of our options, before any value is read.
// A flag that is present holds an empty text.
using Given = std::array<std::optional<std::string_view>, OwnOptionCount>;

// What the arguments ask for: the first option that names a mode (--curve,
// --analyze) decides; without one, the first of our options that belongs to
// one mode only; without either, the window.
Mode ModeOf(std::span<const std::string_view> args);

// Reads the arguments as options of `mode`, in their order, into `given`:
// the first unknown or stray argument, option of another mode, missing or
// unwanted value or repeated option is the fault.
Fault Collect(std::span<const std::string_view> args, Mode mode, Given& given);

// One of the mode's options without the option that names the mode.
Fault RequireModeNamed(const Given& given, Mode mode);

} // namespace cli
