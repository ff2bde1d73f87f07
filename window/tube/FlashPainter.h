#pragma once

#include "display/TubeLayers.h"
#include "gases/GasTable.h"

#include <QColor>

class QPainter;

// The colour a gas glows in when its atoms are excited, as its row gives it.
QColor GlowColour(gases::Gas gas);

// The glow and the flashes over the raster, in the raster's pixels.
void PaintOverlay(QPainter& painter, const display::TubeOverlay& overlay);
