#pragma once

#include "CommandLine.h"

#include <iosfwd>

namespace cli {

// kolvane --curve: runs the sweep and writes the curve as CSV to `out`, and
// the spacing of its falls as one line to `err`. Returns the exit status.
int RunCurveCommand(const CurveOptions& options, std::ostream& out, std::ostream& err);

} // namespace cli
