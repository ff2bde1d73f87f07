/*
 * Sets pixels one at a time, either outright or mixed with what lies beneath by the coverage in a
 * mask.
 */
#include "PixelCanvas.h"

namespace pixels {

void FillRect(QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            image.setPixel(x, y, colour);
}

void FillDot(QImage& image, int cx, int cy, int w, int h, QRgb colour)
{
    // For w = h = 5 the offsets run from -2 to 2 and a = b = 2.5: (2, 1) gives 0.64 + 0.16 and is
    // painted, the corner (2, 2) gives 1.28 and is not.
    const double a = w / 2.0;
    const double b = h / 2.0;
    for (int dy = -h / 2; dy <= h / 2; ++dy)
        for (int dx = -w / 2; dx <= w / 2; ++dx)
            if ((dx / a) * (dx / a) + (dy / b) * (dy / b) <= 1.0)
                image.setPixel(cx + dx, cy + dy, colour);
}

void BlendMask(QImage& image, const QImage& mask, int x, int y, QRgb colour)
{
    for (int my = 0; my < mask.height(); ++my) {
        const uchar* coverage = mask.constScanLine(my);
        for (int mx = 0; mx < mask.width(); ++mx) {
            const int a = coverage[mx];
            if (a == 0)
                continue;
            const QRgb under = image.pixel(x + mx, y + my);
            // Adding 127 rounds to the nearest value; a = 255 gives exactly `top`.
            auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
            image.setPixel(x + mx, y + my,
                           qRgb(mix(qRed(colour), qRed(under)), mix(qGreen(colour), qGreen(under)),
                                mix(qBlue(colour), qBlue(under))));
        }
    }
}

} // namespace pixels
