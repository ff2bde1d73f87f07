#pragma once

#include <cfloat>

// Every physical quantity of the simulation is an 80-bit extended float with a
// 64-bit significand, rounded to nearest after each operation. On x86-64 Linux
// that is long double; anything else would change the electrons' paths.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit x87 extended type");

namespace sim {
using Extended = long double;
}
