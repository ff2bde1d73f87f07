#pragma once

#include "ExcitationFlashes.h"
#include "GlowLayer.h"
#include "TubeBitmap.h"
#include "gases/GasTable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace display {

// The layers are RGBA8: red, green, blue and alpha, one byte each in that
// order, rows top to bottom with no padding, as a canvas's image data and the
// window toolkit's RGBA8888 images lay them out.
inline constexpr size_t RgbaBytes = size_t(RasterWidth) * RasterHeight * 4;

// What lies over the raster: the realistic model's glow and the last frame's
// flashes in the gas's colour, premultiplied, transparent elsewhere.
class TubeOverlay {
public:
    TubeOverlay() : pixels_(RgbaBytes, 0) {}

    // The glow as last aged, the flashes over it.
    void Draw(const GlowLayer& glow, const std::vector<ExcitationFlashes::Flash>& flashes, gases::Rgb colour);
    void Clear();

    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    void DrawGlow(const GlowLayer& glow, gases::Rgb colour);
    void DrawFlashes(const std::vector<ExcitationFlashes::Flash>& flashes, gases::Rgb colour);

    std::vector<uint8_t> pixels_;
};

// What the tube shows, opaque: the raster, and the overlay over it where one
// is given (empty: the raster alone). `rgba` holds RgbaBytes.
void ComposeTube(std::span<uint8_t> rgba, const TubeBitmap& raster, std::span<const uint8_t> overlay);

} // namespace display
