#include "FlashPainter.h"

#include "display/FlashDisc.h"

#include <QPainter>

QColor GlowColour(sim::Gas gas)
{
    switch (gas) {
    case sim::Gas::Mercury: return QColor(0, 0, 255);
    case sim::Gas::Neon: return QColor(255, 90, 20);
    case sim::Gas::Argon: return QColor(150, 60, 230);
    }
    return QColor(0, 0, 255);
}

void PaintFlashes(QPainter& painter, const std::vector<display::ExcitationFlashes::Flash>& flashes, sim::Gas gas)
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
