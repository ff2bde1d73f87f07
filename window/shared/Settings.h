#pragma once

#include "gases/GasTable.h"
#include "sim/TubeSettings.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// What the window remembers between starts, in the user's settings
// (~/.config/kolvane/kolvane.conf): every key once, and what a missing value,
// or one of the wrong type, gives instead.
namespace settings {

// The retarding voltage in tenths of a volt, "tube/retardingTenths"; the
// standard 1.5 V when none was kept. The knob clamps it to its range.
int RetardingTenths();
void SetRetardingTenths(int tenths);

// The tube's settings: "tube/model" ("simplified" or "realistic"),
// "tube/gas" (a gas's name: "mercury", "neon", ...), "tube/temperatureC" (whole
// degrees) and "tube/contactTenths/<gas>", each gas's own. Each value missing,
// of the wrong type or out of range is its default: a clean folder gives the
// simplified model.
sim::TubeSettings Tube();
// The contact potential of each gas, by gas, in tenths of a volt.
std::array<int32_t, gases::Count> ContactTenths();
void SetTube(const sim::TubeSettings& tube);

// Whether the excitation profile is shown, "window/profile"; not unless chosen.
bool ProfileShown();
void SetProfileShown(bool shown);

// Whether the curve is shown beside the form, "window/curve"; shown until
// put away.
bool CurveShown();
void SetCurveShown(bool shown);

// The view, "window/view": "curve" for the curve large, else the tube and
// the curve.
bool CurveViewChosen();
void SetCurveViewChosen(bool curve);

// The zoom chosen, "window/zoom": "fit" or a percentage; empty when none.
QString Zoom();
void SetZoom(const QString& zoom);

} // namespace settings
