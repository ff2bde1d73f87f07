#pragma once

#include <string>
#include <string_view>

namespace cli {

// Quotes a text from the command line, with control characters written out,
// so that an error message stays on one line whatever was typed.
std::string Quote(std::string_view text);

} // namespace cli
