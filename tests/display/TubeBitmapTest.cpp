/*
 * Tests the tube raster over longer sequences: resetting it, the NotXor selection, and thousands
 * of overlapping toggles. The random test draws one set of toggles in two orders and expects equal
 * rasters, then applies the set again in a third order and expects the plain picture. That holds
 * only if each toggle is its own inverse and is clipped the same way every time.
 */
#include "SyntheticTube.h"

#include "display/TubeBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using display::TubeBitmap;

TEST(TubeBitmap, StartsAsThePictureAndResetBringsItBack)
{
    const std::vector<uint32_t> picture = SyntheticTube();
    TubeBitmap bitmap(picture);
    EXPECT_TRUE(RasterIs(bitmap, picture));

    // Dirties an odd pixel, a corner, the interior and a flash cut by the edge, so that the reset
    // has each to restore.
    bitmap.SelectNotXor();
    bitmap.ToggleMark(OddCol, OddRow);
    bitmap.ToggleMark(0, 0);
    bitmap.ToggleFlash(400, 100, 402, 102);
    bitmap.ToggleFlash(823, 225, 825, 227);
    bitmap.ResetTubeRaster();
    EXPECT_TRUE(RasterIs(bitmap, picture));
}

TEST(TubeBitmap, NotXorStaysSelectedOnceSelected)
{
    TubeBitmap bitmap(SyntheticTube());
    EXPECT_FALSE(bitmap.NotXorSelected());
    bitmap.SelectNotXor();
    EXPECT_TRUE(bitmap.NotXorSelected());
    // The reset restores pixels only; the selection must survive it.
    bitmap.ResetTubeRaster();
    EXPECT_TRUE(bitmap.NotXorSelected());
}

struct RandomToggle {
    bool flash;
    int32_t col;
    int32_t row;

    void ApplyTo(TubeBitmap& bitmap) const
    {
        if (flash)
            bitmap.ToggleFlash(col, row, col + 2, row + 2);
        else
            bitmap.ToggleMark(col, row);
    }
};

// Marks and flashes crowded into a small area, so that footprints overlap a
// lot, and some of them across the raster's edges.
std::vector<RandomToggle> CrowdedToggles(std::mt19937& random)
{
    std::uniform_int_distribution<int32_t> kind(0, 9);
    std::uniform_int_distribution<int32_t> col(-8, 40);
    std::uniform_int_distribution<int32_t> row(-14, 30);
    std::vector<RandomToggle> toggles(3000);
    for (RandomToggle& t : toggles) {
        t.flash = kind(random) == 0;
        t.col = col(random);
        t.row = row(random);
        // A fresh draw, so the place does not depend on the kind. Columns then run from
        // RasterWidth - 38 to RasterWidth + 10, across the right edge.
        if (kind(random) < 5) { // and as many near the bottom-right corner
            t.col += display::RasterWidth - 30;
            t.row += display::RasterHeight - 15;
        }
    }
    return toggles;
}

TEST(TubeBitmap, TogglesCommuteAndUndoInAnyOrder)
{
    const std::vector<uint32_t> picture = SyntheticTube();
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20240611);
    const std::vector<RandomToggle> toggles = CrowdedToggles(random);
    std::vector<RandomToggle> shuffled = toggles;
    std::shuffle(shuffled.begin(), shuffled.end(), random);

    TubeBitmap inOrder(picture);
    TubeBitmap reordered(picture);
    for (const RandomToggle& t : toggles)
        t.ApplyTo(inOrder);
    for (const RandomToggle& t : shuffled)
        t.ApplyTo(reordered);

    // A copy, since inOrder is toggled further below.
    const std::vector<uint32_t> drawn(inOrder.Pixels(),
                                      inOrder.Pixels() + display::RasterWidth * display::RasterHeight);
    // Without this, toggles that drew nothing would pass both comparisons.
    ASSERT_FALSE(RasterIs(inOrder, picture)) << "the toggles should leave something drawn";
    EXPECT_TRUE(RasterIs(reordered, drawn));

    // Taking every toggle back, in yet another order, leaves the plain picture.
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (const RandomToggle& t : shuffled)
        t.ApplyTo(inOrder);
    EXPECT_TRUE(RasterIs(inOrder, picture));
}

} // namespace
