/*
 * Checks how flashes are drawn into an RGBA overlay and how that overlay is composed over the
 * packed pixels of the raster. One helper finds a pixel's four bytes, the other counts fully
 * opaque pixels. The glow stays unlit throughout, so the opaque pixels counted come from flashes
 * alone.
 */
#include "SyntheticTube.h"

#include "display/TubeLayers.h"

#include <gtest/gtest.h>

#include <algorithm>

using display::RasterHeight;
using display::RasterWidth;

namespace {

constexpr gases::Rgb Orange{250, 90, 20};

const uint8_t* At(const std::vector<uint8_t>& rgba, int32_t col, int32_t row)
{
    return &rgba[(size_t(row) * RasterWidth + size_t(col)) * 4];
}

size_t Opaque(const std::vector<uint8_t>& rgba)
{
    size_t opaque = 0;
    // Alpha is the fourth byte of each pixel; a partly transparent one does not count.
    for (size_t i = 3; i < rgba.size(); i += 4)
        opaque += rgba[i] == 255;
    return opaque;
}

} // namespace

// A flash is the simplified flash's disc in the gas's colour, cut at the
// raster's edges; each drawing starts from a clear overlay.
TEST(TubeOverlay, DrawsTheFlashesAsDiscsCutAtTheEdges)
{
    const display::GlowLayer dark;
    display::TubeOverlay overlay;
    struct Row {
        const char* name;
        display::ExcitationFlashes::Flash flash;
        size_t pixels;
    };
    // The counts fit rows 4, 6, 8, 8, 8, 8, 6 and 4 wide, reaching three pixels up and left of the
    // flash's point but four down and right. So the top left corner keeps 5 + 5 + 5 + 4 + 3 = 22,
    // the bottom right 2 + 3 + 4 + 4 = 13.
    const Row rows[] = {
        {"inside", {10, 10, 0}, 52},
        {"top left corner", {0, 0, 0}, 22},
        {"bottom right corner", {RasterWidth - 1, RasterHeight - 1, 0}, 13},
        {"outside", {-10, 400, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        overlay.Draw(dark, {row.flash}, Orange);
        EXPECT_EQ(Opaque(overlay.Pixels()), row.pixels);
    }
    overlay.Draw(dark, {{10, 10, 0}}, Orange);
    EXPECT_TRUE(std::equal(At(overlay.Pixels(), 10, 10), At(overlay.Pixels(), 10, 10) + 4,
                           std::vector<uint8_t>{250, 90, 20, 255}.begin()));
    EXPECT_EQ(At(overlay.Pixels(), 10, 6)[3], 0) << "above the disc";
    overlay.Draw(dark, {}, Orange);
    EXPECT_EQ(Opaque(overlay.Pixels()), 0u);
}

// The raster alone comes out as it is, red first; a glow that is not lit
// covers nothing.
TEST(TubeOverlay, ComposesTheRasterAloneRedFirst)
{
    const display::TubeBitmap raster(SyntheticTube());
    std::vector<uint8_t> bare(display::RgbaBytes);
    display::ComposeTube(bare, raster, {});
    EXPECT_EQ(std::vector<uint8_t>(At(bare, 0, 0), At(bare, 0, 0) + 4), (std::vector<uint8_t>{220, 234, 250, 255}));
    // Three unequal channels, so any swap of them shows.
    EXPECT_EQ(std::vector<uint8_t>(At(bare, OddCol, OddRow), At(bare, OddCol, OddRow) + 4),
              (std::vector<uint8_t>{12, 200, 77, 255}));

    display::TubeOverlay overlay;
    overlay.Draw(display::GlowLayer{}, {}, Orange);
    std::vector<uint8_t> covered(display::RgbaBytes);
    display::ComposeTube(covered, raster, overlay.Pixels());
    EXPECT_EQ(covered, bare);
}
