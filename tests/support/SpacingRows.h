#pragma once

#include <QStringList>
#include <QTreeWidget>

// The rows the curve's ΔU panel shows now, top to bottom, each as its
// tooltip gives it: the curve's name, its ΔU, and a line for each place.
inline QStringList SpacingRows(const QWidget& curve)
{
    const auto* panel = curve.findChild<QTreeWidget*>(QStringLiteral("spacing"));
    QStringList rows;
    for (int k = 0; k < panel->topLevelItemCount(); ++k) {
        if (!panel->topLevelItem(k)->isHidden())
            rows << panel->topLevelItem(k)->toolTip(0);
    }
    return rows;
}
