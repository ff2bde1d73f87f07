/*
 * Runs a sweep and reports it: the curve to one stream, what is read from the curve to the other.
 * The coarse pass runs in every case; unless the options stop there, the refined pass runs on the
 * same Sweep and its result replaces the first. The curve is written before the spacing is sought,
 * so a failed write ends with status 1 and no spacing. The model then decides how the spacing is
 * found, by minima or by falls. A curve too short for a spacing still counts as success.
 */
#include "CurveCommand.h"

#include "measure/CurveCsv.h"
#include "measure/Falls.h"
#include "measure/SignificantDigits.h"
#include "measure/SimulatedMinima.h"
#include "measure/Sweep.h"

#include <ostream>

namespace cli {

namespace {

int32_t ThreadsOf(const CurveOptions& options)
{
    return options.threads > 0 ? options.threads : measure::WorkersPerMachine();
}

// The realistic model's valleys do not fall to zero: its curve is read as a
// measured one is, by its minima and their spacing.
void WriteMinima(std::ostream& err, const measure::Curve& points)
{
    const std::vector<analysis::Minimum> minima = measure::SimulatedMinima(points);
    for (const analysis::Minimum& minimum : minima) {
        const measure::Rounded rounded = measure::RoundToUncertainty(minimum.volts, minimum.uncertainty);
        err << "minimum " << minimum.order << ": " << rounded.value << " V \u00B1 " << rounded.uncertainty << " V\n";
    }
    if (const auto spacing = analysis::FitSpacing(minima))
        err << measure::SpacingText(*spacing, '.') << '\n';
    else
        err << "\u0394U: fewer than two minima in this curve\n";
}

} // namespace

int RunCurveCommand(const CurveOptions& options, std::ostream& out, std::ostream& err)
{
    measure::Sweep sweep(options.plan);
    const int32_t threads = ThreadsOf(options);
    measure::SweepResult result = sweep.Run(measure::Pass::Coarse, threads);
    if (!options.coarse)
        result = sweep.Run(measure::Pass::Refined, threads);

    measure::WriteCurveCsv(out, result.points);
    // Without the flush a failed write could stay hidden in the buffer and the check below would
    // pass.
    out.flush();
    if (!out) {
        err << "kolvane: the curve could not be written to standard output\n";
        return 1;
    }
    if (options.plan.tube.model == sim::Model::Realistic) {
        WriteMinima(err, result.points);
        return 0;
    }
    const auto spacing = measure::SpacingOfFalls(measure::FindFalls(result.points));
    if (spacing)
        err << measure::SpacingText(*spacing, '.') << '\n';
    else
        err << "\u0394U: fewer than three falls in this curve\n";
    return 0;
}

} // namespace cli
