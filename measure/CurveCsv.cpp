#include "CurveCsv.h"

#include "base/DecimalText.h"
#include "gases/GasTable.h"
#include "sim/Apparatus.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <ostream>
#include <string>

namespace measure {
namespace {

// Both ignore every locale, so a German desktop cannot turn the decimal
// point into a comma or group the thousands of a count.
void Append(std::string& line, double value)
{
    line += base::ShortestDecimal(value);
}

void Append(std::string& line, std::integral auto value)
{
    std::array<char, 20> text; // the longest int64_t
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    line.append(text.data(), result.ptr);
}

// The model, and for the realistic one its gas, oven (where it has one) and
// contact potential.
void AppendTube(std::string& line, const sim::TubeSettings& tube)
{
    line += ',';
    line += sim::NameOf(tube.model);
    line += ',';
    if (tube.model == sim::Model::Simplified) {
        line += ",,";
        return;
    }
    line += gases::NameOf(tube.gas);
    line += ',';
    if (gases::RowOf(tube.gas).oven)
        Append(line, tube.temperatureC);
    line += ',';
    Append(line, static_cast<double>(sim::VoltsOfPosition(tube.contactTenths)));
}

} // namespace

void WriteCurveCsv(std::ostream& out, std::span<const CurvePoint> points)
{
    const bool realistic = std::any_of(points.begin(), points.end(), [](const CurvePoint& point) {
        return point.tube.model == sim::Model::Realistic;
    });
    std::string line = CurveCsvHeader;
    if (realistic)
        line += RealisticCsvColumns;
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    for (const CurvePoint& point : points) {
        line.clear();
        Append(line, point.voltage);
        line += ',';
        Append(line, point.current);
        line += ',';
        Append(line, point.uncertainty);
        line += ',';
        // Unknown collector counts and times stay empty rather than showing a
        // -1 or 0 that a reader of the table would take for a measurement;
        // the reader turns an empty field back into the same default.
        if (point.collector != -1) {
            Append(line, point.collector);
        }
        line += ',';
        if (point.seconds != 0) {
            Append(line, point.seconds);
        }
        line += ',';
        Append(line, point.retarding);
        if (realistic)
            AppendTube(line, point.tube);
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
}

} // namespace measure
