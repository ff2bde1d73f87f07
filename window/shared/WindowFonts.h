#pragma once

#include <QFont>
#include <QString>

// The faces the window was laid out with ("MS Sans Serif", "Arial") are not
// on a Linux desktop. These stand in for them at the same pixel heights;
// Liberation Sans has Arial's widths and keeps "Simulationsgeschwindigkeit"
// inside its 192 px label.
namespace WindowFonts {

inline const QString SansSerif = QStringLiteral("Liberation Sans"); // for "MS Sans Serif"
inline const QString Arial = QStringLiteral("Liberation Sans");     // for "Arial"

inline QFont Face(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The form's default, inherited by the panels and sliders.
inline QFont FormDefault()
{
    return Face(SansSerif, 11, false);
}
// The five buttons and Label1.
inline QFont Caption()
{
    return Face(SansSerif, 13, true);
}
// The voltage readout Edit2.
inline QFont Readout()
{
    return Face(Arial, 15, true);
}

} // namespace WindowFonts
