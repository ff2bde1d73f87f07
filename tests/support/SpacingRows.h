#pragma once

#include <QListWidget>
#include <QStringList>

// The rows the curve's ΔU panel shows now, top to bottom.
inline QStringList SpacingRows(const QWidget& curve)
{
    const auto* panel = curve.findChild<QListWidget*>(QStringLiteral("spacing"));
    QStringList rows;
    for (int k = 0; k < panel->count(); ++k) {
        if (!panel->item(k)->isHidden())
            rows << panel->item(k)->text();
    }
    return rows;
}
