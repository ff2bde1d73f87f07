#include "TubeBitmap.h"

#include "FlashDisc.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace display {

namespace {

// old XOR (255 - pen) in each colour channel; alpha stays 0xFF.
constexpr uint32_t MarkMask = 0x00FFFFFFu;  // black pen
constexpr uint32_t FlashMask = 0x00FFFF00u; // blue pen: blue is kept

} // namespace

TubeBitmap::TubeBitmap(std::span<const uint32_t> tubePicture)
    : picture_(tubePicture.begin(), tubePicture.end()), pixels_(picture_)
{
    assert(picture_.size() == size_t{RasterWidth} * RasterHeight);
}

void TubeBitmap::ResetTubeRaster()
{
    std::copy(picture_.begin(), picture_.end(), pixels_.begin());
}

void TubeBitmap::SelectNotXor()
{
    notXorSelected_ = true;
}

// Coordinates can lie anywhere in the 32-bit range, so the footprint's edges
// are worked out in 64 bits before clipping.
void TubeBitmap::ToggleSpan(int64_t row, int64_t first, int64_t last, uint32_t mask)
{
    if (row < 0 || row >= RasterHeight)
        return;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, RasterWidth - 1);
    uint32_t* line = pixels_.data() + row * RasterWidth;
    for (int64_t c = first; c <= last; ++c)
        line[c] ^= mask;
}

void TubeBitmap::ToggleMark(int32_t col, int32_t row)
{
    ToggleSpan(row, col, int64_t{col} + 1, MarkMask);
    ToggleSpan(int64_t{row} + 1, col, int64_t{col} + 1, MarkMask);
}

void TubeBitmap::ToggleFlash(int32_t left, int32_t top, int32_t, int32_t)
{
    int64_t row = int64_t{top} + FlashFirstRow;
    for (const Span& span : FlashSpans) {
        ToggleSpan(row, int64_t{left} + span.first, int64_t{left} + span.last, FlashMask);
        ++row;
    }
}

} // namespace display
