#pragma once

#include "sim/TubeMarks.h"

#include <cstdint>
#include <span>
#include <vector>

namespace display {

inline constexpr int32_t RasterWidth = 825;
inline constexpr int32_t RasterHeight = 227;

// The off-screen raster of the tube: 825 x 227 pixels, each 0xFFRRGGBB in one
// 32-bit word, rows top to bottom with no padding (the layout of a 32-bit RGB
// image in the window toolkit, so the window shows it without conversion).
class TubeBitmap final : public sim::TubeMarks {
public:
    // tubePicture: the tube picture in the same layout, RasterWidth * RasterHeight pixels.
    explicit TubeBitmap(std::span<const uint32_t> tubePicture);

    // The raster becomes a fresh copy of the tube picture.
    void ResetTubeRaster();

    void SelectNotXor() override;
    void ToggleMark(int32_t col, int32_t row) override;
    void ToggleFlash(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t Pixel(int32_t col, int32_t row) const { return pixels_[row * RasterWidth + col]; }

private:
    std::vector<uint32_t> picture_;
    std::vector<uint32_t> pixels_;
};

} // namespace display
