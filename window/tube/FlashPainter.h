#pragma once

#include "display/ExcitationFlashes.h"
#include "display/GlowLayer.h"
#include "sim/TubeSettings.h"

#include <QColor>

#include <vector>

class QPainter;

// The colour a gas glows in when its atoms are excited, as its row gives it.
QColor GlowColour(gases::Gas gas);

// The flashes as discs of the simplified model's shape, in the raster's pixels.
void PaintFlashes(QPainter& painter, const std::vector<display::ExcitationFlashes::Flash>& flashes, gases::Gas gas);

// The glow where the gas keeps being excited, over the raster in its pixels:
// the brighter a cell against the brightest, the more of the gas's colour.
void PaintGlow(QPainter& painter, const display::GlowLayer& glow, gases::Gas gas);
