#include "ZoomedFonts.h"

#include <algorithm>
#include <cmath>

ZoomedFonts::ZoomedFonts(QWidget& window)
{
    fonts_.emplace_back(&window, window.font());
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (part->testAttribute(Qt::WA_SetFont))
            fonts_.emplace_back(part, part->font());
    }
}

void ZoomedFonts::Apply(double factor)
{
    // The window first: the parts with fonts of their own then keep theirs.
    for (const auto& [widget, font] : fonts_) {
        if (widget)
            widget->setFont(Scaled(font, factor));
    }
}

QFont ZoomedFonts::Scaled(QFont font, double factor)
{
    constexpr double Rounding = 1e-6; // 11 px at 200 % is 22 px, not 21
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor + Rounding))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}
