// libFuzzer entry for measured lab files, as kolvane --analyze reads them:
// any input comes back as an error with a line in the file, or as a table
// whose columns all have a value for each row; the guess, the sweeps and the
// minima then stay within the table and give finite numbers.
#include "measure/ColumnGuess.h"
#include "measure/MeasuredFalls.h"
#include "measure/SignificantDigits.h"
#include "measure/Sweeps.h"
#include "measure/TableReader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckTable(const measure::Table& table)
{
    const size_t rows = table.lines.size();
    Check(rows > 0 && std::ssize(table.lines) <= measure::MaxTableRows);
    Check(std::ranges::is_sorted(table.lines));
    for (const measure::TableColumn& column : table.columns)
        Check(column.numeric ? column.values.size() == rows : column.texts.size() == rows);

    const measure::ColumnChoice choice = measure::GuessColumns(table);
    const auto numericColumn = [&](int c) {
        return c >= 0 && c < std::ssize(table.columns) && table.columns[c].numeric;
    };
    for (const measure::ColumnPair& pair : choice.pairs)
        Check(numericColumn(pair.voltage) && numericColumn(pair.current) && pair.voltage != pair.current);
    Check(std::isfinite(choice.voltageFactor) && choice.voltageFactor > 0);

    for (const measure::TableSweep& sweep : measure::FindSweeps(table, choice)) {
        Check(sweep.pair < choice.pairs.size() && !sweep.rows.empty());
        Check(std::ranges::all_of(sweep.rows, [&](size_t row) { return row < rows; }));
        const measure::SweepCurve curve = measure::CurveOf(table, choice, sweep);
        const auto minima = measure::FindMinima(curve.volts, curve.current);
        for (const measure::Minimum& m : minima)
            Check(std::isfinite(m.volts) && m.order >= 1);
        if (const auto spacing = measure::SpacingOfMinima(minima))
            measure::RoundToUncertainty(spacing->volts, spacing->uncertainty);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const auto result = measure::ReadTable(in);
    if (const auto* error = std::get_if<measure::ImportError>(&result)) {
        // UTF-16 has a line for every two bytes at most.
        Check(error->line >= 0 && error->line <= std::ssize(text) + 1);
        Check(!measure::ImportErrorMessage(*error).empty());
    } else {
        CheckTable(std::get<measure::Table>(result));
    }
    return 0;
}
