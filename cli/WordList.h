#pragma once

#include <span>
#include <string>

namespace cli {

// Words joined as a sentence offers a choice of them: "a", "a or b",
// "a, b or c".
std::string OneOf(std::span<const std::string> words);

} // namespace cli
