/*
 * Writes one table with simulated points on the left and measured ones on the right, paired by row
 * position and not by voltage. The simulated part is first written to memory and cut into lines,
 * which are then extended with the measured fields. Whichever side runs out first is filled with
 * empty fields, so the columns stay aligned.
 */
#include "MeasuredCsv.h"

#include "CurveCsv.h"

#include "base/DecimalText.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>
#include <string>

namespace measure {

namespace {

void Append(std::string& line, double value)
{
    line += base::ShortestDecimal(value);
}

// The simulated part's lines, header first, without their line ends.
std::vector<std::string> SimulatedLines(std::span<const CurvePoint> simulated)
{
    std::ostringstream csv;
    WriteCurveCsv(csv, simulated);
    std::vector<std::string> lines;
    std::istringstream in(csv.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

void WriteCurveCsvWithMeasured(std::ostream& out, std::span<const CurvePoint> simulated,
                               std::span<const analysis::MeasuredCurve> measured, analysis::CurrentUnit unit)
{
    const std::vector<std::string> lines = SimulatedLines(simulated);
    // One curve with a retarding voltage is enough to give the whole table the extra column.
    const bool family = std::any_of(measured.begin(), measured.end(),
                                    [](const analysis::MeasuredCurve& c) { return c.retarding.has_value(); });
    std::string line = lines.front();
    line += ",Messung U/V,Messung I/";
    line += analysis::CurrentUnitName(unit);
    if (family)
        line += ",Messung Bremsspannung/V";
    line += '\n';
    out << line;

    // The simulated fields of a row below the simulated points are empty.
    const std::string noSimulated(std::count(lines.front().begin(), lines.front().end(), ','), ',');
    size_t row = 1;
    const auto write = [&](const analysis::MeasuredCurve* curve, size_t point) {
        line = row < lines.size() ? lines[row] : noSimulated;
        ++row;
        line += ',';
        if (curve) {
            Append(line, curve->volts[point]);
            line += ',';
            Append(line, curve->current[point]);
            if (family) {
                line += ',';
                // In a mixed set, a curve without a retarding voltage is written as 0.
                Append(line, curve->retarding.value_or(0));
            }
        } else {
            // One comma is already there; two more make three empty fields with the extra column,
            // one more makes two.
            line += family ? ",," : ",";
        }
        line += '\n';
        out << line;
    };
    for (const analysis::MeasuredCurve& curve : measured) {
        for (size_t k = 0; k < curve.volts.size(); ++k)
            write(&curve, k);
    }
    // The simulated points left over; each call advances the row, which ends the loop.
    while (row < lines.size())
        write(nullptr, 0);
}

} // namespace measure
