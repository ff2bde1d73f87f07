#include "FlashPainter.h"

#include "display/FlashDisc.h"
#include "gases/GasTable.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

QColor GlowColour(gases::Gas gas)
{
    const gases::Rgb glow = gases::RowOf(gas).glow;
    return QColor(glow.red, glow.green, glow.blue);
}

void PaintFlashes(QPainter& painter, const std::vector<display::ExcitationFlashes::Flash>& flashes, gases::Gas gas)
{
    const QColor colour = GlowColour(gas);
    for (const display::ExcitationFlashes::Flash& flash : flashes) {
        int32_t row = flash.row + display::FlashFirstRow;
        for (const display::Span& span : display::FlashSpans) {
            painter.fillRect(QRect(flash.col + span.first, row, span.last - span.first + 1, 1), colour);
            ++row;
        }
    }
}

void PaintGlow(QPainter& painter, const display::GlowLayer& glow, gases::Gas gas)
{
    if (!glow.Lit())
        return;
    // Against the brightest cell, so that the layers show at any rate of
    // excitation; a lone excitation glows faintly; the most covers three
    // quarters of what lies below.
    constexpr float Steady = 1.5f;
    constexpr float Most = 0.75f;
    const float full = 0.4f * std::max(glow.Brightest(), Steady);
    const QColor colour = GlowColour(gas);
    QImage layer(display::GlowLayer::Columns, display::GlowLayer::Rows, QImage::Format_ARGB32_Premultiplied);
    const std::vector<float>& cells = glow.Cells();
    for (int row = 0; row < layer.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(row));
        for (int col = 0; col < layer.width(); ++col) {
            const float alpha = std::min(Most, cells[size_t(row) * layer.width() + size_t(col)] / full);
            const int a = static_cast<int>(alpha * 255);
            line[col] = qRgba(colour.red() * a / 255, colour.green() * a / 255, colour.blue() * a / 255, a);
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, layer.width() * display::GlowLayer::Cell, layer.height() * display::GlowLayer::Cell),
                      layer);
    painter.restore();
}
