#pragma once

#include "AnalyzeOptions.h"
#include "AnalyzeReport.h"

#include <iosfwd>

namespace cli {

// kolvane --analyze: reads a measured file, writes the chosen sweep as CSV to
// `out`, and to `err` which columns and sweep were taken, one line per
// minimum and the spacing, or why there is none. Returns the exit status: 0,
// 1 for a file that cannot be read or holds no curve, 2 where the options do
// not fit the file. Where the options ask, the results go to a CSV file and
// the figure to an SVG file, or through `render` to a PNG or PDF; one that
// cannot be written exits 1.
int RunAnalyzeCommand(const AnalyzeOptions& options, std::istream& file, std::ostream& out, std::ostream& err,
                      const FigureRenderer& render = {});

} // namespace cli
