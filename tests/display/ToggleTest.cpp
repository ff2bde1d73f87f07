/*
 * Checks that toggling marks and flashes on the tube raster changes exactly the expected pixels.
 * Each case pairs a list of toggles with a map of the pixels that should then differ from the
 * synthetic picture. The helpers build those maps from plain geometry, without asking the bitmap.
 * The test lays the map over a copy of the picture and compares the whole raster, so a stray pixel
 * fails as surely as a missing one.
 */
#include "SyntheticTube.h"

#include "display/TubeBitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace {

using display::TubeBitmap;

// A mark inverts all three channels: 255 - 220 = 35, 255 - 234 = 21, 255 - 250 = 5. A flash
// inverts red and green but keeps blue, so where both lie only blue stays inverted.
constexpr uint32_t MarkOnBackground = Rgb(35, 21, 5);
constexpr uint32_t FlashOnBackground = Rgb(35, 21, 250);
constexpr uint32_t BothOnBackground = Rgb(220, 234, 5);

struct Toggle {
    enum Kind { Mark, Flash } kind;
    int32_t col; // a flash's box is (col, row, col + 2, row + 2)
    int32_t row;

    void ApplyTo(TubeBitmap& bitmap) const
    {
        if (kind == Mark)
            bitmap.ToggleMark(col, row);
        else
            bitmap.ToggleFlash(col, row, col + 2, row + 2);
    }
};

Toggle Mark(int32_t col, int32_t row)
{
    return {Toggle::Mark, col, row};
}
Toggle Flash(int32_t left, int32_t top)
{
    return {Toggle::Flash, left, top};
}

// Expected pixels that differ from the picture, by (col, row).
using Changes = std::map<std::pair<int32_t, int32_t>, uint32_t>;

bool OnRaster(int32_t col, int32_t row)
{
    return col >= 0 && col < display::RasterWidth && row >= 0 && row < display::RasterHeight;
}

// The flash footprint written as the disc it is, independent of the row spans
// that the raster uses.
std::vector<std::pair<int32_t, int32_t>> Disc(int32_t left, int32_t top)
{
    std::vector<std::pair<int32_t, int32_t>> pixels;
    // The box reaches 6 pixels out, past the radius of 4, so the distance test alone shapes the
    // disc.
    for (int32_t y = top - 6; y <= top + 6; ++y)
        for (int32_t x = left - 6; x <= left + 6; ++x) {
            // The centre lies between four pixels, at (left + 0.5, top + 0.5). In the row at dy =
            // 0.5, dx = 3.5 gives 12.5 and is in, while dx = 4.5 gives 20.5 and is out, which
            // makes 8 pixels. Going outward the rows hold 8, 8, 6 and 4, above and below alike: 52
            // in all.
            double dx = x - left - 0.5;
            double dy = y - top - 0.5;
            if (dx * dx + dy * dy < 16 && OnRaster(x, y))
                pixels.emplace_back(x, y);
        }
    return pixels;
}

Changes Paint(const std::vector<std::pair<int32_t, int32_t>>& pixels, uint32_t colour)
{
    Changes changes;
    for (const auto& p : pixels)
        changes[p] = colour;
    return changes;
}

// Unlike Disc this does not clip, so the marks across an edge spell out their one visible pixel by
// hand. A key off the raster would land on a wrong pixel, or outside the picture, when the test
// applies it.
Changes Square(int32_t col, int32_t row, uint32_t colour)
{
    return Paint({{col, row}, {col + 1, row}, {col, row + 1}, {col + 1, row + 1}}, colour);
}

// Pixels in exactly one of the two discs.
Changes DiscsApart(int32_t leftA, int32_t topA, int32_t leftB, int32_t topB)
{
    Changes changes = Paint(Disc(leftA, topA), FlashOnBackground);
    // Where the discs overlap the second flash cancels the first, so the pixel is erased; where
    // erase finds nothing, only the second disc covers it and it is added. One column apart, each
    // of the 8 rows differs at its two ends: 16 pixels.
    for (const auto& p : Disc(leftB, topB))
        if (!changes.erase(p))
            changes[p] = FlashOnBackground;
    return changes;
}

Changes FlashWithMark(int32_t left, int32_t top, int32_t col, int32_t row)
{
    Changes changes = Paint(Disc(left, top), FlashOnBackground);
    // Overwrites the disc's entries, which is right only while the whole square lies inside the
    // disc; the count then stays 52.
    for (const auto& [p, colour] : Square(col, row, BothOnBackground))
        changes[p] = colour;
    return changes;
}

struct ToggleCase {
    const char* name;
    std::vector<Toggle> toggles; // applied in this order
    Changes changed;             // every other pixel keeps the picture's value
    size_t changedCount;         // stated separately, as a check on the expectation
};

// Flashes start at Max - 2 at the most, because ApplyTo adds 2 and would overflow beyond that.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

TEST(Toggles, ChangeExactlyTheirFootprint)
{
    const std::vector<ToggleCase> cases = {
        {"mark once", {Mark(100, 50)}, Square(100, 50, MarkOnBackground), 4},
        {"mark twice restores", {Mark(100, 50), Mark(100, 50)}, {}, 0},
        {"mark at the last pixel", {Mark(824, 226)}, {{{824, 226}, MarkOnBackground}}, 1},
        {"mark above-left of the first pixel", {Mark(-1, -1)}, {{{0, 0}, MarkOnBackground}}, 1},
        {"mark right of the raster", {Mark(825, 100)}, {}, 0},
        {"mark well above the raster", {Mark(38, -13)}, {}, 0},
        {"mark at the rest row", {Mark(38, -12)}, {}, 0},
        {"mark left of the raster", {Mark(-2, 100)}, {}, 0},
        {"mark below the raster", {Mark(100, 227)}, {}, 0},
        {"mark at the far ends of the range", {Mark(Max, Max), Mark(Min, Min), Mark(Max, 0)}, {}, 0},
        {"mark on other colours",
         {Mark(OddCol, OddRow)},
         {{{OddCol, OddRow}, Rgb(243, 55, 178)},
          {{OddCol + 1, OddRow}, MarkOnBackground},
          {{OddCol, OddRow + 1}, MarkOnBackground},
          {{OddCol + 1, OddRow + 1}, Rgb(0, 255, 127)}},
         4},
        // Columns 97 .. 104 and rows 97 .. 104; (96, 100) and (97, 97) stay.
        {"flash once", {Flash(100, 100)}, Paint(Disc(100, 100), FlashOnBackground), 52},
        {"flash twice restores", {Flash(100, 100), Flash(100, 100)}, {}, 0},
        {"flash then one column left", {Flash(100, 100), Flash(99, 100)}, DiscsApart(100, 100, 99, 100), 16},
        {"flash in the top-left corner", {Flash(0, 0)}, Paint(Disc(0, 0), FlashOnBackground), 22},
        {"flash in the bottom-right corner", {Flash(823, 225)}, Paint(Disc(823, 225), FlashOnBackground), 22},
        {"flash off the raster", {Flash(-5, 100), Flash(400, -5), Flash(829, 100), Flash(400, 231)}, {}, 0},
        {"flash at the far ends of the range", {Flash(Max - 2, Max - 2), Flash(Min, Min)}, {}, 0},
        {"flash on other colours",
         {Flash(OddCol, OddRow)},
         [] {
             Changes c = Paint(Disc(OddCol, OddRow), FlashOnBackground);
             // Both odd pixels lie inside the disc, so these replace entries and add none. Blue
             // keeps its value: (12, 200, 77) becomes (243, 55, 77).
             c[{OddCol, OddRow}] = Rgb(243, 55, 77);
             c[{OddCol + 1, OddRow + 1}] = Rgb(0, 255, 128);
             return c;
         }(),
         52},
        {"mark inside a flash", {Flash(100, 100), Mark(100, 100)}, FlashWithMark(100, 100, 100, 100), 52},
        {"mark taken back inside a flash",
         {Flash(100, 100), Mark(100, 100), Mark(100, 100)},
         Paint(Disc(100, 100), FlashOnBackground),
         52},
        {"mark and flash taken back", {Flash(100, 100), Mark(100, 100), Mark(100, 100), Flash(100, 100)}, {}, 0},
        {"flash taken back under a mark",
         {Flash(100, 100), Mark(101, 101), Flash(100, 100)},
         Square(101, 101, MarkOnBackground),
         4},
    };

    const std::vector<uint32_t> picture = SyntheticTube();
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TubeBitmap bitmap(picture);
        for (const Toggle& t : c.toggles)
            t.ApplyTo(bitmap);

        // Catches a helper that builds too few or too many pixels, before its map is used to judge
        // the raster.
        ASSERT_EQ(c.changed.size(), c.changedCount);
        std::vector<uint32_t> want = picture;
        for (const auto& [p, colour] : c.changed)
            want[p.second * display::RasterWidth + p.first] = colour;
        EXPECT_TRUE(RasterIs(bitmap, want));
    }
}

} // namespace
