#pragma once

#include "Figure.h"

#include <string>

namespace figure {

// The figure as an SVG document of its size, the same text wherever it is
// made (the window, the command line, the browser page): numbers without the
// locale, texts escaped. An empty curve is left out, legend and all.
std::string FigureSvg(const Figure& figure);

} // namespace figure
