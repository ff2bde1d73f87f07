#include "MeasuredCurves.h"

namespace labfile {

std::vector<MeasuredCurve> MeasuredCurves(const Table& table, const ColumnChoice& choice,
                                          const std::vector<TableSweep>& sweeps, std::optional<size_t> chosen)
{
    std::vector<MeasuredCurve> curves;
    for (size_t k = 0; k < sweeps.size(); ++k) {
        if (chosen && *chosen != k)
            continue;
        MeasuredCurve curve;
        SweepCurve points = CurveOf(table, choice, sweeps[k]);
        curve.volts = std::move(points.volts);
        curve.current = std::move(points.current);
        if (choice.parameter >= 0)
            curve.retarding = sweeps[k].parameter;
        curve.sweep = k;
        curves.push_back(std::move(curve));
    }
    return curves;
}

} // namespace labfile
