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
//
// Marks and flashes are drawn in the NOT-XOR mix: each covered pixel becomes
// old XOR (255 - pen) per channel. A mark's black pen inverts all three
// channels, a flash's blue pen inverts red and green only. So a toggle done
// twice restores the pixels, and toggles commute.
class TubeBitmap final : public sim::TubeMarks {
public:
    // tubePicture: the tube picture in the same layout, RasterWidth * RasterHeight pixels.
    explicit TubeBitmap(std::span<const uint32_t> tubePicture);

    // The raster becomes a fresh copy of the tube picture.
    void ResetTubeRaster();

    // Records the NOT-XOR pen mode. The toggles always mix that way: the frame
    // step selects it before the first toggle of every frame, and nothing sets
    // another mode.
    void SelectNotXor() override;
    // The 2 x 2 mark with its top-left pixel at (col, row).
    void ToggleMark(int32_t col, int32_t row) override;
    // The flash disc of radius 4 around the point where the four pixels of the
    // 2 x 2 box meet. Callers always pass a 2 x 2 box, so the disc is built
    // from left and top alone.
    void ToggleFlash(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

    // False until the first SelectNotXor; nothing clears it again.
    bool NotXorSelected() const { return notXorSelected_; }

    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t Pixel(int32_t col, int32_t row) const { return pixels_[row * RasterWidth + col]; }

private:
    // XORs mask into columns first .. last of one row, clipped to the raster.
    void ToggleSpan(int64_t row, int64_t first, int64_t last, uint32_t mask);

    std::vector<uint32_t> picture_;
    std::vector<uint32_t> pixels_;
    bool notXorSelected_ = false;
};

} // namespace display
