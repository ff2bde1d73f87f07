#pragma once

#include "analysis/Plausibility.h"

#include <string>

namespace measure {

// Why the excitation energy the minima give cannot hold, in the English of
// the command line and the results file.
std::string NotPlausibleText(const analysis::Implausible& implausible);

} // namespace measure
