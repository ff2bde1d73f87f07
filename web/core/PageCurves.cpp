/*
 * Starts voltage sweeps for the page, gathers their points with the meter's runs and the imported
 * measurements in one curve set, and turns that set into JavaScript values, CSV text or an SVG
 * figure. A start first copies the page's settings into the set, then hands plans to the queue,
 * which reports points, passes and the end through the private listener methods. The curve set
 * belongs to the experiment and is held by reference, so the sweep callbacks find their curve
 * again by retarding position and tube, not by a kept index. The calls to the page's listener
 * carry no data; View rebuilds the whole state whenever it is asked.
 */
#include "PageCurves.h"

#include "CurveTexts.h"
#include "figure/FigureSvg.h"
#include "measure/BesideMeasured.h"
#include "measure/CurveColours.h"
#include "measure/CurveCsv.h"
#include "measure/MeasuredCsv.h"
#include "measure/MeasuredResults.h"
#include "measure/ResultsCsv.h"
#include "sim/TubeSettings.h"
#include "words/Filled.h"
#include "words/UnitSymbol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace web {

namespace {

using emscripten::val;
using words::Key;
using words::Template;

// "#rrggbb", as the page's styles and canvas take a colour.
std::string Hex(const measure::Rgb& colour)
{
    // Seven characters and the closing null fill the array exactly: {200, 70, 20} becomes
    // "#c84614".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// The desktop's colours of the runs and of the live point.
constexpr measure::Rgb RunsColour{200, 70, 20};
constexpr measure::Rgb LiveColour{230, 20, 20};

constexpr Key FigureTitle = Template("CurveChart", "Kennlinie");
constexpr Key VoltageTitle = Template("CurveChart", "Beschleunigungsspannung U in V");
constexpr Key CurrentTitle = Template("CurveChart", "Kollektorstrom I in pA");

constexpr Key NoMinimum =
    Template("CurveWindow", "Das Modell zeigt über diese Spannungen kein Minimum; die Simulation unterbleibt.");
// ReferenceDone fills %1 without decimals and %2 with one.
constexpr Key Clipped =
    Template("CurveWindow", "Die Simulation endet bei %1 V, wo das Modell endet; die Messung reicht bis %2 V.");
constexpr Key ContactAtLimit =
    Template("CurveWindow", "Das Kontaktpotential steht an seiner Grenze von %1 V: die "
                            "Minima des Modells liegen womöglich tiefer als die gemessenen.");
// View takes this title where the unit has a symbol, and the next one where the symbol is empty.
constexpr Key MeasuredAxis = Template("CurveWindow", "Messung (Datei) I in %1");
constexpr Key MeasuredAxisArbitrary = Template("CurveWindow", "Messung (Datei) I in willkürlichen Einheiten");

// A copy in a typed array of the page's own memory.
val Doubles(const std::vector<double>& numbers)
{
    // The memory view is only a window onto the module's heap, good while the vector lives and the
    // memory does not grow. Building a Float64Array from it copies the numbers, which is what lets
    // callers pass local vectors.
    return val::global("Float64Array").new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

val Strings(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// The property names are what the page's script reads, so renaming one here needs the same change
// there.
val RowValue(const PanelRow& row)
{
    val value = val::object();
    value.set("spacing", row.spacing);
    value.set("count", row.count);
    value.set("energy", row.energy);
    value.set("share", row.share);
    value.set("gas", row.gas);
    value.set("places", Strings(row.places));
    value.set("missing", row.missing);
    value.set("doubt", row.doubt);
    return value;
}

// The points are split into two parallel arrays: volts[i] belongs to current[i]. The row is stored
// as given and may be null, as for the live point.
val CurveValue(const std::string& kind, const std::string& name, const measure::Rgb& colour,
               const measure::Curve& points, const val& row)
{
    std::vector<double> volts;
    std::vector<double> current;
    for (const measure::CurvePoint& point : points) {
        volts.push_back(point.voltage);
        current.push_back(point.current);
    }
    val value = val::object();
    value.set("kind", kind);
    value.set("name", name);
    value.set("colour", Hex(colour));
    value.set("volts", Doubles(volts));
    value.set("current", Doubles(current));
    value.set("row", row);
    return value;
}

} // namespace

// Members are built in the order the class declares them, so executor_ exists before queue_ takes
// it, and queue_ is destroyed before executor_. Keep that order in the class.
PageCurves::PageCurves(PageExperiment& experiment, val executor, int32_t workers, val listener,
                       const words::Words& words)
    : experiment_(experiment), curves_(experiment.Core().Curves()), words_(words),
      executor_(std::move(executor), workers), listener_(std::move(listener)), queue_(executor_, *this), import_(words)
{
}

// The page changes the host's settings without telling the curve set, so each start, BesideOven
// and View call this first. Voltage positions are tenths of a volt: position 305 becomes 30.5 V.
void PageCurves::TakePresent()
{
    const PageHost& host = experiment_.Host();
    curves_.SetPresentTube(host.tube);
    curves_.SetPresentRetarding(host.retardingPosition);
    curves_.SetPresentVoltage(host.voltagePosition / 10.0);
}

// Only stores the choice; Start writes it into the plans, so a sweep already queued keeps its own.
// A step of 5 means half a volt.
bool PageCurves::SetSweeps(bool coarseOnly, int32_t stepTenths)
{
    if (stepTenths < 1 || stepTenths > sim::HighestVoltagePosition)
        return false;
    lastPass_ = coarseOnly ? measure::Pass::Coarse : measure::Pass::Refined;
    stepTenths_ = stepTenths;
    return true;
}

// The one way into the queue for the four kinds of start. A refusal comes before anything is
// changed, so the running sweep and the notes of the last one stay as they were.
bool PageCurves::Start(std::vector<sweep::Plan> plans)
{
    if (queue_.Running() || plans.empty())
        return false;
    for (sweep::Plan& plan : plans) {
        // Pass and step are set on curve sweeps only. A plan of another kind, such as the
        // BesideSweep from StartBeside, is queued as it was made.
        if (auto* curve = std::get_if<sweep::CurveSweep>(&plan)) {
            curve->lastPass = lastPass_;
            curve->plan.stepPositions = stepTenths_;
        }
    }
    said_.clear();
    queue_.Start(std::move(plans));
    return true;
}

bool PageCurves::StartCurve()
{
    // Must come first: the plan is made from the retarding position and tube read back from the
    // curve set.
    TakePresent();
    return Start({sweep::CurveSweep{sweep::PlanAt(curves_.PresentRetarding(), curves_.PresentTube())}});
}

// Only the tube is handed on; the page's own retarding position plays no part in the family's
// plans.
bool PageCurves::StartFamily()
{
    TakePresent();
    return Start(sweep::FamilyPlans(curves_.PresentTube()));
}

bool PageCurves::StartTemperatures()
{
    TakePresent();
    return Start(sweep::TemperaturePlans(curves_.PresentRetarding(), curves_.PresentTube()));
}

bool PageCurves::StartBeside(int32_t ovenC)
{
    TakePresent();
    std::optional<measure::BesideMeasured> beside = measure::BesideMeasuredOf(curves_, curves_.PresentRetarding());
    if (!beside)
        return false;
    // The answer counts only where the oven is open; otherwise ovenC is ignored whatever its
    // value, and the tube found beside the measurement stands. Both ends of the range are
    // accepted.
    if (beside->ovenToAsk) {
        if (ovenC < sim::LowestOvenC || ovenC > sim::HighestOvenC)
            return false;
        beside->tube.temperatureC = ovenC;
    }
    return Start({sweep::BesideSweep{*beside}});
}

// Makes the same lookup as StartBeside after the same TakePresent, so question and start agree as
// long as settings and curves stay unchanged between them. The proposed temperature is the one
// StartBeside replaces with the answer.
val PageCurves::BesideOven()
{
    TakePresent();
    const std::optional<measure::BesideMeasured> beside =
        measure::BesideMeasuredOf(curves_, curves_.PresentRetarding());
    if (!beside || !beside->ovenToAsk)
        return val::null();
    val asked = val::object();
    asked.set("file", curves_.MeasuredShown()[beside->measured].file);
    asked.set("proposed", beside->tube.temperatureC);
    asked.set("lowest", sim::LowestOvenC);
    asked.set("highest", sim::HighestOvenC);
    return asked;
}

void PageCurves::Clear()
{
    // Cancelled before the set is emptied, since later points of the sweep would otherwise be
    // added to it again.
    if (queue_.Running())
        queue_.Cancel();
    curves_.Clear();
    // View and DataCsv take the runs' points from the meter anew, so without this the cleared runs
    // would come back with the next call.
    experiment_.Core().Meter().ClearPoints();
    said_.clear();
    listener_.call<void>("changed");
}

bool PageCurves::Outcome(const val& value)
{
    const std::optional<sweep::PointOutcome> outcome = OutcomeOf(value);
    if (!outcome)
        return false;
    // Deliver runs the connected callback within this call, so the listener may be called before
    // Outcome returns.
    executor_.Deliver(*outcome);
    return true;
}

void PageCurves::PointDone(const measure::SweepPlan& curve, const measure::CurvePoint& point)
{
    // The curve is looked up by the plan's own settings, not the present ones, so the page may
    // change its settings during a sweep without points landing on another curve.
    curves_.AddSweptPoint(curves_.SweptAt(curve.retardingPosition, curve.tube), point);
    listener_.call<void>("changed");
}

// Sets the finished pass's points as a whole, where PointDone adds one at a time. The pass itself
// is not looked at: coarse and refined are handled alike.
void PageCurves::PassDone(const measure::SweepPlan& curve, measure::Pass, const measure::Curve& points)
{
    curves_.SetSweptPoints(curves_.SweptAt(curve.retardingPosition, curve.tube), points);
    listener_.call<void>("changed");
}

// Without a next plan there is nothing to sweep and one note says so. Otherwise the curve to come
// is tied to its measurement and up to two notes are gathered. The text is only stored here and
// reaches the page through View.
void PageCurves::ReferenceDone(const measure::BesideMeasured& beside, const std::optional<measure::SweepPlan>& next)
{
    if (!next) {
        said_ = words_.Translated(NoMinimum);
        return;
    }
    // The lookup uses the tube of the next plan, so the mark lands on the curve that PointDone
    // fills when called with that plan.
    curves_.MarkBesideMeasured(curves_.SweptAt(next->retardingPosition, next->tube), beside.measured);
    // What the simulation could not follow is said, not left to be noticed.
    std::vector<std::string> said;
    if (beside.clipped)
        said.push_back(
            words::Filled(words_.Translated(Clipped),
                          {words::FixedWithMark(sim::HighestRealisticVoltagePosition / 10.0, 0, words_.DecimalMark()),
                           words::FixedWithMark(beside.highestVolts, 1, words_.DecimalMark())}));
    if (next->tube.contactTenths == sim::HighestContactTenths)
        said.push_back(
            words::Filled(words_.Translated(ContactAtLimit),
                          {words::FixedWithMark(sim::HighestContactTenths / 10.0, 1, words_.DecimalMark())}));
    // One note a line, as the desktop's box says them.
    said_.clear();
    // The line break goes before each note but the first, so two notes give one break and none at
    // the end.
    for (const std::string& line : said)
        said_ += (said_.empty() ? "" : "\n") + line;
}

void PageCurves::AllDone()
{
    listener_.call<void>("ended");
}

// The page hears the same call as from AllDone, so the end alone does not tell it whether the
// sweeps were finished or cancelled.
void PageCurves::Cancelled()
{
    listener_.call<void>("ended");
}

bool PageCurves::Import(int32_t voltageColumn, int32_t currentColumn, double factor, int32_t unit, bool flipSign,
                        int32_t sweep)
{
    std::optional<PageImport::Chosen> chosen =
        import_.Curves(voltageColumn, currentColumn, factor, unit, flipSign, sweep);
    if (!chosen)
        return false;
    // The minima are found while the curves are still here: AddMeasured is given them by move, and
    // they must not be read afterwards. The lists keep the curves' order, so the first list
    // belongs to the first curve.
    measure::CurveSet::Minima minima;
    for (const analysis::MeasuredCurve& curve : chosen->curves)
        minima.push_back(analysis::FindMinima(curve.volts, curve.current));
    // The number returned names this import, and SetMinima needs it to put the minima on the
    // curves just added.
    const size_t import = curves_.AddMeasured(chosen->file, std::move(chosen->curves), chosen->unit);
    curves_.SetMinima(import, std::move(minima));
    listener_.call<void>("changed");
    return true;
}

std::string PageCurves::DataCsv()
{
    // Takes the runs from the meter as View does, so the export has their latest points even if
    // View was not called since.
    curves_.SetRuns(experiment_.Core().Meter().Points().ToCurve());
    std::ostringstream csv;
    const std::vector<analysis::MeasuredCurve> measured = curves_.MeasuredCurvesShown();
    // The unit matters only where measured curves are written; arbitrary units serve where the set
    // names none.
    if (measured.empty())
        measure::WriteCurveCsv(csv, curves_.Simulated());
    else
        measure::WriteCurveCsvWithMeasured(csv, curves_.Simulated(), measured,
                                           curves_.MeasuredUnit().value_or(analysis::CurrentUnit::Arbitrary));
    return csv.str();
}

std::string PageCurves::FigureSvg(figure::Size size)
{
    // View is called for its effect as well as its texts: it brings the present settings and the
    // runs' points up to date, and RunsAtPresent below depends on both.
    const val view = View();
    figure::Figure figure;
    figure.size = size;
    figure.title = words_.Translated(FigureTitle);
    figure.note = view["title"].as<std::string>();
    figure.voltageTitle = words_.Translated(VoltageTitle);
    figure.simulatedTitle = words_.Translated(CurrentTitle);
    figure.measuredTitle = view["measuredAxis"].as<std::string>();
    const std::string mark = words_.DecimalMark();
    // The figure takes the mark as a single char, so a mark of several bytes falls back to the
    // point.
    figure.decimalMark = mark.size() == 1 ? mark.front() : '.';
    const auto points = [](const measure::Curve& curve) {
        std::vector<figure::Point> found;
        for (const measure::CurvePoint& point : curve)
            found.push_back({point.voltage, point.current});
        return found;
    };
    const auto colour = [](const measure::Rgb& rgb) { return figure::Colour{rgb.red, rgb.green, rgb.blue}; };
    const auto& swept = curves_.SweptCurves();
    // The order is a list of indices into the swept curves, and the same k serves for the curve,
    // its name and its falls. Hidden curves are left out here, whereas View sends them with a
    // flag.
    for (const size_t k : curves_.SweptInOrder()) {
        if (swept[k].points.empty() || swept[k].hidden)
            continue;
        figure.series.push_back({.name = CurveNameText(curves_.SweptName(k), words_),
                                 .colour = colour(measure::SweptColour(swept[k])),
                                 .shape = figure::Shape::LineAndMarks,
                                 .axis = figure::Axis::Simulated,
                                 .points = points(swept[k].points),
                                 .marks = curves_.SweptFalls(k)});
    }
    // The runs are drawn as marks without a line between them. Their name takes the retarding
    // position in volts: 15 gives 1.5.
    if (const measure::Curve runs = curves_.RunsAtPresent(); !runs.empty())
        figure.series.push_back(
            {.name = CurveNameText({measure::CurveName::Kind::Retarding, curves_.PresentRetarding() / 10.0}, words_),
             .colour = colour(RunsColour),
             .shape = figure::Shape::Marks,
             .axis = figure::Axis::Simulated,
             .points = points(runs),
             .marks = curves_.RunFalls()});
    const auto& measured = curves_.MeasuredShown();
    for (size_t k = 0; k < measured.size(); ++k) {
        // Skipped inside the loop and not filtered out beforehand, because the index also picks
        // the colour: with curve 0 hidden, curve 1 keeps the colour it has on the page.
        if (measured[k].hidden)
            continue;
        figure::Series series{.name = CurveNameText(curves_.MeasuredName(k), words_),
                              .colour = colour(measure::MeasuredColour(k)),
                              .shape = figure::Shape::Line,
                              .axis = figure::Axis::Measured};
        // Volts and current are parallel lists; the loop is bounded by the volts, so the current
        // must be at least as long.
        for (size_t p = 0; p < measured[k].curve.volts.size(); ++p)
            series.points.push_back({measured[k].curve.volts[p], measured[k].curve.current[p]});
        if (measured[k].minima)
            for (const analysis::Minimum& minimum : *measured[k].minima)
                series.marks.push_back(minimum.volts);
        figure.series.push_back(std::move(series));
    }
    return figure::FigureSvg(figure);
}

std::string PageCurves::ResultsCsv() const
{
    const auto& measured = curves_.MeasuredShown();
    // Finds the first curve whose minima are set, hidden or not. Only the optional is tested, so
    // an empty list of minima counts as set.
    const auto found = std::find_if(measured.begin(), measured.end(), [](const auto& curve) { return curve.minima; });
    if (found == measured.end())
        return {};
    const measure::Results results = measure::ResultsOf(*found);
    std::ostringstream csv;
    measure::WriteResultsCsv(csv, results);
    return csv.str();
}

// The index is the "index" property View gives a curve, not its place in View's array. The runs
// and the live point carry no index and are refused.
bool PageCurves::SetHidden(const std::string& kind, int32_t index, bool hidden)
{
    if (kind == "swept" && index >= 0 && size_t(index) < curves_.SweptCurves().size())
        curves_.SetSweptHidden(size_t(index), hidden);
    else if (kind == "measured" && index >= 0 && size_t(index) < curves_.MeasuredShown().size())
        curves_.SetMeasuredHidden(size_t(index), hidden);
    else
        return false;
    listener_.call<void>("changed");
    return true;
}

// Removing a curve can shift the indices behind it, so the page should take fresh ones from View
// after "changed".
bool PageCurves::Remove(const std::string& kind, int32_t index)
{
    if (kind == "swept" && index >= 0 && size_t(index) < curves_.SweptCurves().size())
        curves_.RemoveSwept(size_t(index));
    else if (kind == "measured" && index >= 0 && size_t(index) < curves_.MeasuredShown().size())
        curves_.RemoveMeasured(size_t(index));
    else
        return false;
    listener_.call<void>("changed");
    return true;
}

val PageCurves::View()
{
    TakePresent();
    curves_.SetRuns(experiment_.Core().Meter().Points().ToCurve());
    val curves = val::array();
    const auto& swept = curves_.SweptCurves();
    for (const size_t k : curves_.SweptInOrder()) {
        if (swept[k].points.empty())
            continue;
        // A swept curve comes from no file, so its minima row gets neither a voltage factor nor an
        // oven said by one.
        const PanelRow row = curves_.SweptByMinima(k) ? MinimaRow(curves_.SweptMinima(k), std::nullopt, false, words_)
                                                      : FallsRow(curves_.SweptFalls(k), words_);
        val curve = CurveValue("swept", CurveNameText(curves_.SweptName(k), words_), measure::SweptColour(swept[k]),
                               swept[k].points, RowValue(row));
        // The curve's place in the set, which differs from its place in this array: the order 2,
        // 0, 1 with curve 0 empty gives entries with index 2 and 1.
        curve.set("index", int(k));
        curve.set("hidden", swept[k].hidden);
        curves.call<void>("push", curve);
    }
    const measure::Curve runs = curves_.RunsAtPresent();
    if (!runs.empty()) {
        // The runs get a panel row of their own only while no curve is swept.
        const val row = curves_.AnySwept() ? val::null() : RowValue(FallsRow(curves_.RunFalls(), words_));
        measure::CurveName name(measure::CurveName::Kind::Retarding, curves_.PresentRetarding() / 10.0);
        curves.call<void>("push", CurveValue("runs", CurveNameText(name, words_), RunsColour, runs, row));
    }
    const auto& measured = curves_.MeasuredShown();
    for (size_t k = 0; k < measured.size(); ++k) {
        const analysis::MeasuredCurve& shown = measured[k].curve;
        // The file's parallel lists become curve points so that CurveValue serves measured curves
        // too.
        measure::Curve points(shown.volts.size());
        for (size_t p = 0; p < points.size(); ++p)
            points[p] = {.voltage = shown.volts[p], .current = shown.current[p]};
        const PanelRow row = MinimaRow(measured[k].minima, shown.voltageFactor, shown.ovenSaid.has_value(), words_);
        val curve = CurveValue("measured", CurveNameText(curves_.MeasuredName(k), words_), measure::MeasuredColour(k),
                               points, RowValue(row));
        curve.set("index", int(k));
        curve.set("hidden", measured[k].hidden);
        curves.call<void>("push", curve);
    }
    // The live point travels as a curve of one point, with an empty name and no row.
    if (const std::optional<measure::CurvePoint> live = curves_.LivePoint())
        curves.call<void>("push", CurveValue("live", {}, LiveColour, {*live}, val::null()));

    val view = val::object();
    view.set("curves", curves);
    view.set("title", TitleSpacingText(curves_.TitleSpacing(), words_));
    view.set("present", experiment_.Host().voltagePosition / 10.0);
    view.set("presentText", words::FixedWithMark(experiment_.Host().voltagePosition / 10.0, 1, words_.DecimalMark()));
    view.set("highest", sim::HighestVoltagePositionOf(experiment_.Host().tube.model) / 10.0);
    const std::string unit = words::UnitSymbol(curves_.MeasuredUnit().value_or(analysis::CurrentUnit::Arbitrary));
    view.set("measuredAxis", unit.empty() ? words_.Translated(MeasuredAxisArbitrary)
                                          : words::Filled(words_.Translated(MeasuredAxis), {unit}));
    view.set("running", queue_.Running());
    view.set("progress", queue_.Progress());
    // Reading does not clear the notes; they stand until the next accepted start, new notes or
    // Clear.
    view.set("said", said_);
    return view;
}

} // namespace web
