#pragma once

#include "display/TubeBitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A stand-in for the tube picture, so that the tests do not depend on the
// real pictures: background everywhere but for two odd pixels.
inline constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | r << 16 | g << 8 | b;
}

inline constexpr uint32_t Background = Rgb(220, 234, 250);
inline constexpr int32_t OddCol = 300;
inline constexpr int32_t OddRow = 150;
inline constexpr uint32_t OddA = Rgb(12, 200, 77); // at (OddCol, OddRow)
inline constexpr uint32_t OddB = Rgb(255, 0, 128); // at (OddCol + 1, OddRow + 1)

inline std::vector<uint32_t> SyntheticTube()
{
    std::vector<uint32_t> picture(size_t{display::RasterWidth} * display::RasterHeight, Background);
    picture[OddRow * display::RasterWidth + OddCol] = OddA;
    picture[(OddRow + 1) * display::RasterWidth + OddCol + 1] = OddB;
    return picture;
}

// Compares the whole raster and names the first few pixels that differ.
inline ::testing::AssertionResult RasterIs(const display::TubeBitmap& bitmap, const std::vector<uint32_t>& want)
{
    int32_t differing = 0;
    std::string report;
    for (int32_t row = 0; row < display::RasterHeight; ++row)
        for (int32_t col = 0; col < display::RasterWidth; ++col) {
            uint32_t got = bitmap.Pixel(col, row);
            uint32_t expected = want[row * display::RasterWidth + col];
            if (got == expected)
                continue;
            if (++differing <= 8) {
                char line[80];
                std::snprintf(line, sizeof line, "\n  (%d, %d): %08X, want %08X", col, row, static_cast<unsigned>(got),
                              static_cast<unsigned>(expected));
                report += line;
            }
        }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ:" << report;
}
