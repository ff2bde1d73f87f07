#pragma once

#include <QByteArray>
#include <QString>

// What the window remembers between starts, in the user's settings
// (~/.config/kolvane/kolvane.conf): every key once, and what a missing value,
// or one of the wrong type, gives instead.
namespace settings {

// The retarding voltage in tenths of a volt, "tube/retardingTenths"; the
// standard 1.5 V when none was kept. The knob clamps it to its range.
int RetardingTenths();
void SetRetardingTenths(int tenths);

// The main window's docks, "window/layout", as saveState() wrote them; empty
// when none was kept.
QByteArray Layout();
void SetLayout(const QByteArray& state);

// The zoom chosen, "window/zoom": "fit" or a percentage; empty when none.
QString Zoom();
void SetZoom(const QString& zoom);

} // namespace settings
