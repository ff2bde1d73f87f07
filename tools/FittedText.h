#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// Text placed by the pixels it inks rather than by its pen position, so that
// labels land on the columns and rows the drawing asks for.
namespace text {

// The coverage of a text drawn alone, cut to its inked pixels; (left, top)
// is its first inked pixel relative to the pen's start on the baseline.
struct Ink {
    QImage mask; // Format_Alpha8
    int left = 0;
    int top = 0;
};

Ink Render(const QString& text, const QFont& font);

// The pixel size at which `ref` inks exactly `rows` rows (or nearly, not more).
QFont SizedFor(QFont font, const QString& ref, int rows);

// The stretch and letter spacing at which `text` inks exactly `columns`
// columns (or nearly, not more).
QFont StretchedTo(QFont font, const QString& text, int columns);

// The baseline row that puts the top of `ref`'s ink at row `refTop`.
int BaselineFor(const QString& ref, const QFont& font, int refTop);

// Paints `ink` in `colour` with its first inked column at `left`.
void DrawInk(QImage& image, const Ink& ink, int left, int baseline, QRgb colour);

} // namespace text
