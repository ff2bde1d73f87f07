/*
 * Draws a small palette image from letters spelled out as strings, with no font or antialiasing
 * involved, so the result is the same on every machine. DrawIconPicture sets up the palette and
 * places three words; DrawWord looks up each letter in the PixelFont table and sets its inked
 * pixels. EnlargeIcon turns such an image into a larger true-colour one.
 */
#include "IconPicture.h"

#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr QRgb Field = qRgb(202, 200, 204);
constexpr QRgb Letters = qRgb(1, 32, 207);
constexpr int FieldIndex = 0;
constexpr int LetterIndex = 1;

// Letters 7 rows high with 1-px strokes; lower-case letters use the lower
// five rows. '#' is ink.
using Glyph = std::vector<const char*>;
// The rows of one glyph must all be equally long, because DrawWord takes the width from the last
// row alone. Widths differ between letters, from 1 for 'l' to 5 for 'K'.
const std::map<char, Glyph>& PixelFont()
{
    static const std::map<char, Glyph> font{
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'V', {"#...#", "#...#", "#...#", ".#.#.", ".#.#.", ".#.#.", "..#.."}},
        {'a', {"....", "....", ".##.", "...#", ".###", "#..#", ".###"}},
        {'c', {"...", "...", ".##", "#..", "#..", "#..", ".##"}},
        {'e', {"....", "....", ".##.", "#..#", "####", "#...", ".###"}},
        {'h', {"#...", "#...", "###.", "#..#", "#..#", "#..#", "#..#"}},
        {'l', {"#", "#", "#", "#", "#", "#", "#"}},
        {'n', {"....", "....", "###.", "#..#", "#..#", "#..#", "#..#"}},
        {'o', {"....", "....", ".##.", "#..#", "#..#", "#..#", ".##."}},
        {'r', {"...", "...", "#.#", "##.", "#..", "#..", "#.."}},
        {'s', {"...", "...", ".##", "#..", ".#.", "..#", "##."}},
        {'u', {"....", "....", "#..#", "#..#", "#..#", "#..#", ".###"}},
        {'v', {".....", ".....", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
        {'-', {"...", "...", "...", "...", "###", "...", "..."}},
    };
    return font;
}

// Draws `word` from column 0 with its letters' top row at `top`, one blank
// column between letters.
void DrawWord(QImage& icon, const char* word, int top)
{
    int left = 0;
    for (const char* letter = word; *letter; ++letter) {
        // A character without an entry in the table makes at() throw std::out_of_range, so a new
        // word may need new glyphs.
        const Glyph& glyph = PixelFont().at(*letter);
        const int width = int(std::strlen(glyph.back()));
        for (int row = 0; row < int(glyph.size()); ++row)
            for (int column = 0; column < width; ++column)
                if (glyph[size_t(row)][column] == '#')
                    icon.setPixel(left + column, top + row, LetterIndex);
        left += width + 1;
    }
}

} // namespace

QImage DrawIconPicture()
{
    QImage icon(32, 32, QImage::Format_Indexed8);
    // The order of the colours must match FieldIndex and LetterIndex, since the drawing code
    // stores indices and not colours.
    icon.setColorTable({Field, Letters});
    icon.fill(FieldIndex);
    DrawWord(icon, "Kolva-", 2);
    DrawWord(icon, "ne", 12);
    // This word uses the full width: its letters take 26 columns and the 6 gaps between them bring
    // it to 32, so a longer word would run past the edge.
    DrawWord(icon, "Versuch", 22);
    return icon;
}

QImage EnlargeIcon(const QImage& icon, int factor)
{
    QImage large(icon.width() * factor, icon.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            large.setPixel(x, y, icon.pixel(x / factor, y / factor));
    return large;
}
