#pragma once

#include "Words.h"
#include "measure/CollectorCurrent.h"

#include <optional>
#include <string>

namespace words {

// The meter's text: the reading in pA with as many digits as its counting
// uncertainty warrants, "misst …" while a run counts towards its first
// reading, and a dash where there is none.
std::string MeterText(const std::optional<measure::Current>& current, bool running, const Words& words);

} // namespace words
