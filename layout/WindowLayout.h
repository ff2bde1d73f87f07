#pragma once

#include "Geometry.h"

#include <array>

// Where the window's parts go: the designed form at its zoom, the bar below
// it (meter, retarding slider, zoom, tube controls) and the
// curve (its chart and the ΔU panel), from the client's size alone. Nothing
// of the form or the bar is ever covered, the chart is never smaller than
// it stays readable at, and the ΔU panel never scrolls sideways.
namespace layout {

// The zoom steps, in per cent of the designed size.
inline constexpr std::array<int, 7> ZoomSteps = {75, 100, 125, 150, 200, 250, 300};

// The chart's least readable size: its axis numbers and titles whole.
inline constexpr Size ChartLeast = {480, 300};

// A form fitted beside the curve stays legible down to the smallest step;
// alone, it takes whatever the client leaves, up to the largest step.
inline constexpr double LeastLegible = ZoomSteps.front() / 100.0;
inline constexpr double MostFit = ZoomSteps.back() / 100.0;

enum class View {
    TubeAndCurve, // the form, its bar, and the curve where it is readable
    CurveLarge,   // the curve fills the window above a compact bar
};

struct Zoom {
    bool fit = false;  // "An Fenster anpassen"
    int percent = 100; // the step chosen, when not fitted
};

// What the ΔU panel needs, measured by the window at its fonts.
struct PanelNeeds {
    int allColumns = 0;  // the table's width with every column whole
    int firstColumn = 0; // its width folded to the first column
    int height = 0;      // the table's least height with the order plot below it
    int orderPlot = 0;   // the order plot's height, at the panel's foot
    bool operator==(const PanelNeeds&) const = default;
};

struct Input {
    Size client;           // the room the window's client may take: on a screen, what it leaves
    Size form;             // the designed form at 100 %
    int bar = 0;           // the bar's height at 100 %; it grows with the zoom
    int barLeastWidth = 0; // at 100 %
    int compactBar = 0;    // the curve view's bar, which keeps Start, Stopp and the meter
    Zoom zoom;
    View view = View::TubeAndCurve;
    bool curveShown = false;
    PanelNeeds panel;
    Size aroundChart; // what the curve's tool bar and margins take around its chart
};

enum class PanelFit {
    Beside,      // every column, right of the chart
    Below,       // every column, below the chart
    FirstColumn, // right of the chart, the rest of a row in its tooltip
};

struct Placement {
    double factor = 1;    // the form's zoom in force
    bool limited = false; // the step chosen did not fit and a smaller one, no less than 100 %, is in force
    Rect form;            // empty in the curve view
    Rect bar;             // the bar, or the compact bar in the curve view
    bool curveShown = false;
    // The curve was asked for beside the form but finds no readable room
    // there: it belongs in the curve view (or on a second screen).
    bool curveNeedsRoom = false;
    Rect curve; // the chart and the panel together
    Rect chart;
    Rect panel;
    Rect orderPlot; // inside the panel
    PanelFit panelFit = PanelFit::Beside;
};

Placement Place(const Input& input);
// The parts placed with the form at `factor`, a zoom already judged.
Placement PlaceAt(const Input& input, double factor, bool limited = false);

// The form and its bar at `factor`, as one block from the top-left corner.
Size FormBlock(const Input& input, double factor);

} // namespace layout
