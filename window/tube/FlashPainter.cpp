/*
 * Turns a gas's table colour into a Qt colour and draws the overlay's pixel buffer over the
 * raster.
 */
#include "FlashPainter.h"

#include <QImage>
#include <QPainter>

QColor GlowColour(gases::Gas gas)
{
    const gases::Rgb glow = gases::RowOf(gas).glow;
    return QColor(glow.red, glow.green, glow.blue);
}

void PaintOverlay(QPainter& painter, const display::TubeOverlay& overlay)
{
    // The image borrows the overlay's bytes without copying them, so they must stay alive until
    // drawImage returns.
    const QImage layer(overlay.Pixels().data(), display::RasterWidth, display::RasterHeight, display::RasterWidth * 4,
                       QImage::Format_RGBA8888_Premultiplied);
    painter.drawImage(QRectF(0, 0, display::RasterWidth, display::RasterHeight), layer);
}
