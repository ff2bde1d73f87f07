// The experiment, the lab-file reader and the analysis for the page.
#include "PageExperiment.h"
#include "Values.h"
#include "analysis/Minima.h"
#include "labfile/TableReader.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using web::PageExperiment;

// The upper bound that SetSpeed checks against; the position itself may still be 400.
constexpr int32_t HighestSpeedPosition = 400;

// The pixels are copied out of the JavaScript array into a vector of bytes. The new object belongs
// to the page's handle and is freed by its delete().
PageExperiment* MakeExperiment(const val& tubeRgba)
{
    return new PageExperiment(emscripten::convertJSArrayToNumberVector<uint8_t>(tubeRgba));
}

// Each setter refuses a value out of its range and then changes nothing.
bool SetVoltage(PageExperiment& experiment, int32_t position)
{
    // The upper bound depends on the model of the tube now set, so a page that changes both has to
    // set the tube first to be judged by the new range.
    if (position < 0 || position > sim::HighestVoltagePositionOf(experiment.Host().tube.model))
        return false;
    experiment.Host().voltagePosition = position;
    return true;
}

bool SetRetarding(PageExperiment& experiment, int32_t position)
{
    // Unlike the voltage's, this bound is the same for both models.
    if (position < 0 || position > sim::HighestRetardingPosition)
        return false;
    experiment.Host().retardingPosition = position;
    return true;
}

bool SetSpeed(PageExperiment& experiment, int32_t position)
{
    // Starts at 1, so 0 is refused here although it is a valid voltage position.
    if (position < 1 || position > HighestSpeedPosition)
        return false;
    experiment.SetSpeed(position);
    return true;
}

bool SetTube(PageExperiment& experiment, const val& value)
{
    // A value that cannot be read as a tube leaves both the tube and the voltage as they were.
    const std::optional<sim::TubeSettings> tube = web::TubeOf(value);
    if (!tube)
        return false;
    experiment.SetTube(*tube);
    const int32_t highest = sim::HighestVoltagePositionOf(tube->model);
    // Keeps the voltage within the new model's range, as SetVoltage would demand. If the new
    // highest were 300, a position of 450 would become 300 and one of 200 would stay.
    experiment.Host().voltagePosition = std::min(experiment.Host().voltagePosition, highest);
    return true;
}

val Tube(PageExperiment& experiment)
{
    return web::TubeValue(experiment.Host().tube);
}

void Seed(PageExperiment& experiment, uint32_t high, uint32_t low)
{
    // The seed comes in two halves because a JavaScript number holds whole numbers exactly only up
    // to 2^53. The high half is widened before the shift, since shifting a 32-bit value by 32 is
    // undefined; high 1 and low 2 give 4294967298.
    experiment.Seed(uint64_t(high) << 32 | low);
}

// A view of the core's memory, valid until the next call into the core.
val Pixels(PageExperiment& experiment, double nowMs)
{
    const std::span<const uint8_t> pixels = experiment.Pixels(nowMs);
    return val(emscripten::typed_memory_view(pixels.size(), pixels.data()));
}

val Reading(const PageExperiment& experiment)
{
    const std::optional<measure::Current> current = experiment.Reading();
    // No reading is told to the page as null, which keeps it apart from a measured current of
    // zero.
    if (!current)
        return val::null();
    val value = val::object();
    value.set("picoamperes", current->picoamperes);
    value.set("uncertainty", current->uncertainty);
    return value;
}

double Advance(PageExperiment& experiment, double nowMs, double budgetMs)
{
    // Returned as a double so that the page gets an ordinary number, as with the two counts below.
    return double(experiment.Advance(nowMs, budgetMs));
}

double FramesRun(const PageExperiment& experiment)
{
    return double(experiment.FramesRun());
}

double LiveElectrons(const PageExperiment& experiment)
{
    return double(experiment.LiveElectrons());
}

// A lab file's text as its table, or the error that stopped the reading.
// A copy in a typed array of the page's own memory.
template <typename Number>
val TypedArray(const char* type, const std::vector<Number>& numbers)
{
    // Constructing a typed array from a view copies the elements, so the result outlives the
    // vector. ReadLabTable needs this: its table is destroyed on return, and a bare view would
    // point at freed memory. The type named has to suit Number, or the elements are converted.
    return val::global(type).new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

val ReadLabTable(const std::string& bytes)
{
    std::istringstream in(bytes);
    const std::variant<labfile::Table, labfile::ImportError> read = labfile::ReadTable(in);
    val result = val::object();
    // The result holds either error, or columns and lines, so the page has to look for error
    // first.
    if (const auto* error = std::get_if<labfile::ImportError>(&read)) {
        val fault = val::object();
        // The page sees the enumerator's number, so reordering the faults changes what it is told.
        fault.set("fault", static_cast<int>(error->fault));
        fault.set("line", double(error->line));
        fault.set("column", error->column);
        fault.set("field", error->field);
        fault.set("message", labfile::ImportErrorMessage(*error));
        result.set("error", fault);
        return result;
    }
    const labfile::Table& table = std::get<labfile::Table>(read);
    val columns = val::array();
    for (const labfile::TableColumn& column : table.columns) {
        val entry = val::object();
        entry.set("label", column.label);
        entry.set("numeric", column.numeric);
        entry.set("values", TypedArray("Float64Array", column.values));
        columns.call<void>("push", entry);
    }
    result.set("columns", columns);
    result.set("lines", TypedArray("Int32Array", table.lines));
    return result;
}

// The minima of a curve and the fit of their spacing; null where the two
// arrays do not pair.
val AnalyzeCurve(const val& voltsValue, const val& currentValue)
{
    const std::vector<double> volts = emscripten::convertJSArrayToNumberVector<double>(voltsValue);
    const std::vector<double> current = emscripten::convertJSArrayToNumberVector<double>(currentValue);
    // Two empty arrays do pair and go on to the search.
    if (volts.size() != current.size())
        return val::null();
    const std::vector<analysis::Minimum> minima = analysis::FindMinima(volts, current);
    val result = val::object();
    val found = val::array();
    for (const analysis::Minimum& minimum : minima) {
        val entry = val::object();
        entry.set("volts", minimum.volts);
        entry.set("uncertainty", minimum.uncertainty);
        entry.set("order", minimum.order);
        found.call<void>("push", entry);
    }
    result.set("minima", found);
    // The spacing is fitted to the minima just found. The key is set in either case, to null where
    // no fit came about, while the minima are still given.
    const std::optional<analysis::Spacing> spacing = analysis::FitSpacing(minima);
    if (spacing) {
        val fit = val::object();
        fit.set("volts", spacing->volts);
        fit.set("uncertainty", spacing->uncertainty);
        result.set("spacing", fit);
    } else {
        result.set("spacing", val::null());
    }
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(kolvane_experiment)
{
    emscripten::constant("rasterWidth", display::RasterWidth);
    emscripten::constant("rasterHeight", display::RasterHeight);
    // Methods whose arguments and results need no conversion or check are bound directly; the
    // others go through the functions above, which take the experiment as their first parameter.
    emscripten::class_<PageExperiment>("Experiment")
        .constructor(&MakeExperiment, emscripten::allow_raw_pointers())
        .function("seed", &Seed)
        .function("setVoltage", &SetVoltage)
        .function("setRetarding", &SetRetarding)
        .function("setSpeed", &SetSpeed)
        .function("setTube", &SetTube)
        .function("tube", &Tube)
        .function("start", &PageExperiment::Start)
        .function("stop", &PageExperiment::Stop)
        .function("running", &PageExperiment::Running)
        .function("clearTube", &PageExperiment::ClearTube)
        .function("advance", &Advance)
        .function("frame", &PageExperiment::Frame)
        .function("pixels", &Pixels)
        .function("reading", &Reading)
        .function("framesRun", &FramesRun)
        .function("liveElectrons", &LiveElectrons);
    emscripten::function("readLabTable", &ReadLabTable);
    emscripten::function("analyzeCurve", &AnalyzeCurve);
}
