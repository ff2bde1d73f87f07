/*
 * Writes control bytes as hex escapes, a newline as \x0a, and keeps other bytes, UTF-8 included.
 */
#include "QuotedArgument.h"

namespace cli {

std::string Quote(std::string_view text)
{
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

} // namespace cli
