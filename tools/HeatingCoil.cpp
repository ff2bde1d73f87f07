#include "HeatingCoil.h"

#include "PixelCanvas.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb Red = qRgb(151, 17, 17);
constexpr int Turns = 21;
constexpr double Left = 60, Right = 83;  // columns 60..82
constexpr double Top = 67, Bottom = 257; // rows 67..256
constexpr double WireWidth = 2.5;
constexpr double LoopDepth = 0.75; // the loops' height against the pitch
constexpr double Pi = 3.14159265358979323846;
constexpr int StepsPerHalfTurn = 24;

// A point of the helix as seen from a little off its axis: x across, y
// down the axis, so that each turn shows as an ellipse.
struct Helix {
    double centre = (Left + Right) / 2;
    double radius = (Right - Left - WireWidth) / 2;
    double y0 = 0, scale = 1; // maps the unit helix onto rows Top..Bottom
    QPointF At(double t) const
    {
        return {centre + radius * std::cos(t), y0 + scale * (t / (2 * Pi) + LoopDepth * std::sin(t))};
    }
};

// The angles at which the wire meets the leads: on the upper side of the
// first turn, where the upper lead comes down, and on the lower side of the
// last turn, over the lower lead.
double AngleAbove(const Helix& helix, double x)
{
    return -std::acos((x - helix.centre) / helix.radius);
}
double AngleBelow(const Helix& helix, double x)
{
    return std::acos((x - helix.centre) / helix.radius);
}

// The wire's colour by its direction from the loop's centre: lit from the
// upper left, in shadow on the right. `light` dims the far side.
QPen ShadedPen(const QPointF& centre, double light)
{
    QConicalGradient shade(centre, 0); // counter-clockwise from 3 o'clock
    auto tone = [light](int r, int g, int b) { return QColor(int(r * light), int(g * light), int(b * light)); };
    shade.setColorAt(0.0, tone(92, 10, 10));
    shade.setColorAt(0.2, tone(151, 17, 17));
    shade.setColorAt(0.375, tone(245, 190, 190)); // upper left
    shade.setColorAt(0.55, tone(151, 17, 17));
    shade.setColorAt(0.8, tone(151, 17, 17));
    shade.setColorAt(0.92, tone(92, 10, 10));
    shade.setColorAt(1.0, tone(92, 10, 10));
    return QPen(QBrush(shade), WireWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

} // namespace

void DrawHeatingCoil(QImage& image)
{
    pixels::FillRect(image, 64, 53, 67, 67, Red);
    pixels::FillRect(image, 62, 257, 65, 267, Red);

    Helix helix;
    const double start = AngleAbove(helix, 65.5);
    const double end = 2 * Pi * Turns + AngleBelow(helix, 63.5) - 2 * Pi;
    // Fit the helix's rows to the coil's: sample it, then scale it.
    double low = 1e9, high = -1e9;
    for (int i = 0; i <= 4000; ++i) {
        const double y = helix.At(start + (end - start) * i / 4000).y();
        low = std::min(low, y);
        high = std::max(high, y);
    }
    helix.scale = (Bottom - Top - WireWidth) / (high - low);
    helix.y0 = Top + WireWidth / 2 - low * helix.scale;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRect(QPoint(int(Left), int(Top)), QPoint(int(Right) - 1, int(Bottom) - 1)));
    // Seen from a little below the axis, the upper half of each turn is in
    // front: the lower halves first, a little darker, then the upper ones.
    for (bool front : {false, true}) {
        for (double from = front ? -Pi : 0; from < end; from += 2 * Pi) {
            const double a = std::max(from, start);
            const double b = std::min(from + Pi, end);
            if (a >= b)
                continue;
            QPainterPath path(helix.At(a));
            for (int step = 1; step <= StepsPerHalfTurn; ++step)
                path.lineTo(helix.At(a + (b - a) * step / StepsPerHalfTurn));
            const QPointF centre(helix.centre,
                                 helix.At(from + Pi / 2).y() - helix.scale * LoopDepth * (front ? -1 : 1));
            painter.strokePath(path, ShadedPen(centre, front ? 1.0 : 0.8));
        }
    }
}
