#pragma once

#include "AnalyzeOptions.h"
#include "analysis/Minima.h"
#include "figure/Figure.h"
#include "labfile/TableSweeps.h"
#include "measure/ResultsCsv.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace cli {

// Writes a figure's SVG text as a PNG or PDF file of its size; returns why it
// could not, or nothing. The program's main has one; without, only SVG is written.
using FigureRenderer = std::function<std::string(const std::string& svg, figure::Size size, const std::string& path)>;

// What --analyze read and found, for the report.
struct Analyzed {
    const labfile::SweepCurve& curve;
    measure::Results results;
    std::string currentUnit; // e.g. "nA"
};

// The results and the figure where the options ask for them. Each file is
// written whole or not at all; false, with the reason on `err`, where one
// could not be.
bool WriteReport(const AnalyzeOptions& options, const Analyzed& analyzed, std::ostream& err,
                 const FigureRenderer& render);

} // namespace cli
