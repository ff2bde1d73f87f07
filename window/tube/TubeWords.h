#pragma once

#include "analysis/GasMatch.h"
#include "sim/TubeSettings.h"

#include <QString>

// The tube's settings in the window's words, as the controls offer them and
// as the curves are named by them.
QString ModelWord(sim::Model model);
QString GasWord(gases::Gas gas);
// What names a curve by its tube: "vereinfacht", or the gas with mercury's
// oven and a contact potential other than the gas's own; each part only
// where asked for ("180 °C" for mercury's oven alone), empty for none.
QString TubeName(const sim::TubeSettings& tube, bool model = true, bool oven = true, bool contact = true);
// Which gas a measured curve's spacing fits: "Gas: Neon", or why none fits
// at the voltage's factor in force and what would.
QString GasReadingText(const analysis::GasReading& reading, double factor);
