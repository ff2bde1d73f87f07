/*
 * Checks the tube picture, whose pixel coordinates serve as raster coordinates. One test ties it
 * pixel by pixel to a cut-out of the apparatus picture, one samples named spots with exact
 * colours, and one makes sure that no wall colour appears beyond the first column. All of them
 * read the same decoded image from Tube, while the apparatus picture is loaded only for the
 * comparison.
 */
#include "Pictures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pictures;

namespace {

const QImage& Tube()
{
    // Decoded on the first call and kept for the rest of the run, so the tests share one image;
    // callers get a const reference and cannot change it for each other.
    static const QImage picture = Image(":/tube.bmp");
    return picture;
}

// One sample point; the name goes into the failure trace.
struct Spot {
    const char* name;
    int x, y;
    Rgb colour;
};

} // namespace

TEST(TubePicture, IsTheApparatusPictureCutAtTheTubeInterior)
{
    const QImage apparatus = Image(":/apparatus.bmp");
    const QImage& picture = Tube();
    // The size has to hold before the loops: the cut then covers columns 41 to 865 and rows 47 to
    // 273, which fit into the 920 x 441 apparatus picture.
    ASSERT_EQ(picture.size(), QSize(825, 227));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(At(picture, x, y), At(apparatus, x + 41, y + 47)) << "at (" << x << ", " << y << ")";
}

// What the electrons move over, in raster coordinates.
TEST(TubePicture, ShowsTheTubeInRasterCoordinates)
{
    // Spots sit on both sides of an edge where possible, so a shift by one pixel fails: the upper
    // heater wire ends at column 26 and column 27 is interior. The regular dashes are 9 rows long
    // and repeat every 15, so the twelfth covers rows 6 + 11 * 15 = 171 to 179. After it the
    // lengths change to 10, 8 and 7 rows, which is why those dashes are listed singly.
    const std::vector<Spot> spots{
        {"ground", 400, 100, Interior},
        {"left wall, top row", 0, 0, Frame},
        {"left wall", 0, 100, Frame},
        {"left wall, bottom row", 0, 226, Frame},
        {"upper opening above the wire", 0, 1, Ground},
        {"upper opening below the wire", 0, 6, Ground},
        {"lower opening above the wire", 0, 220, Ground},
        {"lower opening below the wire", 0, 225, Ground},
        {"upper heater wire in the wall", 0, 2, Wire},
        {"upper heater wire, end", 26, 5, Wire},
        {"past the upper heater wire", 27, 3, Interior},
        {"lower heater wire in the wall", 0, 224, Wire},
        {"lower heater wire, end", 24, 221, Wire},
        {"past the lower heater wire", 25, 222, Interior},
        {"upper lead", 23, 6, Red},
        {"upper lead, lower right", 26, 19, Red},
        {"lower lead", 21, 210, Red},
        {"lower lead, end", 24, 220, Red},
        {"0 cm line, top", 34, 0, CentimetreLine},
        {"0 cm line above the coil", 34, 20, CentimetreLine},
        {"0 cm line below the coil", 34, 210, CentimetreLine},
        {"1 cm line", 171, 0, CentimetreLine},
        {"2 cm line", 303, 113, CentimetreLine},
        {"3 cm line", 435, 226, CentimetreLine},
        {"4 cm line", 566, 50, CentimetreLine},
        {"5 cm line's end", 697, 0, HiddenLine},
        {"5 cm line's end, last row", 697, 5, HiddenLine},
        {"beside the 5 cm line's end", 698, 3, Interior},
        {"first dash", 697, 6, Red},
        {"first dash, last row", 700, 14, Red},
        {"first gap", 697, 15, Interior},
        {"second dash", 697, 21, Red},
        {"twelfth dash, last row", 697, 179, Red},
        {"long dash", 697, 186, Red},
        {"long dash, last row", 697, 195, Red},
        {"short dash", 697, 202, Red},
        {"short dash, last row", 697, 209, Red},
        {"last dash", 697, 216, Red},
        {"last dash, last row", 697, 222, Red},
        {"below the last dash", 697, 223, Interior},
        {"top of the grid wire", 697, 226, Red},
        {"left of the grid wire", 696, 226, Interior},
        {"right of the grid wire", 701, 226, Interior},
        {"right edge", 824, 100, Interior},
        {"right edge, top row", 824, 0, Interior},
        {"right edge, bottom row", 824, 226, Interior},
    };
    const QImage& picture = Tube();
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        // EXPECT rather than ASSERT, so one run reports every wrong spot.
        EXPECT_EQ(At(picture, spot.x, spot.y), spot.colour) << "at (" << spot.x << ", " << spot.y << ")";
    }
}

TEST(TubePicture, HoldsNothingOfTheCollectorPlate)
{
    // Column 0 is left out because the left wall there has the Frame colour itself; any such pixel
    // further right would be a remnant of another part.
    const QImage& picture = Tube();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 1; x < picture.width(); ++x)
            ASSERT_NE(At(picture, x, y), Frame) << "at (" << x << ", " << y << ")";
}
