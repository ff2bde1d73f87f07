#include "WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {

// The zoom's resolution when fitted: a thousandth.
constexpr double FitStep = 0.001;

int Scaled(int designed, double factor)
{
    return static_cast<int>(std::ceil(designed * factor - 1e-9));
}

bool Fits(Size block, Size room)
{
    return block.width <= room.width && block.height <= room.height;
}

// The chart and the ΔU panel within `curve`, if the chart stays readable
// there and the panel needs no sideways scrolling: every column beside the
// chart, else below it, else the first column beside it. Where the chart is
// all the window shows (`chartFirst`) and the panel fits both beside and
// below, it goes where it takes less of the chart's room.
bool SplitCurve(const Rect& curve, const PanelNeeds& panel, Size around, bool chartFirst, Placement& placement)
{
    const Size least = {ChartLeast.width + around.width, ChartLeast.height + around.height};
    const int chartHigh = std::max(least.height, panel.height);
    const auto besideFits = [&](int panelWidth) {
        return curve.width >= least.width + panelWidth && curve.height >= chartHigh;
    };
    const bool belowFits =
        curve.width >= std::max(least.width, panel.allColumns) && curve.height >= least.height + panel.height;
    const long long besideTakes = static_cast<long long>(panel.allColumns) * curve.height;
    const long long belowTakes = static_cast<long long>(panel.height) * curve.width;
    PanelFit fit = PanelFit::Beside;
    if (besideFits(panel.allColumns) && !(chartFirst && belowFits && belowTakes < besideTakes))
        fit = PanelFit::Beside;
    else if (belowFits)
        fit = PanelFit::Below;
    else if (besideFits(panel.firstColumn))
        fit = PanelFit::FirstColumn;
    else
        return false;
    if (fit == PanelFit::Below) {
        placement.chart = {curve.x, curve.y, curve.width, curve.height - panel.height};
        placement.panel = {curve.x, placement.chart.Bottom(), curve.width, panel.height};
    } else {
        const int panelWidth = fit == PanelFit::Beside ? panel.allColumns : panel.firstColumn;
        placement.chart = {curve.x, curve.y, curve.width - panelWidth, curve.height};
        placement.panel = {placement.chart.Right(), curve.y, panelWidth, curve.height};
    }
    placement.panelFit = fit;
    placement.curve = curve;
    const Rect& p = placement.panel;
    placement.orderPlot = {p.x, p.Bottom() - panel.orderPlot, p.width, panel.orderPlot};
    return true;
}

// The curve right of the form's block, else below it.
bool PlaceCurveBeside(const Input& input, Size block, Placement& placement)
{
    const Size client = input.client;
    const Rect right = {block.width, 0, client.width - block.width, client.height};
    if (SplitCurve(right, input.panel, input.aroundChart, false, placement)) {
        placement.bar.width = block.width;
        return true;
    }
    const Rect below = {0, block.height, client.width, client.height - block.height};
    return SplitCurve(below, input.panel, input.aroundChart, false, placement);
}

bool CurveFitsAt(const Input& input, double factor)
{
    Placement probe;
    const Size block = FormBlock(input, factor);
    return Fits(block, input.client) && PlaceCurveBeside(input, block, probe);
}

// The largest factor, to a thousandth, up to `most`, at which `fits` holds,
// or `least` where none at or above it does.
template <typename Fits>
double LargestFactor(double least, double most, Fits fits)
{
    int low = static_cast<int>(std::ceil(least / FitStep));
    int high = static_cast<int>(std::floor(most / FitStep));
    if (!fits(low * FitStep))
        return least;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (fits(mid * FitStep))
            low = mid;
        else
            high = mid - 1;
    }
    return low * FitStep;
}

double FitAlone(const Input& input)
{
    return LargestFactor(FitStep, MostFit, [&](double f) { return Fits(FormBlock(input, f), input.client); });
}

// The largest step up to the one chosen at which `fits` holds, if any.
template <typename Fits>
int LargestStep(int chosen, Fits fits)
{
    int found = 0;
    for (const int step : ZoomSteps)
        if (step <= chosen && fits(step / 100.0))
            found = step;
    return found;
}

void PlaceCurveView(const Input& input, Placement& placement)
{
    const Size client = input.client;
    const int compact = std::min(input.compactBar, client.height);
    placement.bar = {0, client.height - compact, client.width, compact};
    placement.curveShown = true;
    const Rect curve = {0, 0, client.width, client.height - compact};
    if (SplitCurve(curve, input.panel, input.aroundChart, true, placement))
        return;
    // Below the least the rule is made for: the chart takes what is left.
    placement.curve = curve;
    placement.chart = curve;
    placement.panel = {};
    placement.orderPlot = {};
}

} // namespace

Size FormBlock(const Input& input, double factor)
{
    const int formWidth = Scaled(input.form.width, factor);
    const int width = std::max(formWidth, Scaled(input.barLeastWidth, factor));
    return {width, Scaled(input.form.height, factor) + Scaled(input.bar, factor)};
}

Placement Place(const Input& input)
{
    Placement placement;
    const bool withCurve = input.curveShown && input.view == View::TubeAndCurve;
    const auto curveFits = [&](double f) { return CurveFitsAt(input, f); };
    const auto formFits = [&](double f) { return Fits(FormBlock(input, f), input.client); };
    if (input.zoom.fit) {
        if (withCurve && curveFits(LeastLegible))
            placement.factor = LargestFactor(LeastLegible, MostFit, curveFits);
        else
            placement.factor = FitAlone(input);
    } else {
        // Up to 100 % a step is taken as chosen: the designed form scrolls in
        // a window too small for it. Above, the largest step that fits is;
        // the curve gives way to it rather than limit it.
        const int least = std::min(input.zoom.percent, 100);
        const int step = std::max(LargestStep(input.zoom.percent, formFits), least);
        placement.factor = step / 100.0;
        placement.limited = step != input.zoom.percent;
    }

    return PlaceAt(input, placement.factor, placement.limited);
}

Placement PlaceAt(const Input& input, double factor, bool limited)
{
    Placement placement;
    placement.factor = factor;
    placement.limited = limited;
    if (input.view == View::CurveLarge) {
        PlaceCurveView(input, placement);
        return placement;
    }
    const Size block = FormBlock(input, factor);
    placement.form = {0, 0, Scaled(input.form.width, factor), Scaled(input.form.height, factor)};
    placement.bar = {0, placement.form.height, std::max(block.width, input.client.width), Scaled(input.bar, factor)};
    if (input.curveShown && input.view == View::TubeAndCurve) {
        placement.curveShown = Fits(block, input.client) && PlaceCurveBeside(input, block, placement);
        placement.curveNeedsRoom = !placement.curveShown;
    }
    return placement;
}

} // namespace layout
