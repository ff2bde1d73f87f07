#pragma once

#include "Geometry.h"

// What the curve's parts need around its chart, given at 100 %: their fonts
// follow the form's zoom, so the rule shows them at the factor in force.
// The window measures them at the fonts in force and takes them back to
// 100 %; a measurement at another zoom may differ by a rounded pixel or two,
// and the larger is kept, so that a fit that changes the fonts never needs
// more room than it was given.
namespace layout {

// What the ΔU panel needs.
struct PanelNeeds {
    int allColumns = 0;  // the table's width with every column whole
    int firstColumn = 0; // its width folded to the first column
    int height = 0;      // the table's least height with the order plot below it
    int orderPlot = 0;   // the order plot's height, at the panel's foot
    bool operator==(const PanelNeeds&) const = default;
};

PanelNeeds AtZoom(const PanelNeeds& designed, double factor);
Size AtZoom(Size designed, double factor);
PanelNeeds AtDesigned(const PanelNeeds& measured, double factor);
Size AtDesigned(Size measured, double factor);
// Each need the larger of the two.
PanelNeeds Larger(const PanelNeeds& a, const PanelNeeds& b);
Size Larger(Size a, Size b);

} // namespace layout
