#pragma once

#include "CurvePoint.h"
#include "analysis/CurrentUnit.h"
#include "analysis/MeasuredCurve.h"

#include <iosfwd>
#include <span>

namespace measure {

// Our own export with the measured curves beside the simulated points: the
// simulated columns as WriteCurveCsv writes them, then "Messung U/V" and
// "Messung I/<unit>", and "Messung Bremsspannung/V" where the curves have a
// retarding voltage, the curves one below the other. The reader of measured
// tables guesses these columns back, unit and family included.
void WriteCurveCsvWithMeasured(std::ostream& out, std::span<const CurvePoint> simulated,
                               std::span<const analysis::MeasuredCurve> measured, analysis::CurrentUnit unit);

} // namespace measure
