#pragma once

#include "ColumnGuess.h"
#include "Table.h"

#include <cstddef>
#include <vector>

namespace labfile {

// One pass of the voltage over its range.
struct TableSweep {
    ColumnPair columns;
    size_t pair = 0;          // which of the choice's pairs
    std::vector<size_t> rows; // rows of the table, in the file's order
    double parameter = 0;     // the retarding voltage, where the table has a column of it
};

// The sweeps of a table: each pair of columns is cut where the voltage turns
// or jumps back (a sawtooth, a triangle, blocks stacked one below the other)
// and where the retarding voltage changes; a stretch where the voltage stands
// still before a ramp, and its hold after, are left out. Rows without a
// voltage or a current are skipped.
std::vector<TableSweep> FindSweeps(const Table& table, const ColumnChoice& choice);

// A sweep's points in volts, and its current signed so that it rises.
struct SweepCurve {
    std::vector<double> volts;
    std::vector<double> current;
};
SweepCurve CurveOf(const Table& table, const ColumnChoice& choice, const TableSweep& sweep);

} // namespace labfile
