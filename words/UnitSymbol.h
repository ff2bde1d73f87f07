#pragma once

#include "analysis/CurrentUnit.h"

#include <string>

namespace words {

// A current's unit as the front ends write it: the reader's name with µ for
// u ("µA"); empty for an amplifier's volts and for arbitrary units, which
// each front end words in its language.
std::string UnitSymbol(analysis::CurrentUnit unit);

} // namespace words
