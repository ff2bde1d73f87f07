#pragma once

#include <QFontMetricsF>
#include <QString>

#include <vector>

// Breaks a paragraph into lines of a given width and spreads each line but
// the last to the full width by widening its spaces. Words may be broken
// with a hyphen at the points marked '|', or after a hyphen they hold. The
// breaks are chosen together for the whole paragraph, so that no line has
// to take much wider spaces than the others.
namespace justify {

struct Word {
    QString text;
    double x; // from the column's left edge
};

using Line = std::vector<Word>;

std::vector<Line> SetParagraph(const QString& marked, const QFontMetricsF& metrics, double width);

} // namespace justify
