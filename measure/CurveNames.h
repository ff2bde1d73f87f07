#pragma once

#include "CurveSet.h"

#include <vector>

namespace measure {

// The names of the curves listed together, each left with what tells it
// apart: of the names that give a tube, a part all of them share (the model
// and gas, mercury's oven, a contact potential other than the gas's own, the
// retarding voltage of those that have one) is left out, so two mercury
// curves at 150 °C and 200 °C are named by their ovens. A measured curve
// keeps its file. One curve alone keeps its whole tube, and so does a
// simulation that would be left with nothing of its own.
void TellApart(std::vector<CurveName>& names);

} // namespace measure
