#pragma once

#include <cstdint>
#include <vector>

namespace jpegtest {

// Four flat quadrants, so that orientation and channel order show after
// decoding: red top left, green top right, blue bottom left, white bottom right.
struct Rgb {
    uint8_t r, g, b;
};
inline constexpr Rgb TopLeft{255, 0, 0};
inline constexpr Rgb TopRight{0, 255, 0};
inline constexpr Rgb BottomLeft{0, 0, 255};
inline constexpr Rgb BottomRight{255, 255, 255};

// A baseline (or progressive) JPEG of the quadrant pattern, made with
// libjpeg's own compressor so that the tests need no file.
std::vector<uint8_t> EncodeQuadrants(int32_t width, int32_t height, bool progressive = false);

} // namespace jpegtest
