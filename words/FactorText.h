#pragma once

#include "Words.h"

#include <string>
#include <string_view>
#include <variant>

namespace words {

// A voltage factor the user typed in place of those offered: a decimal
// with the locale's decimal mark, blanks around it allowed, in the range
// and to the decimals the desktop's box takes. Anything else is refused in
// the words' language, quoting what was typed.
std::variant<double, std::string> ReadTypedFactor(std::string_view text, const Words& words);

} // namespace words
