#pragma once

namespace sim {

// The simplified model's arithmetic: an 80-bit extended float with a 64-bit
// significand, rounded to nearest after each operation. On x86 that is long
// double, and only there do its electrons take the paths the golden run
// records; the step's source insists on it (FrameStep.cpp). Elsewhere long
// double is another type, and the paths differ.
using Extended = long double;

} // namespace sim
