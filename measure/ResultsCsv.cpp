/*
 * Writes an evaluated curve as lines of five fields, all but the header passing through the same
 * quoting. Only the minima are stored with the results; spacings, delta_U, E_a and lambda_over_L
 * are worked out from them while writing. A quantity that cannot be derived has its line left out,
 * so a reader must look lines up by name and not by position.
 */
#include "ResultsCsv.h"

#include "SignificantDigits.h"
#include "analysis/OrderFit.h"

#include <ostream>
#include <string_view>

namespace measure {

namespace {

std::string Field(std::string_view text)
{
    // Line breaks force quotes too, as they would otherwise end the record early.
    if (text.find_first_of(",\"\n\r") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void Line(std::ostream& out, std::string_view quantity, std::string_view order, std::string_view value,
          std::string_view uncertainty, std::string_view unit)
{
    out << Field(quantity) << ',' << Field(order) << ',' << Field(value) << ',' << Field(uncertainty) << ','
        << Field(unit) << '\n';
}

void Measured(std::ostream& out, std::string_view quantity, std::string_view order, double value, double uncertainty,
              std::string_view unit)
{
    // Value and uncertainty are rounded together, so the uncertainty decides the digits of both.
    const Rounded rounded = RoundToUncertainty(value, uncertainty);
    Line(out, quantity, order, rounded.value, rounded.uncertainty, unit);
}

} // namespace

void WriteResultsCsv(std::ostream& out, const Results& results)
{
    out << ResultsCsvHeader << '\n';
    Line(out, "file", "", results.file, "", "");
    for (const Results::Setting& setting : results.settings)
        Line(out, setting.quantity, "", setting.value, "", setting.unit);
    for (const analysis::Minimum& minimum : results.minima)
        Measured(out, "minimum", std::to_string(minimum.order), minimum.volts, minimum.uncertainty, "V");
    // A spacing carries the order of its upper minimum: order 3 is written as 2-3.
    for (const analysis::OrderSpacing& spacing : analysis::SpacingsByOrder(results.minima))
        Measured(out, "spacing", std::to_string(spacing.order - 1) + '-' + std::to_string(spacing.order), spacing.volts,
                 spacing.uncertainty, "V");
    if (const auto spacing = analysis::FitSpacing(results.minima))
        Measured(out, "delta_U", "", spacing->volts, spacing->uncertainty, "V");
    // Both lines come from one fit, so they appear together or not at all.
    if (const auto fit = analysis::FitExcitation(results.minima)) {
        Measured(out, "E_a", "", fit->electronVolts, fit->electronVoltsUncertainty, "eV");
        Measured(out, "lambda_over_L", "", fit->pathShare, fit->pathShareUncertainty, "");
    }
    // An empty name means that no gas fits, and then no line is written.
    if (!results.gas.empty())
        Line(out, "gas", "", results.gas, "", "");
}

} // namespace measure
