#pragma once

#include "sim/realistic/TubeSettings.h"

#include <QString>

// The tube's settings in the window's words, as the controls offer them and
// as the curves are named by them.
QString ModelWord(sim::Model model);
QString GasWord(sim::Gas gas);
// What names a curve by its tube: "vereinfacht", or the gas with mercury's
// oven and a contact potential other than the gas's own.
QString TubeName(const sim::TubeSettings& tube);
