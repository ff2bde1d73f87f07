#pragma once

#include "Table.h"
#include "analysis/CurrentUnit.h"

#include <optional>
#include <string>
#include <vector>

namespace labfile {

// A voltage column and a current column, 0-based as fields of a data row.
struct ColumnPair {
    int voltage = -1;
    int current = -1;
};

// Which columns make the curve. A table may hold several curves: blocks side
// by side, or one voltage column with a current column for each run; then
// there is a pair for each, the guessed one first.
struct ColumnChoice {
    std::vector<ColumnPair> pairs;
    int parameter = -1;       // a retarding-voltage column: where it changes, a new sweep starts
    double voltageFactor = 1; // times the voltage column gives volts ("U/10" written: 10)
    // From the header: Volt where the current is an amplifier's output
    // voltage, Arbitrary where nothing tells.
    analysis::CurrentUnit currentUnit = analysis::CurrentUnit::Arbitrary;
    bool flipSign = false; // the current was recorded negative
};

// What the user said instead of the guess.
struct ColumnOverrides {
    std::optional<int> voltage; // 0-based
    std::optional<int> current; // 0-based
    std::optional<double> voltageFactor;
};

// Guesses from the header words and units, and from the data where the
// header does not tell: the voltage is the column that ramps, never a time or
// index column while another one ramps. Columns given in `overrides` are
// taken as they are; they must be numeric columns of the table.
ColumnChoice GuessColumns(const Table& table, const ColumnOverrides& overrides = {});

} // namespace labfile
