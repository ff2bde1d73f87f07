/*
 * Reads a size by splitting the text at its first x or × and taking each side as a whole number
 * within the limits, both included.
 */
#include "Figure.h"

#include <charconv>

namespace figure {

namespace {

std::optional<int> ReadSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // Anything left over after the digits refuses the side, so "1600 " and the "10x5" of
    // "1600x10x5" both fail.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    if (side < SmallestSide || side > LargestSide)
        return std::nullopt;
    return side;
}

} // namespace

std::optional<Size> ReadSize(std::string_view text)
{
    for (const std::string_view by : {std::string_view("x"), std::string_view("\u00D7")}) {
        const size_t at = text.find(by);
        if (at == std::string_view::npos)
            continue;
        const auto width = ReadSide(text.substr(0, at));
        // Skips the sign's full length, as × takes two bytes in UTF-8.
        const auto height = ReadSide(text.substr(at + by.size()));
        if (!width || !height)
            return std::nullopt;
        return Size{*width, *height};
    }
    return std::nullopt;
}

} // namespace figure
