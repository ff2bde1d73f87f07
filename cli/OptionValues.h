#pragma once

#include "AnalyzeOptions.h"
#include "CurveOptions.h"
#include "Fault.h"
#include "OptionScan.h"

namespace cli {

// The values of a mode's options, once the arguments were collected without
// a fault: read, checked against each other, and kept in the options.
Fault ReadCurveValues(const Given& given, CurveOptions& curve);
Fault ReadAnalyzeValues(const Given& given, AnalyzeOptions& options);

} // namespace cli
