/*
 * Checks the built-in pictures pixel by pixel: the credit line, the four information sheets, the
 * icon and its enlargements. Pictures are loaded through Image(), and their size is asserted
 * before a pixel is read, so a picture that fails to load ends the test there. InkedBox() then
 * turns a colour predicate into a bounding box, which is compared with the area the text may fill.
 * The lossless pictures are held to exact colours. The JPEG sheets get a tolerance or coarse
 * colour classes instead, because compression shifts their colours.
 */
#include "Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace pictures;

namespace {

// The box around every pixel for which `inked` holds; empty when none does.
template <typename Inked>
QRect InkedBox(const QImage& picture, const QRect& region, Inked inked)
{
    // Starts as a null rectangle, which a union ignores, so the first inked pixel becomes the box
    // itself and (0, 0) is not drawn in.
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (inked(At(picture, x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// Light grey text on the control strip's grey, and nothing else.
TEST(CreditPicture, IsOneGreyLineOnTheStripColour)
{
    const QImage picture = Image(":/credit.bmp");
    ASSERT_EQ(picture.size(), QSize(172, 23));
    const Rgb strip{88, 88, 88};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = At(picture, x, y);
            ASSERT_TRUE(c.r == c.g && c.g == c.b && c.r >= 88 && c.r <= 188) << c << " at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(At(picture, 0, 0), strip);
    EXPECT_EQ(At(picture, 171, 22), strip);

    const QRect ink = InkedBox(picture, picture.rect(), [&](const Rgb& c) { return c != strip; });
    // contains() is false for a null rectangle, so a picture without any ink fails here too.
    EXPECT_TRUE(QRect(QPoint(7, 6), QPoint(166, 17)).contains(ink)) << ink;
    EXPECT_EQ(ink.left(), 7);
    EXPECT_EQ(ink.top(), 6);
    EXPECT_GE(ink.width(), 150) << ink;
    // The range check above would also pass for text that is too faint; at least one pixel must
    // reach the full 188.
    EXPECT_FALSE(InkedBox(picture, picture.rect(), [](const Rgb& c) { return c == Rgb{188, 188, 188}; }).isEmpty());
}

// The information sheet in each language: the same layout, other words.
class InfoPicture : public testing::TestWithParam<const char*> {};

TEST_P(InfoPicture, IsAWhiteSheetWithTitleRuleAndTwoColumns)
{
    const QImage picture = Image(GetParam());
    ASSERT_EQ(picture.size(), QSize(900, 500));
    constexpr int Drift = 12; // what the compression may change in a colour

    for (auto [x, y] : {std::pair{3, 3}, {896, 3}, {3, 496}, {896, 496}, {447, 60}, {447, 300}})
        EXPECT_TRUE(Near(At(picture, x, y), Rgb{255, 253, 254}, Drift))
            << At(picture, x, y) << " at " << x << ", " << y;
    // Row 44 is the rule under the title; samples from x 0 to 899 show that it runs over the full
    // width.
    for (int x : {0, 300, 450, 899})
        EXPECT_TRUE(Near(At(picture, x, 44), Rgb{164, 163, 159}, Drift)) << At(picture, x, 44) << " at x " << x;

    auto blue = [](const Rgb& c) { return c.b > 120 && c.r < 100 && c.g < 100; };
    // Height 44 covers rows 0 to 43, so the search stops just above the rule.
    const QRect title = InkedBox(picture, QRect(0, 0, 900, 44), blue);
    EXPECT_TRUE(QRect(QPoint(246, 13), QPoint(646, 29)).contains(title)) << title;
    EXPECT_GE(title.width(), 390) << title;

    // Body text: dark, inside its two columns and below the rule.
    auto dark = [](const Rgb& c) { return c.r < 110 && c.g < 110 && c.b < 110; };
    // The sheet is split between x 447 and 448, in the white between the columns. Blue bullets do
    // not count as dark, since their blue channel is above 120.
    const QRect left = InkedBox(picture, QRect(QPoint(0, 45), QPoint(447, 499)), dark);
    const QRect right = InkedBox(picture, QRect(QPoint(448, 45), QPoint(899, 499)), dark);
    EXPECT_TRUE(QRect(QPoint(23, 70), QPoint(426, 499)).contains(left)) << left;
    EXPECT_TRUE(QRect(QPoint(468, 74), QPoint(882, 499)).contains(right)) << right;
    EXPECT_LE(left.top(), 72) << left;
    EXPECT_LE(right.top(), 76) << right;
    // Justified: the lines reach both edges of their column.
    EXPECT_LE(left.left(), 25) << left;
    EXPECT_GE(left.right(), 423) << left;
    EXPECT_GE(right.right(), 879) << right;
}

// One arrowhead per left-out item, in the bullets' own columns.
TEST_P(InfoPicture, MarksTheFourItemsWithArrowheads)
{
    const QImage picture = Image(GetParam());
    auto blue = [](const Rgb& c) { return c.b > 120 && c.r < 100 && c.g < 100; };
    const QRect bullets = InkedBox(picture, QRect(QPoint(448, 45), QPoint(899, 499)), blue);
    EXPECT_TRUE(QRect(QPoint(469, 45), QPoint(477, 499)).contains(bullets)) << bullets;

    int count = 0;
    bool inBullet = false;
    for (int y = 45; y < 500; ++y) {
        bool row = false;
        for (int x = 470; x <= 476; ++x)
            row = row || blue(At(picture, x, y));
        // Adds one where an inked row follows a blank one, so an arrowhead counts once however
        // tall it is: ink in rows 80 to 86 adds 1 at row 80 and nothing after.
        count += row && !inBullet;
        inBullet = row;
    }
    EXPECT_EQ(count, 4);
}

// The left column's four paragraphs stand equally apart, further than its
// lines: three gaps between them, alike but for ascenders and descenders.
TEST_P(InfoPicture, SpacesTheLeftColumnsParagraphsEqually)
{
    const QImage picture = Image(GetParam());
    auto dark = [](const Rgb& c) { return c.r < 110 && c.g < 110 && c.b < 110; };
    std::vector<int> gaps; // the blank rows between two inked ones
    int lastInked = -1;
    for (int y = 45; y < 500; ++y) {
        bool inked = false;
        for (int x = 20; x <= 430 && !inked; ++x)
            inked = dark(At(picture, x, y));
        if (!inked)
            continue;
        // While lastInked is -1 there is no line above, so the margin over the first line is not a
        // gap. Ink in rows 80 and 95 gives 95 - 80 - 1 = 14 blank rows.
        if (lastInked >= 0 && y - lastInked - 1 > 0)
            gaps.push_back(y - lastInked - 1);
        lastInked = y;
    }
    std::vector<int> between;
    for (int gap : gaps) {
        if (gap >= 12)
            between.push_back(gap);
    }
    // Must stop the test on a wrong count: with no gaps, the iterators from minmax_element could
    // not be dereferenced below.
    ASSERT_EQ(between.size(), 3u) << "gaps of 12 rows or more";
    const auto [least, most] = std::minmax_element(between.begin(), between.end());
    EXPECT_LE(*most - *least, 4);
}

// With the English pair below, every InfoPicture test runs on four sheets, so the layout limits
// have to hold for all of them.
INSTANTIATE_TEST_SUITE_P(German, InfoPicture, testing::Values(":/info.jpg", ":/info-realistic.jpg"));
INSTANTIATE_TEST_SUITE_P(English, InfoPicture, testing::Values(":/en/info.jpg", ":/en/info-realistic.jpg"));

TEST(Icon, SpellsTheCaptionInBlueOnGreyInThreeLines)
{
    const QImage icon = Image(":/kolvane.ico");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const Rgb field{202, 200, 204}, letters{1, 32, 207};
    std::set<int> inkedRows;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Rgb c = At(icon, x, y);
            ASSERT_TRUE(c == field || c == letters) << c << " at (" << x << ", " << y << ")";
            if (c == letters)
                inkedRows.insert(y);
        }
    }
    // Three bands of seven rows; the rows between them must stay free of letters.
    for (int y : inkedRows)
        EXPECT_TRUE((y >= 2 && y <= 8) || (y >= 12 && y <= 18) || (y >= 22 && y <= 28)) << "row " << y;
    for (int top : {2, 12, 22}) {
        SCOPED_TRACE(testing::Message() << "line from row " << top);
        EXPECT_TRUE(inkedRows.count(top + 6));
        bool startsAtLeftEdge = false;
        for (int y = top; y <= top + 6; ++y)
            startsAtLeftEdge = startsAtLeftEdge || At(icon, 0, y) == letters;
        EXPECT_TRUE(startsAtLeftEdge);
    }
}

TEST(Icon, DesktopCopiesAreWholeFactorEnlargements)
{
    const QImage icon = Image(":/kolvane.ico");
    for (int size : {32, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage copy = Image(QString(":/icons/kolvane-%1.png").arg(size));
        ASSERT_EQ(copy.size(), QSize(size, size));
        // Each icon pixel becomes a square of factor by factor pixels. At size 256 the factor is
        // 8, so pixel (17, 9) of the copy must equal pixel (2, 1) of the icon; at size 32 the copy
        // is identical.
        const int factor = size / 32;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(At(copy, x, y), At(icon, x / factor, y / factor)) << "at (" << x << ", " << y << ")";
    }
}
