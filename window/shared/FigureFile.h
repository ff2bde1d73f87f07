#pragma once

#include "figure/Figure.h"

#include <QByteArray>
#include <QString>

enum class FigureKind { Png, Pdf };

// The figure's SVG text drawn as a PNG or PDF of its size in pixels (the PDF
// at 300 dpi). The contents, or none with the reason in the user's words.
QByteArray RenderFigure(const QByteArray& svg, figure::Size size, FigureKind kind, QString& reason);

// Rendered as the name's ending says, and written whole or not at all; the
// reason of a failure, or an empty text.
QString WriteFigureFile(const QByteArray& svg, figure::Size size, const QString& path);
