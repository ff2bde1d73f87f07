// The figure writer's rules the page draws by too: the axes' steps, and the
// sizes a figure for a report is offered at.
#include "figure/AxisTicks.h"
#include "figure/Figure.h"

#include <emscripten/bind.h>

namespace {

using emscripten::val;

val AxisTicks(double low, double high, int32_t wanted)
{
    const figure::Ticks ticks = figure::TicksFor(low, high, wanted < 1 ? 1 : wanted);
    val value = val::object();
    value.set("low", ticks.low);
    value.set("high", ticks.high);
    value.set("step", ticks.step);
    val values = val::array();
    for (const double tick : ticks.values)
        values.call<void>("push", tick);
    value.set("values", values);
    return value;
}

// Landscape first, the default, as the desktop's menu offers them.
val FigureSizes()
{
    val sizes = val::array();
    for (const figure::Size size : {figure::Landscape, figure::A5At300Dpi}) {
        val each = val::object();
        each.set("width", size.width);
        each.set("height", size.height);
        sizes.call<void>("push", each);
    }
    return sizes;
}

} // namespace

EMSCRIPTEN_BINDINGS(kolvane_figure)
{
    emscripten::function("axisTicks", &AxisTicks);
    emscripten::function("figureSizes", &FigureSizes);
}
