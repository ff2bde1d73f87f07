#pragma once

#include "CurvePoint.h"

#include <iosfwd>
#include <span>

namespace measure {

// The header line of our own export. The retarding voltage comes last, so that
// a file without that column has the others in the same places.
inline constexpr const char* CurveCsvHeader =
    "voltage_V,current_pA,uncertainty_pA,collector_electrons,simulated_s,retarding_V";

// After the retarding voltage, where a point is of the realistic model: its
// model, gas, oven temperature (empty but for mercury) and contact potential.
inline constexpr const char* RealisticCsvColumns = ",model,gas,temperature_C,contact_V";

// Writes the header line and one line per point, numbers in the C locale's
// shortest form that reads back to the same value, whatever the user's locale.
// An unknown collector count (-1) or time (0) is left as an empty field.
void WriteCurveCsv(std::ostream& out, std::span<const CurvePoint> points);

} // namespace measure
