#pragma once

#include "analysis/CurrentUnit.h"

#include <QString>

// A current's unit as the window writes it: the reader's name with µ for u
// ("µA"); empty for an amplifier's volts and for arbitrary units, which the
// window words in its language.
QString UnitSymbol(analysis::CurrentUnit unit);
