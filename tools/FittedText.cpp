/*
 * Fits text to pixel boxes by trial: it renders the text, measures the inked rectangle and keeps
 * the font setting that comes closest. Render does the measuring for every other function here
 * except DrawInk, which paints its result. Callers fix the size first, then the stretch, then ask
 * for the baseline with the finished font, because each step depends on the font the one before it
 * returned.
 */
#include "FittedText.h"

#include "PixelCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>
#include <functional>
#include <vector>

namespace text {

Ink Render(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    // A full line height of margin on each side keeps ink that reaches beyond the pen's advance
    // from being cut off and mismeasured.
    const int pad = metrics.height();
    const QPoint pen(pad, pad + metrics.ascent());
    QImage sheet(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(pen, text);
    }
    const QImage alpha = sheet.convertToFormat(QImage::Format_Alpha8);

    // The bounds start inside out, so right is still -1 if no pixel has ink; the result is then an
    // empty mask, which measures 0 by 0.
    int left = alpha.width(), right = -1, top = alpha.height(), bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (row[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // The offsets are relative to the pen, so ink above the baseline gives a negative top.
    return {alpha.copy(left, top, right - left + 1, bottom - top + 1), left - pen.x(), top - pen.y()};
}

namespace {

// The candidate whose measure comes closest to `target` without passing
// it (or, if all pass it, passes it least); of equals, the one listed first.
int Closest(const std::vector<int>& candidates, int target, const std::function<int(int)>& measure)
{
    int best = candidates.front();
    int bestError = -1;
    for (int value : candidates) {
        const int excess = measure(value) - target;
        // The 1000 makes an overshoot lose to a shortfall: against a target of 12, a measure of 13
        // scores 1001 while 10 scores 2.
        const int error = excess > 0 ? 1000 + excess : -excess;
        if (bestError < 0 || error < bestError) {
            bestError = error;
            best = value;
        }
    }
    return best;
}

// middle, middle - 1, middle + 1, ... out to middle +- reach.
std::vector<int> Around(int middle, int reach)
{
    // The order matters to Closest, which settles ties in favour of the value nearest the middle.
    std::vector<int> values{middle};
    for (int step = 1; step <= reach; ++step) {
        values.push_back(middle - step);
        values.push_back(middle + step);
    }
    return values;
}

} // namespace

QFont SizedFor(QFont font, const QString& ref, int rows)
{
    // Tries sizes 4 to 60. The lambda alters this same font, leaving the last size tried in it, so
    // the winner has to be set again afterwards.
    font.setPixelSize(Closest(Around(32, 28), rows, [&](int size) {
        font.setPixelSize(size);
        return int(Render(ref, font).mask.height());
    }));
    return font;
}

QFont StretchedTo(QFont font, const QString& text, int columns)
{
    auto width = [&] { return int(Render(text, font).mask.width()); };
    // Tries stretches of 50 to 150 percent, rendering the text once for each; the spacing search
    // below then works on the chosen stretch.
    font.setStretch(Closest(Around(100, 50), columns, [&](int stretch) {
        font.setStretch(stretch);
        return width();
    }));
    // Hinted glyphs widen in steps; spacing the letters by up to half a
    // pixel, in 1/32 px, takes up what is left.
    font.setLetterSpacing(QFont::AbsoluteSpacing, Closest(Around(0, 16), columns, [&](int steps) {
                                                      font.setLetterSpacing(QFont::AbsoluteSpacing, steps / 32.0);
                                                      return width();
                                                  }) / 32.0);
    return font;
}

int BaselineFor(const QString& ref, const QFont& font, int refTop)
{
    // With ink starting 11 rows above the baseline, top is -11, and a refTop of 13 gives baseline
    // 24.
    return refTop - Render(ref, font).top;
}

void DrawInk(QImage& image, const Ink& ink, int left, int baseline, QRgb colour)
{
    // The ink's own left offset is ignored, so the first inked column lands on `left` whatever the
    // glyph's side bearing.
    pixels::BlendMask(image, ink.mask, left, baseline + ink.top, colour);
}

} // namespace text
