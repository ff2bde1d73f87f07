#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// A fault found in the arguments, one line without the program's name; empty
// when all is well.
using Fault = std::optional<std::string>;

// "--from: '4,5' is not a number": the option, what was typed, what is wrong.
std::string Complaint(std::string_view option, std::string_view text, std::string_view what);

} // namespace cli
