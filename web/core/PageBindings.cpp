// What the page needs beside the experiment: the apparatus' ranges, the
// readout's volts, the excitation profile as a picture, and where its parts
// go by the desktop's layout rule.
#include "PageExperiment.h"
#include "ProfilePicture.h"
#include "layout/WindowLayout.h"
#include "sim/Apparatus.h"

#include <emscripten/bind.h>

#include <string>
#include <vector>

namespace {

using emscripten::val;
using web::PageExperiment;

// Told to the page as highestSpeed, while the experiment's setSpeed checks against a constant of
// its own. The two have to change together, or the page would offer positions that are refused.
constexpr int32_t HighestSpeedPosition = 400;
// The designed form (ui/Unit1.ui's FormClient) at 100 %.
constexpr layout::Size DesignedForm = {929, 537};

// Builds a new plain object at each call, so the page may keep or change it without touching the
// core. The voltage and retarding limits come from the same source the experiment's setters check
// against.
val Apparatus()
{
    val value = val::object();
    val highest = val::object();
    // One limit for each model, as the voltage's range changes with the tube.
    highest.set("simplified", sim::HighestVoltagePositionOf(sim::Model::Simplified));
    highest.set("realistic", sim::HighestVoltagePositionOf(sim::Model::Realistic));
    value.set("highestVoltage", highest);
    value.set("highestRetarding", sim::HighestRetardingPosition);
    value.set("standardRetarding", sim::StandardRetardingPosition);
    value.set("highestSpeed", HighestSpeedPosition);
    value.set("lowestOvenC", sim::LowestOvenC);
    value.set("highestOvenC", sim::HighestOvenC);
    value.set("standardOvenC", sim::StandardOvenC);
    value.set("highestContactTenths", sim::HighestContactTenths);
    val gasList = val::array();
    for (const gases::GasRow& row : gases::Table) {
        val gas = val::object();
        gas.set("name", std::string(gases::NameOf(row.gas)));
        gas.set("oven", row.oven);
        gas.set("standardContactTenths", sim::StandardContactTenths(row.gas));
        gasList.call<void>("push", gas);
    }
    value.set("gases", gasList);
    val form = val::object();
    form.set("width", DesignedForm.width);
    form.set("height", DesignedForm.height);
    value.set("form", form);
    return value;
}

double VoltsOfPosition(int32_t position)
{
    return static_cast<double>(sim::VoltsOfPosition(position));
}

// A view of the core's memory, valid until the next call into the core.
val ProfilePixels(PageExperiment& experiment)
{
    // Static because the view returned below points into it and has to outlive the call. There is
    // one buffer for all experiments, so drawing another's profile overwrites the picture.
    static std::vector<uint8_t> pixels(web::ProfileBytes);
    const sim::RunHost& host = experiment.Host();
    // The marks follow the voltage and tube set at this moment, so the page has to ask again after
    // changing either.
    const web::ProfileMarks marks = web::MarksOf(host.Tube(), VoltsOfPosition(host.VoltagePosition()));
    web::DrawProfile(pixels, experiment.Core().Profile(), marks);
    return val(emscripten::typed_memory_view(pixels.size(), pixels.data()));
}

int Whole(const val& object, const char* key)
{
    const val field = object[key];
    // A missing field is undefined and gives 0, like any other value that is not a number.
    // Fractions are cut off, not rounded: 929.8 becomes 929.
    return field.typeOf().as<std::string>() == "number" ? static_cast<int>(field.as<double>()) : 0;
}

val RectValue(const layout::Rect& rect)
{
    val value = val::object();
    value.set("x", rect.x);
    value.set("y", rect.y);
    value.set("width", rect.width);
    value.set("height", rect.height);
    return value;
}

// The page's parts at a window of `client` CSS pixels, fitted: the form,
// the bar of `bar` rows at 100 % below it, and the curve where the rule
// finds it readable room.
val Place(const val& request)
{
    layout::Input input;
    input.client = {Whole(request, "width"), Whole(request, "height")};
    input.form = DesignedForm;
    input.bar = Whole(request, "bar");
    // The bar is never asked to be narrower than the designed form, and its compact height is set
    // to the full one, so no lower bar is on offer.
    input.barLeastWidth = DesignedForm.width;
    input.compactBar = input.bar;
    input.zoom = {true, 100};
    // Only a real true counts; 1, "true" or a missing field mean the curve is not shown.
    input.curveShown =
        request["curveShown"].typeOf().as<std::string>() == "boolean" && request["curveShown"].as<bool>();
    const val panel = request["panel"];
    // Without a panel, or with null, whose typeof is also "object", the input keeps its own
    // default; the same goes for aroundChart below.
    if (panel.typeOf().as<std::string>() == "object" && !panel.isNull())
        input.panel = {Whole(panel, "allColumns"), Whole(panel, "firstColumn"), Whole(panel, "height"),
                       Whole(panel, "orderPlot")};
    const val around = request["aroundChart"];
    if (around.typeOf().as<std::string>() == "object" && !around.isNull())
        input.aroundChart = {Whole(around, "width"), Whole(around, "height")};
    const layout::Placement placed = layout::Place(input);
    val value = val::object();
    value.set("factor", placed.factor);
    value.set("form", RectValue(placed.form));
    value.set("bar", RectValue(placed.bar));
    // The rule's answer, which can differ from the request, so the page has to go by this one.
    value.set("curveShown", placed.curveShown);
    value.set("curve", RectValue(placed.curve));
    value.set("chart", RectValue(placed.chart));
    value.set("panel", RectValue(placed.panel));
    return value;
}

} // namespace

EMSCRIPTEN_BINDINGS(kolvane_page)
{
    emscripten::constant("profileRows", web::ProfileRows);
    emscripten::function("apparatus", &Apparatus);
    emscripten::function("voltsOfPosition", &VoltsOfPosition);
    emscripten::function("profilePixels", &ProfilePixels);
    emscripten::function("place", &Place);
}
