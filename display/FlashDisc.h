#pragma once

#include <array>
#include <cstdint>

namespace display {

// The flash disc, the pixels (x, y) with (x - left - 0.5)^2 + (y - top - 0.5)^2 < 16,
// as one span of columns (relative to left) per row from top - 3 to top + 4.
struct Span {
    int32_t first;
    int32_t last;
};
inline constexpr int32_t FlashFirstRow = -3;
inline constexpr std::array<Span, 8> FlashSpans{{
    {-1, 2},
    {-2, 3},
    {-3, 4},
    {-3, 4},
    {-3, 4},
    {-3, 4},
    {-2, 3},
    {-1, 2},
}};

} // namespace display
