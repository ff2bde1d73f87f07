#include "MeasuredCurves.h"

#include <cstdlib>
#include <string_view>

namespace labfile {

namespace {

const TableColumn* ColumnLabelled(const Table& table, std::string_view label)
{
    for (const TableColumn& column : table.columns) {
        if (column.label == label)
            return &column;
    }
    return nullptr;
}

std::string TextAt(const TableColumn* column, size_t row)
{
    return column && !column->numeric ? column->texts[row] : std::string();
}

double NumberAt(const TableColumn* column, size_t row)
{
    if (!column)
        return std::numeric_limits<double>::quiet_NaN();
    if (column->numeric)
        return column->values[row];
    const std::string& text = column->texts[row];
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' ? value : std::numeric_limits<double>::quiet_NaN();
}

// A sweep's settings are those of its first row: the sweeps are cut where they change.
std::optional<analysis::FileSettings> SettingsAt(const Table& table, size_t row)
{
    const TableColumn* model = ColumnLabelled(table, "model");
    if (!model)
        return std::nullopt;
    return analysis::FileSettings{TextAt(model, row), TextAt(ColumnLabelled(table, "gas"), row),
                                  NumberAt(ColumnLabelled(table, "temperature_C"), row),
                                  NumberAt(ColumnLabelled(table, "contact_V"), row)};
}

} // namespace

std::vector<analysis::MeasuredCurve> MeasuredCurves(const Table& table, const ColumnChoice& choice,
                                                    const std::vector<TableSweep>& sweeps, std::optional<size_t> chosen)
{
    std::vector<analysis::MeasuredCurve> curves;
    for (size_t k = 0; k < sweeps.size(); ++k) {
        if (chosen && *chosen != k)
            continue;
        analysis::MeasuredCurve curve;
        SweepCurve points = CurveOf(table, choice, sweeps[k]);
        curve.volts = std::move(points.volts);
        curve.current = std::move(points.current);
        if (choice.parameter >= 0)
            curve.retarding = sweeps[k].parameter;
        curve.sweep = k;
        curve.voltageFactor = choice.voltageFactor;
        if (!sweeps[k].rows.empty())
            curve.settings = SettingsAt(table, sweeps[k].rows.front());
        curves.push_back(std::move(curve));
    }
    return curves;
}

} // namespace labfile
