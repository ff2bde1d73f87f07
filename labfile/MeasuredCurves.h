#pragma once

#include "ColumnGuess.h"
#include "Table.h"
#include "TableSweeps.h"
#include "analysis/MeasuredCurve.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace labfile {

// The chosen sweep (0-based), or every sweep where none is chosen.
std::vector<analysis::MeasuredCurve> MeasuredCurves(const Table& table, const ColumnChoice& choice,
                                                    const std::vector<TableSweep>& sweeps,
                                                    std::optional<size_t> chosen);

} // namespace labfile
