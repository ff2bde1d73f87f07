#include "MeasuredResults.h"

#include "analysis/GasMatch.h"
#include "base/DecimalText.h"

#include <string>

namespace measure {

std::optional<gases::Gas> GasOf(const CurveSet::Measured& curve)
{
    const auto spacing = curve.minima ? analysis::FitSpacing(*curve.minima) : std::nullopt;
    if (!spacing)
        return std::nullopt;
    return analysis::ReadGas(spacing->volts, curve.curve.voltageFactor, curve.curve.ovenSaid.has_value()).gas;
}

Results ResultsOf(const CurveSet::Measured& curve)
{
    Results results;
    results.file = curve.file;
    results.settings.push_back({"voltage_factor", base::ShortestDecimal(curve.curve.voltageFactor), ""});
    results.settings.push_back({"current_unit", analysis::CurrentUnitName(curve.unit), ""});
    results.settings.push_back({"sweep", std::to_string(curve.curve.sweep + 1), ""});
    if (curve.curve.retarding)
        results.settings.push_back({"retarding_voltage", base::ShortestDecimal(*curve.curve.retarding), "V"});
    if (curve.curve.ovenSaid)
        results.settings.push_back({"oven_temperature", base::ShortestDecimal(*curve.curve.ovenSaid), "\u00B0C"});
    results.minima = curve.minima ? *curve.minima : std::vector<analysis::Minimum>{};
    results.gas = GasOf(curve);
    return results;
}

} // namespace measure
