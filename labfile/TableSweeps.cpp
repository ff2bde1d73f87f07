#include "TableSweeps.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace labfile {

namespace {

constexpr double TurnShare = 0.2;   // a turn goes back a fifth of the range at least
constexpr double StillShare = 0.01; // the voltage stands still within a hundredth of the range
constexpr size_t FewestPoints = 5;
constexpr double ShortestShare = 0.2; // of the longest run: shorter ones are the jumps back

// Turning points with hysteresis: the voltage must go back by `turn` from an
// extreme before that extreme counts. The first point is where the voltage
// first moved off by `turn`, from its lowest or highest value before.
std::vector<size_t> TurningPoints(const std::vector<double>& v, double turn)
{
    std::vector<size_t> turns;
    size_t low = 0;
    size_t high = 0;
    int direction = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        if (direction >= 0 && v[i] > v[high])
            high = i;
        if (direction <= 0 && v[i] < v[low])
            low = i;
        if (direction <= 0 && v[i] - v[low] > turn) {
            turns.push_back(low);
            direction = 1;
            high = i;
        } else if (direction >= 0 && v[high] - v[i] > turn) {
            turns.push_back(high);
            direction = -1;
            low = i;
        }
    }
    if (direction != 0)
        turns.push_back(direction > 0 ? high : low);
    return turns;
}

// The stretch of a run [begin, end] without the points standing still at its
// start and at its end. A steady ramp has about StillShare of its points
// that close to either end; those are kept, any more are idle or hold.
std::pair<size_t, size_t> WithoutStill(const std::vector<double>& v, size_t begin, size_t end)
{
    const double first = v[begin];
    const double last = v[end];
    const double still = StillShare * std::abs(last - first);
    const auto steady = static_cast<size_t>(std::ceil(StillShare * static_cast<double>(end - begin + 1)));
    size_t start = begin;
    while (start + 1 < end && std::abs(v[start + 1] - first) <= still)
        ++start;
    size_t stop = end;
    while (stop > start + 1 && std::abs(v[stop - 1] - last) <= still)
        --stop;
    return {std::max(begin, start - std::min(start, steady)), std::min(end, stop + steady)};
}

bool Present(const Table& table, int column, size_t row)
{
    return column < 0 || !std::isnan(table.columns[column].values[row]);
}

void AddRuns(const Table& table, const std::vector<size_t>& rows, const TableSweep& model,
             std::vector<TableSweep>& sweeps)
{
    std::vector<double> v;
    v.reserve(rows.size());
    for (const size_t row : rows)
        v.push_back(table.columns[model.columns.voltage].values[row]);
    if (v.size() < 2)
        return;
    const auto [lowAt, highAt] = std::minmax_element(v.begin(), v.end());
    const double low = *lowAt;
    const double high = *highAt;
    const std::vector<size_t> turns = TurningPoints(v, TurnShare * (high - low));
    size_t longest = 0;
    for (size_t k = 0; k + 1 < turns.size(); ++k)
        longest = std::max(longest, turns[k + 1] - turns[k] + 1);
    for (size_t k = 0; k + 1 < turns.size(); ++k) {
        const size_t points = turns[k + 1] - turns[k] + 1;
        if (points < FewestPoints || static_cast<double>(points) < ShortestShare * static_cast<double>(longest))
            continue;
        const auto [begin, end] = WithoutStill(v, turns[k], turns[k + 1]);
        TableSweep sweep = model;
        sweep.rows.assign(rows.begin() + static_cast<ptrdiff_t>(begin), rows.begin() + static_cast<ptrdiff_t>(end) + 1);
        sweeps.push_back(std::move(sweep));
    }
}

// The columns our own export gives the tube's settings in: where one of them
// changes, so does the curve.
std::vector<size_t> SettingColumns(const Table& table)
{
    constexpr std::string_view Settings[] = {"model", "gas", "temperature_C", "contact_V"};
    std::vector<size_t> columns;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        if (std::find(std::begin(Settings), std::end(Settings), table.columns[c].label) != std::end(Settings))
            columns.push_back(c);
    }
    return columns;
}

bool SameSettings(const Table& table, const std::vector<size_t>& columns, size_t row, size_t other)
{
    for (const size_t c : columns) {
        const TableColumn& column = table.columns[c];
        if (column.numeric) {
            const double a = column.values[row];
            const double b = column.values[other];
            if (a != b && !(std::isnan(a) && std::isnan(b)))
                return false;
        } else if (column.texts[row] != column.texts[other]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<TableSweep> FindSweeps(const Table& table, const ColumnChoice& choice)
{
    std::vector<TableSweep> sweeps;
    const size_t rowCount = table.lines.size();
    const std::vector<size_t> settings = SettingColumns(table);
    for (size_t p = 0; p < choice.pairs.size(); ++p) {
        const ColumnPair pair = choice.pairs[p];
        std::vector<size_t> rows;
        TableSweep model{pair, p, {}, 0};
        for (size_t row = 0; row < rowCount; ++row) {
            if (!Present(table, pair.voltage, row) || !Present(table, pair.current, row) ||
                !Present(table, choice.parameter, row))
                continue;
            const double parameter = choice.parameter < 0 ? 0 : table.columns[choice.parameter].values[row];
            // A new retarding voltage starts a new family member, and so do
            // the tube's other settings in a file of ours.
            if (!rows.empty() && (parameter != model.parameter || !SameSettings(table, settings, rows.back(), row))) {
                AddRuns(table, rows, model, sweeps);
                rows.clear();
            }
            model.parameter = parameter;
            rows.push_back(row);
        }
        AddRuns(table, rows, model, sweeps);
    }
    return sweeps;
}

SweepCurve CurveOf(const Table& table, const ColumnChoice& choice, const TableSweep& sweep)
{
    SweepCurve curve;
    curve.volts.reserve(sweep.rows.size());
    curve.current.reserve(sweep.rows.size());
    const double sign = choice.flipSign ? -1 : 1;
    for (const size_t row : sweep.rows) {
        curve.volts.push_back(table.columns[sweep.columns.voltage].values[row] * choice.voltageFactor);
        curve.current.push_back(sign * table.columns[sweep.columns.current].values[row]);
    }
    return curve;
}

} // namespace labfile
