#pragma once

#include "figure/Figure.h"

#include <QByteArray>
#include <QString>

// The figure's SVG text drawn as a PNG or PDF of its size in pixels (the PDF
// at 300 dpi), the kind chosen by the name's ending. The contents, or none
// with the reason in the user's words.
QByteArray RenderFigure(const QByteArray& svg, figure::Size size, const QString& path, QString& reason);

// Rendered and written whole or not at all; the reason of a failure, or an
// empty text.
QString WriteFigureFile(const QByteArray& svg, figure::Size size, const QString& path);
