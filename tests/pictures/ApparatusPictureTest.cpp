/*
 * Holds the apparatus pictures to exact pixels, in the German and the English version, along with
 * the sheet of boxes for the retarding voltage. Pictures come from resources, are read pixel by
 * pixel through At, and are compared with named colours. Some tests sample single spots, others
 * scan whole areas so that stray pixels show up too, and the label tests first gather the
 * rectangle that the ink covers and then compare it with the expected box. The tests only read the
 * two shared pictures, so they can run in any order.
 */
#include "Pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

using namespace pictures;

namespace {

// The function-local static loads the picture on the first call and keeps it until the program
// ends, so the returned reference can be stored, as the label table further down does.
const QImage& Apparatus()
{
    static const QImage picture = Image(":/apparatus.bmp");
    return picture;
}

const QImage& EnglishApparatus()
{
    static const QImage picture = Image(":/en/apparatus.bmp");
    return picture;
}

// Where the supplies' names may lie: all that tells the languages apart.
const QRect AcceleratingNameRegion(QPoint(284, 325), QPoint(503, 382));
// A QRect made from two points includes both corners, so this one is 122 by 46 pixels. Its last
// row, 375, stops short of the battery outline at row 378, just as the accelerating region stops
// at row 382, above the terminals that begin at row 384. If a region grew past those rows, parts
// of the drawing would count as lettering.
const QRect RetardingNameRegion(QPoint(745, 330), QPoint(866, 375));

constexpr Rgb Black{0, 0, 0};
constexpr Rgb SupplyBox{174, 171, 175};
constexpr Rgb MinusGrey{70, 70, 70};
constexpr Rgb BatteryBlue{1, 128, 253};

// One pixel to probe, counted from the picture's top left corner; the name appears in the failure
// message.
struct Spot {
    const char* name;
    int x, y;
    Rgb colour;
};

// The coil is shaded, so no single colour identifies it; what counts is that red leads both other
// channels by more than 60. A dark {100, 30, 30} passes because 100 > 90, while {100, 40, 40}
// fails because 100 > 100 is false.
bool IsCoilRed(const Rgb& c)
{
    return c.r > c.g + 60 && c.r > c.b + 60;
}

} // namespace

TEST(ApparatusPicture, ElementsShowTheirColours)
{
    // Many spots come in pairs on either side of an edge, which fixes the edge to the pixel
    // without a scan. For the grid wire in the bottom wall, 741 is red, 742 is ground and 743 is
    // wall again, so the wire, its grey margin and the gap are all pinned. When an element moves,
    // both spots of its pair have to move with it.
    const std::vector<Spot> spots{
        {"ground below the tube", 500, 300, Ground},
        {"ground in the bottom-right corner", 919, 440, Ground},
        {"white top row", 400, 0, White},
        {"white top row, right end", 919, 0, White},
        {"white left column", 0, 440, White},
        {"top wall", 400, 41, Frame},
        {"top wall, inner row", 400, 46, Frame},
        {"bottom wall", 400, 274, Frame},
        {"bottom wall, outer row", 400, 279, Frame},
        {"left wall, outer column", 36, 100, Frame},
        {"left wall, inner column", 41, 100, Frame},
        {"right wall", 892, 150, Frame},
        {"right wall, outer column", 897, 150, Frame},
        {"frame corner", 897, 279, Frame},
        {"upper opening, top row", 41, 48, Ground},
        {"upper opening, bottom row", 36, 53, Ground},
        {"lower opening, top row", 38, 267, Ground},
        {"lower opening, bottom row", 41, 272, Ground},
        {"interior, top-left", 42, 47, Interior},
        {"interior, bottom-right", 891, 273, Interior},
        {"interior, middle", 500, 150, Interior},
        {"interior behind the plate", 885, 150, Interior},
        {"interior just before the plate", 866, 150, Interior},
        {"1 cm line, top", 212, 47, CentimetreLine},
        {"2 cm line", 344, 150, CentimetreLine},
        {"3 cm line, bottom", 476, 273, CentimetreLine},
        {"4 cm line", 607, 200, CentimetreLine},
        {"0 cm line above the coil", 75, 67, CentimetreLine},
        {"0 cm line below the coil", 75, 257, CentimetreLine},
        {"5 cm line above the grid", 738, 52, HiddenLine},
        {"beside the 5 cm line", 739, 50, Interior},
        {"6 cm line above the plate", 867, 49, HiddenLine},
        {"6 cm line below the plate", 867, 271, HiddenLine},
        {"6 cm line, last row", 867, 273, HiddenLine},
        {"tick 0 cm, top", 75, 28, White},
        {"tick 0 cm, bottom", 75, 40, White},
        {"beside the tick", 76, 34, Ground},
        {"above the tick", 75, 27, Ground},
        {"tick 6 cm", 867, 34, White},
        {"upper heater wire, left end", 10, 49, Wire},
        {"upper heater wire in the opening", 36, 50, Wire},
        {"upper heater wire meets the lead", 67, 52, Wire},
        {"lower heater wire in the opening", 41, 270, Wire},
        {"lower heater wire, right end", 65, 271, Wire},
        {"right of the lower heater wire", 66, 270, Interior},
        {"heater wire down the left", 11, 100, Wire},
        {"heater wire down the left, lower part", 11, 200, Wire},
        {"heater supply gap", 11, 159, Ground},
        {"upper terminal dot, left edge", 6, 146, Wire},
        {"upper terminal dot, right edge", 16, 146, Wire},
        {"upper terminal dot, bottom edge", 11, 150, Wire},
        {"lower terminal dot, top edge", 11, 168, Wire},
        {"outside the dot's corner", 6, 142, Ground},
        {"left of the dot", 5, 146, Ground},
        {"heater branch", 21, 330, Wire},
        {"upper lead", 64, 53, Red},
        {"upper lead, right column", 67, 60, Red},
        {"lower lead", 62, 257, Red},
        {"lower lead, end", 65, 267, Red},
        {"grid wire's top", 738, 273, Red},
        {"grid wire in the bottom wall", 741, 276, Red},
        {"grey left of the grid wire", 737, 276, Ground},
        {"grey right of the grid wire", 742, 279, Ground},
        {"wall left of that grey", 736, 276, Frame},
        {"wall right of that grey", 743, 276, Frame},
        {"grid wire below the tube", 740, 350, Red},
        {"collector plate, top-left", 867, 50, Frame},
        {"collector plate, bottom-right", 877, 270, Frame},
        {"collector wire's top", 871, 271, Wire},
        {"grey left of the collector wire", 870, 276, Ground},
        {"grey right of the collector wire", 875, 276, Ground},
        {"wall left of that grey", 869, 276, Frame},
        {"collector wire below the tube", 874, 300, Wire},
        {"accelerating box outline, top-left", 282, 323, Black},
        {"accelerating box outline, bottom-right", 505, 424, Black},
        {"accelerating box outline, top", 400, 323, Black},
        {"accelerating box fill", 290, 330, SupplyBox},
        {"accelerating box fill, lower right", 500, 420, SupplyBox},
        {"dark wire through the box's left edge", 282, 391, Wire},
        {"red wire through the box's right edge", 505, 391, Red},
        {"negative terminal, centre", 350, 391, Wire},
        {"negative terminal, left", 343, 391, Wire},
        {"negative terminal, bottom", 350, 398, Wire},
        {"below the negative terminal", 350, 399, SupplyBox},
        {"minus sign, left end", 344, 408, MinusGrey},
        {"minus sign, right end", 356, 409, MinusGrey},
        {"beside the minus sign", 343, 408, SupplyBox},
        {"positive terminal, centre", 432, 391, Red},
        {"positive terminal, right", 439, 391, Red},
        {"positive terminal, top", 432, 384, Red},
        {"above the positive terminal", 432, 383, SupplyBox},
        {"plus sign, bar left", 425, 408, Red},
        {"plus sign, bar right", 436, 409, Red},
        {"plus sign, stem top", 430, 403, Red},
        {"plus sign, stem bottom", 431, 414, Red},
        {"plus sign's empty corner", 425, 403, SupplyBox},
        {"dark wire from the heater", 100, 390, Wire},
        {"dark wire, bottom row", 100, 393, Wire},
        {"left of the heater branch", 19, 391, Ground},
        {"red wire", 600, 390, Red},
        {"above the red wire", 600, 389, Ground},
        {"below the red wire", 600, 394, Ground},
        {"retarding positive terminal", 780, 391, Red},
        {"retarding positive terminal, top", 780, 384, Red},
        {"retarding plus sign, bar", 775, 408, Red},
        {"retarding plus sign, stem", 781, 414, Red},
        {"battery outline, top-left", 794, 378, Black},
        {"battery outline, right side", 834, 402, Black},
        {"battery outline, left side", 794, 402, Black},
        {"battery fill", 795, 379, BatteryBlue},
        {"battery fill on the bottom row", 814, 402, BatteryBlue},
        {"below the battery", 814, 403, Ground},
        {"retarding negative terminal", 847, 391, Wire},
        {"retarding minus sign, left end", 843, 408, Black},
        {"retarding minus sign, right end", 855, 409, Black},
        {"beside the retarding minus sign", 842, 408, Ground},
        {"dark wire to the collector", 860, 391, Wire},
        {"dark wire meets the collector wire", 874, 390, Wire},
        {"right of the collector wire", 875, 391, Ground},
    };
    const QImage& picture = Apparatus();
    // The size must hold before any spot is read, since (919, 440) is the very last pixel of a 920
    // by 441 picture.
    ASSERT_EQ(picture.size(), QSize(920, 441));
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        // An expectation rather than an assertion, so one run reports every spot that is off.
        EXPECT_EQ(At(picture, spot.x, spot.y), spot.colour) << "at (" << spot.x << ", " << spot.y << ")";
    }
}

TEST(ApparatusPicture, GridDashesFollowTheirRows)
{
    // Collects the rows in which the grid wire is drawn. The regular dashes are nine rows long and
    // start every 15 rows, the first covering 53..61, the next 68..76 and the twelfth 218..226,
    // with six open rows between them.
    std::set<int> red;
    for (int top = 53; top <= 218; top += 15)
        for (int y = top; y <= top + 8; ++y)
            red.insert(y);
    // Towards the bottom the dashes no longer keep the period of 15, so their first and last rows
    // are listed, both inclusive. The final pair is a single row, 273, where the wire enters the
    // bottom wall.
    for (auto [from, to] : {std::pair{233, 242}, {249, 256}, {263, 269}, {273, 273}})
        for (int y = from; y <= to; ++y)
            red.insert(y);

    const QImage& picture = Apparatus();
    for (int y = 47; y <= 273; ++y) {
        for (int x = 738; x <= 741; ++x) {
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            Rgb expected = red.count(y) ? Red : Interior;
            // In rows 47..52, above the first dash, the 5 cm line shows in the wire's leftmost
            // column. Further down, the open rows of that column are plain interior, so the
            // exception must not reach past row 52.
            if (x == 738 && y <= 52)
                expected = HiddenLine;
            EXPECT_EQ(At(picture, x, y), expected);
        }
    }
}

TEST(ApparatusPicture, TubeWallsAreClosedSaveForOpeningsAndWireGaps)
{
    // Names the only places where the wall may be interrupted: two openings of six rows on the
    // left, and two gaps of six columns in the bottom wall. Each bottom gap holds a wire four
    // columns wide with one grey column on either side, for example 738..741 within 737..742.
    auto isGap = [](int x, int y) {
        const bool leftOpening = x <= 41 && ((y >= 48 && y <= 53) || (y >= 267 && y <= 272));
        const bool wireThroughBottom = y >= 274 && ((x >= 737 && x <= 742) || (x >= 870 && x <= 875));
        return leftOpening || wireThroughBottom;
    };
    const QImage& picture = Apparatus();
    for (int y = 41; y <= 279; ++y) {
        for (int x = 36; x <= 897; ++x) {
            // The wall is a ring six pixels thick: rows 41..46 and 274..279, columns 36..41 and
            // 892..897. The loops run over its outer rectangle, and this condition leaves out the
            // interior.
            const bool wall = y <= 46 || y >= 274 || x <= 41 || x >= 892;
            if (wall && !isGap(x, y)) {
                // Asserting stops at the first wrong pixel; a wall shifted by one row would
                // otherwise report hundreds of failures.
                ASSERT_EQ(At(picture, x, y), Frame) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(ApparatusPicture, CentimetreLinesCrossTheInteriorSaveBehindTheCoil)
{
    const QImage& picture = Apparatus();
    for (int y = 47; y <= 273; ++y) {
        for (int x : {212, 344, 476, 607})
            ASSERT_EQ(At(picture, x, y), CentimetreLine) << "at (" << x << ", " << y << ")";
        // The coil's box begins at row 67, but in column 75 the line is still visible in that row,
        // so the hidden stretch starts at 68. The other four lines have nothing in front of them
        // and must run through all rows from 47 to 273.
        const bool hidden = y >= 68 && y <= 256;
        if (hidden)
            EXPECT_NE(At(picture, 75, y), CentimetreLine) << "row " << y;
        else
            EXPECT_EQ(At(picture, 75, y), CentimetreLine) << "row " << y;
    }
}

// The coil keeps to its box and fills it, winds many times with the
// interior showing between its wires, and is lit from the upper left.
TEST(ApparatusPicture, CoilIsAShadedHelixInItsBox)
{
    const QImage& picture = Apparatus();
    // The coil's box is 23 columns by 190 rows. The upper lead overlaps it in row 67, and pixels
    // there count as coil when the extent is measured below.
    auto inCoil = [](int x, int y) { return x >= 60 && x <= 82 && y >= 67 && y <= 256; };
    auto inLead = [](int x, int y) {
        return (x >= 64 && x <= 67 && y >= 53 && y <= 67) || (x >= 62 && x <= 65 && y >= 257 && y <= 267);
    };
    // Starts as a null rectangle, which Qt's union ignores, so after the first red pixel it covers
    // just that pixel and then grows to the bounding box of the coil.
    QRect wire;
    for (int y = 47; y <= 273; ++y) {
        for (int x = 42; x <= 110; ++x) {
            const Rgb c = At(picture, x, y);
            // These three colours belong to the background, the 0 cm line and the heater wires.
            // Whatever else turns up between the left wall and column 110 has to be coil or lead,
            // which is how stray pixels beside the coil are caught.
            if (c == Interior || c == CentimetreLine || c == Wire)
                continue;
            ASSERT_TRUE(inCoil(x, y) || inLead(x, y)) << c << " at (" << x << ", " << y << ")";
            if (inCoil(x, y) && IsCoilRed(c))
                wire |= QRect(x, y, 1, 1);
        }
    }
    // Equality, not containment: the red must touch all four sides of the box and go no further.
    EXPECT_EQ(wire, QRect(QPoint(60, 67), QPoint(82, 256)));

    // Down the middle, the wire crosses at least once per turn, and the
    // interior shows between the crossings.
    int crossings = 0, open = 0;
    bool onWire = false;
    for (int y = 67; y <= 256; ++y) {
        const Rgb c = At(picture, 71, y);
        // Counts only the step from open to wire, so a crossing several rows thick counts once.
        // Rows reading red, red, interior, red give two crossings and one open row.
        crossings += IsCoilRed(c) && !onWire;
        onWire = IsCoilRed(c);
        open += c == Interior;
    }
    EXPECT_GE(crossings, 21);
    EXPECT_GE(open, 21);

    // Highlights, redder than anything the interior could mix in, sit on
    // the left; the darkest wire on the right.
    int highlights = 0;
    // White has the largest possible sum, 765, so the first red pixel replaces it. If none were
    // found, the red of 255 would fail the limit of 110 below.
    Rgb darkest{255, 255, 255};
    int darkestX = 0;
    for (int y = 67; y <= 256; ++y) {
        for (int x = 60; x <= 82; ++x) {
            const Rgb c = At(picture, x, y);
            if (c.r > 225 && c.r > c.g + 25) {
                ++highlights;
                EXPECT_LE(x, 71) << "highlight at (" << x << ", " << y << ")";
            }
            // Compares brightness by the sum of the channels. The strict comparison keeps the
            // first of equally dark pixels, scanning row by row from the top and from left to
            // right.
            if (IsCoilRed(c) && c.r + c.g + c.b < darkest.r + darkest.g + darkest.b)
                darkest = c, darkestX = x;
        }
    }
    EXPECT_GT(highlights, 21);
    EXPECT_LT(darkest.r, 110);
    // Column 71 is the middle of 60..82. Highlights may lie up to and including it, and the
    // darkest wire must lie beyond it, so the two can never share a column.
    EXPECT_GE(darkestX, 72);
}

// Every inked pixel above the tube belongs to a scale label or its tick; the
// labels fill their columns and their digits rows 13..23.
TEST(ApparatusPicture, ScaleLabelsAndTicksKeepTheirPlaces)
{
    struct Mark {
        int left, right, tick;
    };
    // The label columns are inclusive and the ticks are not centred beneath them: the first label
    // spans 65..95, with its tick at 75.
    const std::vector<Mark> marks{{65, 95, 75},    {204, 233, 212}, {334, 364, 344}, {467, 497, 476},
                                  {594, 625, 607}, {730, 760, 738}, {857, 887, 867}};
    const QImage& picture = Apparatus();
    // Row 0 and column 0 are left out because the picture has a white edge there, and row 40 is
    // the last one above the tube's top wall.
    for (int y = 1; y <= 40; ++y) {
        for (int x = 1; x <= 919; ++x) {
            const Rgb c = At(picture, x, y);
            if (c == Ground)
                continue;
            bool placed = false;
            // A pixel is placed if it lies in a label's rectangle or in a tick's column from row
            // 28 down; the scan ends at row 40, which closes the tick's range. Rows 24..27 must
            // therefore be empty.
            for (const Mark& m : marks)
                placed = placed || (x >= m.left && x <= m.right && y >= 13 && y <= 23) || (x == m.tick && y >= 28);
            // Requires pure white as well as a permitted place, so blended edge pixels on the
            // lettering would fail.
            ASSERT_TRUE(placed && c == White) << c << " at (" << x << ", " << y << ")";
        }
    }
    for (const Mark& m : marks) {
        SCOPED_TRACE(testing::Message() << "label at " << m.left);
        // Each flag records that the ink reaches one side of the label's rectangle. Together with
        // the scan above, which allows nothing outside, this fixes the label's extent exactly.
        bool leftInked = false, rightInked = false, topInked = false, bottomInked = false;
        for (int y = 13; y <= 23; ++y) {
            leftInked = leftInked || At(picture, m.left, y) == White;
            rightInked = rightInked || At(picture, m.right, y) == White;
        }
        for (int x = m.left; x <= m.right; ++x) {
            topInked = topInked || At(picture, x, 13) == White;
            bottomInked = bottomInked || At(picture, x, 23) == White;
        }
        EXPECT_TRUE(leftInked && rightInked && topInked && bottomInked);
        for (int y = 13; y <= 23; ++y)
            EXPECT_EQ(At(picture, m.tick, y), Ground) << "the tick's column stays clear of the label, row " << y;
    }
}

// Within a region, every pixel other than the background is the label's
// colour and lies in the label's box, which its ink reaches on all four sides.
namespace {

// The ink of a label in `region`, as a mask of the pixels unlike its background.
QImage InkOf(const QImage& picture, const QRect& region, const Rgb& background)
{
    // The first pass finds the bounding box of the ink and the second writes the mask cropped to
    // it. Cropping means that the outermost columns and rows of the mask hold ink, so its size is
    // the size of the lettering. A region without ink yields an empty mask.
    QRect inked;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (At(picture, x, y) != background)
                inked |= QRect(x, y, 1, 1);
        }
    }
    // QImage leaves its pixels uninitialised, so the loops below write the zeros as well as the
    // ones.
    QImage mask(inked.size(), QImage::Format_Mono);
    for (int y = 0; y < inked.height(); ++y) {
        for (int x = 0; x < inked.width(); ++x)
            mask.setPixel(x, y, At(picture, inked.left() + x, inked.top() + y) != background ? 1 : 0);
    }
    return mask;
}

// The columns of a mask's last word: right of its last gap of five blank
// columns or more (the letters stand closer).
QImage LastWord(const QImage& mask)
{
    // A column is blank when all its mask indices are 0, the value InkOf gives to background.
    const auto blank = [&](int x) {
        for (int y = 0; y < mask.height(); ++y) {
            if (mask.pixelIndex(x, y) != 0)
                return false;
        }
        return true;
    };
    int x = mask.width() - 1;
    int gap = 0;
    // Walks left from the last column and restarts the count at each inked column, so narrow gaps
    // between letters don't end the word.
    for (; x >= 0 && gap < 5; --x)
        gap = blank(x) ? gap + 1 : 0;
    // The loop stops one column to the left of the gap. With 40 columns, a word in 30..39 and
    // blanks in 25..29, x ends at 24 and gap at 5, so the copy starts at 30 and is 10 wide.
    // Without such a gap x ends at -1 and the whole mask is returned.
    return mask.copy(x + gap + 1, 0, mask.width() - x - gap - 1, mask.height());
}

} // namespace

// Each supply's name lies in its box from the box's top row, filling its
// height, and centred in its width: both names at one size, so that the
// longer one fills its box and the other stays narrower where its own box is
// wider than it needs.
TEST(ApparatusPicture, SupplyLabelsFillTheirBoxes)
{
    struct Label {
        const char* name;
        // A reference is enough because both pictures are function-local statics that outlive the
        // table.
        const QImage& picture;
        QRect region;
        Rgb background;
        QRect box;
        Rgb ink;
        bool fillsTheWidth;
    };
    const QRect acceleratingBox(QPoint(297, 355), QPoint(488, 368));
    const QRect retardingBox(QPoint(749, 355), QPoint(862, 368));
    const std::vector<Label> labels{
        {"Beschleunigungsspannung", Apparatus(), AcceleratingNameRegion, SupplyBox, acceleratingBox, Black, true},
        {"Bremsspannung", Apparatus(), RetardingNameRegion, Ground, retardingBox, Black, true},
        {"1,5 V", Apparatus(), QRect(QPoint(795, 379), QPoint(833, 401)), BatteryBlue,
         QRect(QPoint(799, 385), QPoint(830, 397)), White, true},
        {"Accelerating voltage", EnglishApparatus(), AcceleratingNameRegion, SupplyBox, acceleratingBox, Black, false},
        {"Retarding voltage", EnglishApparatus(), RetardingNameRegion, Ground, retardingBox, Black, true},
    };
    for (const Label& label : labels) {
        SCOPED_TRACE(label.name);
        const QImage& picture = label.picture;
        QRect inked;
        for (int y = label.region.top(); y <= label.region.bottom(); ++y) {
            for (int x = label.region.left(); x <= label.region.right(); ++x) {
                const Rgb c = At(picture, x, y);
                // The background differs from label to label, as one name stands on the supply's
                // box and the other on the ground. With the wrong one, every pixel would count as
                // ink.
                if (c == label.background)
                    continue;
                ASSERT_EQ(c, label.ink) << "at (" << x << ", " << y << ")";
                inked |= QRect(x, y, 1, 1);
            }
        }
        // Also fails when nothing was inked, since QRect never contains a null rectangle.
        EXPECT_TRUE(label.box.contains(inked))
            << "ink at " << inked.left() << ".." << inked.right() << ", " << inked.top() << ".." << inked.bottom();
        EXPECT_EQ(inked.top(), label.box.top());
        // The ink may end one row short of the box, while its top row must match exactly.
        EXPECT_GE(inked.bottom(), label.box.bottom() - 1);
        // Compares the left margin with the right one and allows a difference of one pixel, which
        // an odd remainder makes unavoidable. In the box 297..488, ink at 310..476 leaves 13 and
        // 12 and passes.
        EXPECT_LE(std::abs((inked.left() - label.box.left()) - (label.box.right() - inked.right())), 1) << "centred";
        if (label.fillsTheWidth) {
            EXPECT_EQ(inked.left(), label.box.left());
            EXPECT_GE(inked.right(), label.box.right() - 1);
        }
    }
}

// The word both English names end in, "voltage", is inked as wide and as
// high in both: one size.
TEST(ApparatusPicture, BothSuppliesNamesAreSetAtOneSize)
{
    // The names' boxes and a column either side.
    const QImage accelerating =
        LastWord(InkOf(EnglishApparatus(), QRect(QPoint(296, 355), QPoint(489, 368)), SupplyBox));
    const QImage retarding = LastWord(InkOf(EnglishApparatus(), QRect(QPoint(748, 355), QPoint(863, 368)), Ground));
    // Alike but for where the pen falls within a pixel.
    EXPECT_NEAR(accelerating.width(), retarding.width(), 1);
    // LastWord cuts columns only, so this compares the height of the ink of both whole names.
    EXPECT_EQ(accelerating.height(), retarding.height());
}

// The adjustable retarding voltage shows one of these boxes over the picture's
// own: at 1.5 V with a comma it must be the picture's box pixel for pixel,
// and every value must read differently.
TEST(ApparatusPicture, RetardingBoxesMatchThePictureAndDifferByValue)
{
    const QImage sheet = Image(":/retarding.bmp");
    const QSize box(41, 25);
    // 31 columns for 0 to 30 tenths of a volt and two rows for the two separators, so the sheet
    // measures 1271 by 50.
    ASSERT_EQ(sheet.size(), QSize(box.width() * 31, box.height() * 2));
    const auto tile = [&](int tenths, int row) {
        return sheet.copy(tenths * box.width(), row * box.height(), box.width(), box.height());
    };
    // Row 0 holds the boxes with a comma; the tile for 15 tenths starts at column 615 of the
    // sheet.
    EXPECT_EQ(tile(15, 0), Apparatus().copy(QRect(QPoint(794, 378), box)));
    std::set<QByteArray> seen;
    for (int row : {0, 1}) {
        for (int tenths = 0; tenths <= 30; ++tenths) {
            SCOPED_TRACE(tenths);
            const QImage t = tile(tenths, row);
            EXPECT_EQ(At(t, 0, 0), Black);
            EXPECT_EQ(At(t, 2, 2), BatteryBlue);
            // This constructor copies the bytes, so the entries stay valid after the tile is gone.
            // A box equal to an earlier one adds nothing, and the final count then falls below 62.
            seen.insert(QByteArray(reinterpret_cast<const char*>(t.constBits()), t.sizeInBytes()));
        }
    }
    EXPECT_EQ(seen.size(), 62u) << "each value and separator its own box";
}

// The English picture is the German one with the supplies' names in English:
// the same outside the names' regions, other words inside each.
TEST(ApparatusPicture, EnglishDiffersOnlyInTheSuppliesNames)
{
    const QImage& german = Apparatus();
    const QImage& english = EnglishApparatus();
    ASSERT_EQ(english.size(), german.size());
    for (int y = 0; y < german.height(); ++y) {
        for (int x = 0; x < german.width(); ++x) {
            if (AcceleratingNameRegion.contains(x, y) || RetardingNameRegion.contains(x, y))
                continue;
            ASSERT_EQ(At(english, x, y), At(german, x, y)) << "at (" << x << ", " << y << ")";
        }
    }
    // Without this, an English picture that was merely a copy of the German one would pass the
    // scan above.
    for (const QRect& region : {AcceleratingNameRegion, RetardingNameRegion})
        EXPECT_NE(english.copy(region), german.copy(region)) << region;
}
