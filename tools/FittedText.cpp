#include "FittedText.h"

#include "PixelCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>
#include <functional>

namespace text {

Ink render(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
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
    return {alpha.copy(left, top, right - left + 1, bottom - top + 1), left - pen.x(), top - pen.y()};
}

namespace {

// The value in first..last whose measure comes closest to `target`, the
// smallest of equals.
int closest(int first, int last, int target, const std::function<int(int)>& measure)
{
    int best = first;
    int bestError = -1;
    for (int value = first; value <= last; ++value) {
        const int error = std::abs(measure(value) - target);
        if (bestError < 0 || error < bestError) {
            bestError = error;
            best = value;
        }
    }
    return best;
}

}  // namespace

QFont sizedFor(QFont font, const QString& ref, int rows)
{
    font.setPixelSize(closest(4, 60, rows, [&](int size) {
        font.setPixelSize(size);
        return int(render(ref, font).mask.height());
    }));
    return font;
}

QFont stretchedTo(QFont font, const QString& text, int columns)
{
    font.setStretch(closest(50, 150, columns, [&](int stretch) {
        font.setStretch(stretch);
        return int(render(text, font).mask.width());
    }));
    return font;
}

int baselineFor(const QString& ref, const QFont& font, int refTop)
{
    return refTop - render(ref, font).top;
}

void drawInk(QImage& image, const Ink& ink, int left, int baseline, QRgb colour)
{
    pixels::blendMask(image, ink.mask, left, baseline + ink.top, colour);
}

}  // namespace text
