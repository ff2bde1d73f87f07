/*
 * Judges the minima of a measured curve and gathers what a report needs about it. The spacing is
 * fitted first, the gas is read off the spacing, and the verdict is made against that gas, so the
 * order of the steps matters.
 */
#include "MeasuredResults.h"

#include "base/DecimalText.h"

#include <string>

namespace measure {

Evaluation Evaluate(std::span<const analysis::Minimum> minima, double voltageFactor, bool heated)
{
    Evaluation evaluation;
    evaluation.spacing = analysis::FitSpacing(minima);
    if (evaluation.spacing)
        evaluation.gas = analysis::ReadGas(evaluation.spacing->volts, voltageFactor, heated);
    // Also runs when no spacing was fitted; the gas handed over is then that of a default reading.
    evaluation.verdict = analysis::JudgeExcitation(minima, evaluation.gas.gas);
    return evaluation;
}

std::optional<gases::Gas> GasOf(const CurveSet::Measured& curve)
{
    if (!curve.minima)
        return std::nullopt;
    // Whether the file states an oven temperature decides here, not how high it is.
    return Evaluate(*curve.minima, curve.curve.voltageFactor, curve.curve.ovenSaid.has_value()).gas.gas;
}

Results ResultsOf(const CurveSet::Measured& curve)
{
    Results results;
    results.file = curve.file;
    results.settings.push_back({"voltage_factor", base::ShortestDecimal(curve.curve.voltageFactor), ""});
    results.settings.push_back({"current_unit", analysis::CurrentUnitName(curve.unit), ""});
    // Sweeps are indexed from zero and reported from one: index 0 is written as 1.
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
