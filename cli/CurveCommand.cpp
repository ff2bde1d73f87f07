/*
 * Runs the coarse pass, then the refined one unless told to stop, and reports on the last result,
 * with the CSV alone on `out` so that it can be piped.
 */
#include "CurveCommand.h"

#include "measure/CurveCsv.h"
#include "measure/Falls.h"
#include "measure/Sweep.h"

#include <ostream>

namespace cli {

namespace {

int32_t ThreadsOf(const CurveOptions& options)
{
    return options.threads > 0 ? options.threads : measure::WorkersPerMachine();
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
    // Buffered output may fail only when flushed, so the check below needs this first.
    out.flush();
    if (!out) {
        err << "kolvane: the curve could not be written to standard output\n";
        return 1;
    }
    // Too few falls still gives status 0, as the curve is already written.
    const auto spacing = measure::SpacingOfFalls(measure::FindFalls(result.points));
    if (spacing)
        err << measure::SpacingText(*spacing, '.') << '\n';
    else
        err << "\u0394U: fewer than three falls in this curve\n";
    return 0;
}

} // namespace cli
