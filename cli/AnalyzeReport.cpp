/*
 * Writes what an analysis found: the results as CSV and the curve as a figure, each only where the
 * options name a path. WriteReport does the CSV first and stops if that fails, so no figure is
 * tried after it. FigureOf gathers the figure as plain data, which becomes SVG text whatever the
 * ending of the plot's name. That text is then either written as it stands or handed to the
 * renderer with the size and the path.
 */
#include "AnalyzeReport.h"

#include "analysis/Minima.h"
#include "figure/FigureSvg.h"
#include "measure/SignificantDigits.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

namespace cli {

namespace {

// Beside the file first, then in its place: an old file stays as it was
// where the new one cannot be written.
bool WriteWhole(const std::string& path, const std::string& contents, std::ostream& err)
{
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << contents;
        // Closing writes out what is still buffered, so a full disk shows in the stream's state
        // before the rename is tried.
        out.close();
        if (out && std::rename(part.c_str(), path.c_str()) == 0)
            return true;
    }
    // Reached when opening, writing or renaming failed; a half-written part file must not stay
    // behind.
    std::remove(part.c_str());
    err << "kolvane: " << path << ": cannot be written\n";
    return false;
}

std::string FileName(const std::string& path)
{
    // Both kinds of slash count on every platform: "data/run.csv" gives "run.csv", and a bare name
    // comes back unchanged.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

figure::Figure FigureOf(const AnalyzeOptions& options, const Analyzed& analyzed)
{
    figure::Figure figure;
    figure.size = options.size;
    figure.title = FileName(options.file);
    figure.voltageTitle = "accelerating voltage U in V";
    figure.measuredTitle = "current I in " + analyzed.currentUnit;
    // Without a fitted spacing the figure simply carries no note.
    if (const auto spacing = analysis::FitSpacing(analyzed.results.minima)) {
        const measure::Rounded rounded = measure::RoundToUncertainty(spacing->volts, spacing->uncertainty);
        figure.note = "\u0394U = " + rounded.value + " V \u00B1 " + rounded.uncertainty + " V";
    }
    figure::Series series;
    series.name = figure.title + (options.sweep ? ", sweep " + std::to_string(*options.sweep) : std::string());
    series.colour = {30, 140, 60};
    series.shape = figure::Shape::Line;
    series.axis = figure::Axis::Measured;
    // The length of volts rules the loop, so current must hold at least as many values.
    for (size_t k = 0; k < analyzed.curve.volts.size(); ++k)
        series.points.push_back({analyzed.curve.volts[k], analyzed.curve.current[k]});
    for (const analysis::Minimum& minimum : analyzed.results.minima)
        series.marks.push_back(minimum.volts);
    figure.series.push_back(std::move(series));
    return figure;
}

bool EndsInSvg(std::string path)
{
    for (char& c : path)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path.ends_with(".svg");
}

} // namespace

bool WriteReport(const AnalyzeOptions& options, const Analyzed& analyzed, std::ostream& err,
                 const FigureRenderer& render)
{
    if (!options.results.empty()) {
        std::ostringstream csv;
        measure::WriteResultsCsv(csv, analyzed.results);
        if (!WriteWhole(options.results, csv.str(), err))
            return false;
    }
    if (options.plot.empty())
        return true;
    const std::string svg = figure::FigureSvg(FigureOf(options, analyzed));
    if (EndsInSvg(options.plot))
        return WriteWhole(options.plot, svg, err);
    // An empty std::function throws when called, so it is refused here with a message instead.
    if (!render) {
        err << "kolvane: " << options.plot << ": only an SVG figure can be written here\n";
        return false;
    }
    if (const std::string reason = render(svg, options.size, options.plot); !reason.empty()) {
        err << "kolvane: " << options.plot << ": " << reason << '\n';
        return false;
    }
    return true;
}

} // namespace cli
