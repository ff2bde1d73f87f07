#include "TubeLayers.h"

#include "FlashDisc.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace display {

namespace {

// The glow's cells scaled up to the raster in the window toolkit's steps for
// smooth scaling, so that the window shows what it showed when the toolkit
// scaled them: 16.16 fixed point, a pixel's centre mapped back into the
// cells, the columns a fixed step on from the row's first, the weights in
// 256ths, the edges held.
constexpr double CellsPerPixel = 1.0 / GlowLayer::Cell;
constexpr int32_t HalfCell = 32768;

struct Sample {
    int32_t near;
    int32_t far;
    uint32_t weight; // of far, in 256ths
};

Sample SampleAt(int32_t fixed, int32_t cells)
{
    const int32_t first = fixed >> 16;
    return {std::clamp(first, 0, cells - 1), std::clamp(first + 1, 0, cells - 1), uint32_t(fixed & 0xffff) >> 8};
}

int32_t FixedAt(int32_t pixel)
{
    return static_cast<int32_t>((pixel + 0.5) * CellsPerPixel * 65536) - HalfCell;
}

uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight)
{
    return (a * (256 - weight) + b * weight) >> 8;
}

// One channel times alpha / 255, rounded as the toolkit's source-over does.
uint32_t ByteMul(uint32_t channel, uint32_t alpha)
{
    const uint32_t product = channel * alpha;
    return (product + (product >> 8) + 0x80) >> 8;
}

} // namespace

void TubeOverlay::Clear()
{
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
}

void TubeOverlay::Draw(const GlowLayer& glow, const std::vector<ExcitationFlashes::Flash>& flashes, gases::Rgb colour)
{
    Clear();
    DrawGlow(glow, colour);
    DrawFlashes(flashes, colour);
}

void TubeOverlay::DrawGlow(const GlowLayer& glow, gases::Rgb colour)
{
    if (!glow.Lit())
        return;
    // Against the brightest cell, so that the layers show at any rate of
    // excitation; a lone excitation glows faintly; the most covers three
    // quarters of what lies below.
    constexpr float Steady = 1.5f;
    constexpr float Most = 0.75f;
    const float full = 0.4f * std::max(glow.Brightest(), Steady);
    const std::vector<float>& cells = glow.Cells();
    std::vector<std::array<uint32_t, 4>> premultiplied(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const float alpha = std::min(Most, cells[i] / full);
        const auto a = static_cast<uint32_t>(alpha * 255);
        premultiplied[i] = {colour.red * a / 255, colour.green * a / 255, colour.blue * a / 255, a};
    }
    std::array<Sample, RasterWidth> columns{};
    const auto step = static_cast<int32_t>(CellsPerPixel * 65536);
    for (int32_t col = 0, fixed = FixedAt(0); col < RasterWidth; ++col, fixed += step)
        columns[size_t(col)] = SampleAt(fixed, GlowLayer::Columns);
    // Each row blends its two rows of cells first, then along the row; where
    // both cells a pixel lies between are dark it stays clear.
    std::array<std::array<uint32_t, 4>, GlowLayer::Columns> line{};
    for (int32_t row = 0; row < RasterHeight; ++row) {
        const Sample y = SampleAt(FixedAt(row), GlowLayer::Rows);
        const auto* upper = &premultiplied[size_t(y.near) * GlowLayer::Columns];
        const auto* lower = &premultiplied[size_t(y.far) * GlowLayer::Columns];
        for (size_t col = 0; col < line.size(); ++col)
            for (size_t c = 0; c < 4; ++c)
                line[col][c] = Blend(upper[col][c], lower[col][c], y.weight);
        uint8_t* out = &pixels_[size_t(row) * RasterWidth * 4];
        for (const Sample& x : columns) {
            const auto& left = line[size_t(x.near)];
            const auto& right = line[size_t(x.far)];
            if (left[3] != 0 || right[3] != 0)
                for (size_t c = 0; c < 4; ++c)
                    out[c] = static_cast<uint8_t>(Blend(left[c], right[c], x.weight));
            out += 4;
        }
    }
}

void TubeOverlay::DrawFlashes(const std::vector<ExcitationFlashes::Flash>& flashes, gases::Rgb colour)
{
    for (const ExcitationFlashes::Flash& flash : flashes) {
        int32_t row = flash.row + FlashFirstRow;
        for (const Span& span : FlashSpans) {
            if (row >= 0 && row < RasterHeight) {
                const int32_t first = std::max(0, flash.col + span.first);
                const int32_t last = std::min(RasterWidth - 1, flash.col + span.last);
                for (int32_t col = first; col <= last; ++col) {
                    uint8_t* pixel = &pixels_[(size_t(row) * RasterWidth + size_t(col)) * 4];
                    pixel[0] = colour.red;
                    pixel[1] = colour.green;
                    pixel[2] = colour.blue;
                    pixel[3] = 255;
                }
            }
            ++row;
        }
    }
}

void ComposeTube(std::span<uint8_t> rgba, const TubeBitmap& raster, std::span<const uint8_t> overlay)
{
    assert(rgba.size() == RgbaBytes && (overlay.empty() || overlay.size() == RgbaBytes));
    const uint32_t* pixels = raster.Pixels();
    for (size_t i = 0; i < size_t(RasterWidth) * RasterHeight; ++i) {
        const uint32_t pixel = pixels[i];
        uint32_t channels[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
        if (!overlay.empty()) {
            const uint8_t* over = &overlay[i * 4];
            const uint32_t rest = 255 - over[3];
            for (size_t c = 0; c < 3; ++c)
                channels[c] = over[c] + ByteMul(channels[c], rest);
        }
        uint8_t* out = &rgba[i * 4];
        out[0] = static_cast<uint8_t>(channels[0]);
        out[1] = static_cast<uint8_t>(channels[1]);
        out[2] = static_cast<uint8_t>(channels[2]);
        out[3] = 255;
    }
}

} // namespace display
