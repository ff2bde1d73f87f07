#pragma once

#include <QImage>

// Exact pixel drawing for the parts of the pictures that are given pixel by
// pixel: no antialiasing, ranges include both ends.
namespace pixels {

void FillRect(QImage& image, int x0, int y0, int x1, int y1, QRgb colour);

// A filled ellipse w x h pixels (both odd) centred on pixel (cx, cy).
void FillDot(QImage& image, int cx, int cy, int w, int h, QRgb colour);

// Paints `colour` through the coverage mask (Format_Alpha8) placed with its
// top-left pixel at (x, y).
void BlendMask(QImage& image, const QImage& mask, int x, int y, QRgb colour);

} // namespace pixels
