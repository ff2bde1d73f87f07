#include "PageCurves.h"

#include "CurveTexts.h"
#include "base/DecimalText.h"
#include "labfile/MeasuredCurves.h"
#include "labfile/TableReader.h"
#include "measure/BesideMeasured.h"
#include "measure/CurveCsv.h"
#include "measure/MeasuredCsv.h"
#include "words/Filled.h"
#include "words/ImportErrorText.h"
#include "words/UnitSymbol.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace web {

namespace {

using emscripten::val;
using words::Key;
using words::Template;

// The desktop curve window's colours: a family's by retarding voltage, the
// runs', the live point's, the measured curves' apart in greens and browns.
constexpr const char* FamilyColours[] = {"#7828a0", "#0096aa", "#6e9614", "#1f5ab4", "#dc8200", "#b41e5a", "#5a5a5a"};
constexpr const char* RunsColour = "#c84614";
constexpr const char* LiveColour = "#e61414";
constexpr const char* MeasuredColours[] = {"#1e8c3c", "#8c6414", "#00645a", "#78a028", "#5a3c28"};

constexpr Key NoMinimum =
    Template("CurveWindow", "Das Modell zeigt über diese Spannungen kein Minimum; die Simulation unterbleibt.");
constexpr Key MeasuredAxis = Template("CurveWindow", "Messung (Datei) I in %1");
constexpr Key MeasuredAxisArbitrary = Template("CurveWindow", "Messung (Datei) I in willkürlichen Einheiten");
constexpr Key NoPair = Template("ImportDialog", "Keine Spalte mit Spannungen und daneben eine mit Strömen gefunden.");
constexpr Key NoSweep =
    Template("ImportDialog",
             "Die Spannung durchläuft in dieser Spalte keinen Bereich: sie steht still oder hat zu wenige Punkte.");
constexpr Key FewMinima = Template("ImportDialog", "Gas: zu wenige Minima für einen Abstand");
constexpr Key SweepLines = Template("ImportDialog", "%1: Zeilen %2 bis %3");

constexpr int MostOverlaid = 12;

// A copy in a typed array of the page's own memory.
val Doubles(const std::vector<double>& numbers)
{
    return val::global("Float64Array").new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

val Strings(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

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
    return value;
}

val CurveValue(const std::string& kind, const std::string& name, const char* colour, const measure::Curve& points,
               const val& row)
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
    value.set("colour", std::string(colour));
    value.set("volts", Doubles(volts));
    value.set("current", Doubles(current));
    value.set("row", row);
    return value;
}

} // namespace

PageCurves::PageCurves(PageExperiment& experiment, val executor, int32_t workers, val listener,
                       const words::Words& words)
    : experiment_(experiment), curves_(experiment.Core().Curves()), words_(words),
      executor_(std::move(executor), workers), listener_(std::move(listener)), queue_(executor_, *this)
{
}

void PageCurves::TakePresent()
{
    const PageHost& host = experiment_.Host();
    curves_.SetPresentTube(host.tube);
    curves_.SetPresentRetarding(host.retardingPosition);
    curves_.SetPresentVoltage(host.voltagePosition / 10.0);
}

bool PageCurves::SetSweeps(bool coarseOnly, int32_t stepTenths)
{
    if (stepTenths < 1 || stepTenths > sim::HighestVoltagePosition)
        return false;
    lastPass_ = coarseOnly ? measure::Pass::Coarse : measure::Pass::Refined;
    stepTenths_ = stepTenths;
    return true;
}

bool PageCurves::Start(std::vector<sweep::Plan> plans)
{
    if (queue_.Running() || plans.empty())
        return false;
    for (sweep::Plan& plan : plans) {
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
    TakePresent();
    return Start({sweep::CurveSweep{sweep::PlanAt(curves_.PresentRetarding(), curves_.PresentTube())}});
}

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

bool PageCurves::StartBeside()
{
    TakePresent();
    const std::optional<measure::BesideMeasured> beside =
        measure::BesideMeasuredOf(curves_, curves_.PresentRetarding());
    return beside && Start({sweep::BesideSweep{*beside}});
}

void PageCurves::Clear()
{
    if (queue_.Running())
        queue_.Cancel();
    curves_.Clear();
    experiment_.Core().Meter().ClearPoints();
    said_.clear();
    listener_.call<void>("changed");
}

bool PageCurves::Outcome(const val& value)
{
    const std::optional<sweep::PointOutcome> outcome = OutcomeOf(value);
    if (!outcome)
        return false;
    executor_.Deliver(*outcome);
    return true;
}

void PageCurves::PointDone(const measure::SweepPlan& curve, const measure::CurvePoint& point)
{
    curves_.AddSweptPoint(curves_.SweptAt(curve.retardingPosition, curve.tube), point);
    listener_.call<void>("changed");
}

void PageCurves::PassDone(const measure::SweepPlan& curve, measure::Pass, const measure::Curve& points)
{
    curves_.SetSweptPoints(curves_.SweptAt(curve.retardingPosition, curve.tube), points);
    listener_.call<void>("changed");
}

void PageCurves::ReferenceDone(const measure::BesideMeasured&, const std::optional<measure::SweepPlan>& next)
{
    if (next)
        curves_.MarkBesideMeasured(curves_.SweptAt(next->retardingPosition, next->tube));
    else
        said_ = words_.Translated(NoMinimum);
}

void PageCurves::AllDone()
{
    listener_.call<void>("ended");
}

void PageCurves::Cancelled()
{
    listener_.call<void>("ended");
}

val PageCurves::ReadFile(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::variant<labfile::Table, labfile::ImportError> read = labfile::ReadTable(in);
    val result = val::object();
    if (const auto* error = std::get_if<labfile::ImportError>(&read)) {
        result.set("error", words::ImportErrorText(*error, words_));
        return result;
    }
    table_ = std::move(std::get<labfile::Table>(read));
    const labfile::Table& table = *table_;
    val columns = val::array();
    for (const labfile::TableColumn& column : table.columns) {
        val entry = val::object();
        entry.set("label", column.label);
        entry.set("numeric", column.numeric);
        columns.call<void>("push", entry);
    }
    // The first rows as the reader took them, each field as written again.
    val rows = val::array();
    const size_t shown = std::min<size_t>(table.lines.size(), 12);
    for (size_t r = 0; r < shown; ++r) {
        val row = val::array();
        for (const labfile::TableColumn& column : table.columns) {
            if (!column.numeric)
                row.call<void>("push", r < column.texts.size() ? column.texts[r] : std::string());
            else if (std::isnan(column.values[r]))
                row.call<void>("push", std::string());
            else
                row.call<void>("push",
                               words::WithDecimalMark(base::ShortestDecimal(column.values[r]), words_.DecimalMark()));
        }
        rows.call<void>("push", row);
    }
    result.set("columns", columns);
    result.set("rows", rows);
    result.set("lines", double(table.lines.size()));
    result.set("delimiter", int(table.layout.delimiter));
    result.set("decimal", int(table.layout.decimal));
    return result;
}

labfile::ColumnChoice PageCurves::ChoiceOf(int32_t voltageColumn, int32_t currentColumn, double factor) const
{
    labfile::ColumnOverrides overrides;
    const auto numeric = [this](int32_t column) {
        return column >= 0 && size_t(column) < table_->columns.size() && table_->columns[size_t(column)].numeric;
    };
    if (numeric(voltageColumn))
        overrides.voltage = voltageColumn;
    if (numeric(currentColumn))
        overrides.current = currentColumn;
    if (factor > 0 && std::isfinite(factor))
        overrides.voltageFactor = factor;
    return labfile::GuessColumns(*table_, overrides);
}

val PageCurves::SweepsValue(const labfile::ColumnChoice& choice) const
{
    val sweeps = val::array();
    for (const labfile::TableSweep& sweep : labfile::FindSweeps(*table_, choice))
        sweeps.call<void>(
            "push", words::Filled(words_.Translated(SweepLines), {std::to_string(sweeps["length"].as<int>() + 1),
                                                                  std::to_string(table_->lines[sweep.rows.front()]),
                                                                  std::to_string(table_->lines[sweep.rows.back()])}));
    return sweeps;
}

// As the desktop's dialog: the minima of the sweep with the voltage as
// written, their spacing then read at the factor chosen.
std::string PageCurves::GasLine(const labfile::ColumnChoice& choice, size_t sweep) const
{
    labfile::ColumnChoice written = choice;
    written.voltageFactor = 1;
    const std::vector<labfile::TableSweep> sweeps = labfile::FindSweeps(*table_, written);
    const std::vector<analysis::MeasuredCurve> curves = labfile::MeasuredCurves(*table_, written, sweeps, sweep);
    std::optional<analysis::Spacing> spacing;
    if (!curves.empty())
        spacing = analysis::FitSpacing(analysis::FindMinima(curves.front().volts, curves.front().current));
    if (!spacing)
        return words_.Translated(FewMinima);
    return GasLineText(spacing->volts * choice.voltageFactor, choice.voltageFactor, words_);
}

val PageCurves::Choice(int32_t voltageColumn, int32_t currentColumn, double factor, int32_t sweep)
{
    val result = val::object();
    if (!table_)
        return val::null();
    const labfile::ColumnChoice choice = ChoiceOf(voltageColumn, currentColumn, factor);
    if (choice.pairs.empty()) {
        result.set("said", words_.Translated(NoPair));
        return result;
    }
    result.set("voltage", choice.pairs.front().voltage);
    result.set("current", choice.pairs.front().current);
    result.set("factor", choice.voltageFactor);
    const val sweeps = SweepsValue(choice);
    result.set("sweeps", sweeps);
    const int found = sweeps["length"].as<int>();
    if (found == 0)
        result.set("said", words_.Translated(NoSweep));
    // As the desktop's dialog: a few sweeps may be overlaid, the hundreds of
    // a long record would hide each other; a family or a run per column is
    // shown whole, of repeated sweeps the first.
    const bool overlay = found > 1 && found <= MostOverlaid;
    const bool whole = choice.parameter >= 0 || choice.pairs.size() > 1;
    result.set("overlay", overlay);
    result.set("chosen", overlay && whole ? -1 : 0);
    if (found > 0)
        result.set("gas", GasLine(choice, sweep >= 0 && sweep < found ? size_t(sweep) : 0));
    return result;
}

bool PageCurves::Import(int32_t voltageColumn, int32_t currentColumn, double factor, int32_t sweep)
{
    if (!table_)
        return false;
    const labfile::ColumnChoice choice = ChoiceOf(voltageColumn, currentColumn, factor);
    if (choice.pairs.empty())
        return false;
    const std::vector<labfile::TableSweep> sweeps = labfile::FindSweeps(*table_, choice);
    if (sweeps.empty() || sweep >= int32_t(sweeps.size()))
        return false;
    const std::optional<size_t> chosen = sweep >= 0 ? std::optional<size_t>(size_t(sweep)) : std::nullopt;
    std::vector<analysis::MeasuredCurve> measured = labfile::MeasuredCurves(*table_, choice, sweeps, chosen);
    if (measured.empty())
        return false;
    measure::CurveSet::Minima minima;
    for (const analysis::MeasuredCurve& curve : measured)
        minima.push_back(analysis::FindMinima(curve.volts, curve.current));
    curves_.SetMeasured(std::move(measured), choice.currentUnit);
    curves_.SetMinima(std::move(minima));
    listener_.call<void>("changed");
    return true;
}

std::string PageCurves::DataCsv()
{
    curves_.SetRuns(experiment_.Core().Meter().Points().ToCurve());
    std::ostringstream csv;
    if (curves_.Measured()->empty())
        measure::WriteCurveCsv(csv, curves_.Simulated());
    else
        measure::WriteCurveCsvWithMeasured(csv, curves_.Simulated(), *curves_.Measured(), curves_.MeasuredUnit());
    return csv.str();
}

val PageCurves::View()
{
    TakePresent();
    curves_.SetRuns(experiment_.Core().Meter().Points().ToCurve());
    val curves = val::array();
    const auto& swept = curves_.SweptCurves();
    for (size_t k = 0; k < swept.size(); ++k) {
        if (swept[k].points.empty())
            continue;
        const int colour = swept[k].tube.model == sim::Model::Simplified
                               ? std::clamp(swept[k].tenths / 5, 0, int(std::size(FamilyColours)) - 1)
                               : int(k % std::size(FamilyColours));
        const PanelRow row = curves_.SweptByMinima(k) ? MinimaRow(curves_.SweptMinima(k), std::nullopt, words_)
                                                      : FallsRow(curves_.SweptFalls(k), words_);
        curves.call<void>("push", CurveValue("swept", CurveNameText(curves_.SweptName(k), words_),
                                             FamilyColours[colour], swept[k].points, RowValue(row)));
    }
    const measure::Curve runs = curves_.RunsAtPresent();
    if (!runs.empty()) {
        const val row = curves_.AnySwept() ? val::null() : RowValue(FallsRow(curves_.RunFalls(), words_));
        measure::CurveName name(measure::CurveName::Kind::Retarding, curves_.PresentRetarding() / 10.0);
        curves.call<void>("push", CurveValue("runs", CurveNameText(name, words_), RunsColour, runs, row));
    }
    const auto& measured = *curves_.Measured();
    for (size_t k = 0; k < measured.size(); ++k) {
        measure::Curve points(measured[k].volts.size());
        for (size_t p = 0; p < points.size(); ++p)
            points[p] = {.voltage = measured[k].volts[p], .current = measured[k].current[p]};
        std::optional<std::vector<analysis::Minimum>> minima;
        if (curves_.MinimaFound() && k < curves_.MinimaFound()->size())
            minima = (*curves_.MinimaFound())[k];
        curves.call<void>("push", CurveValue("measured", CurveNameText(curves_.MeasuredName(k), words_),
                                             MeasuredColours[k % std::size(MeasuredColours)], points,
                                             RowValue(MinimaRow(minima, measured[k].voltageFactor, words_))));
    }
    if (const std::optional<measure::CurvePoint> live = curves_.LivePoint())
        curves.call<void>("push", CurveValue("live", {}, LiveColour, {*live}, val::null()));

    val view = val::object();
    view.set("curves", curves);
    view.set("title", TitleSpacingText(curves_.TitleSpacing(), words_));
    view.set("present", experiment_.Host().voltagePosition / 10.0);
    view.set("presentText", words::FixedWithMark(experiment_.Host().voltagePosition / 10.0, 1, words_.DecimalMark()));
    view.set("highest", sim::HighestVoltagePositionOf(experiment_.Host().tube.model) / 10.0);
    const std::string unit = words::UnitSymbol(curves_.MeasuredUnit());
    view.set("measuredAxis", unit.empty() ? words_.Translated(MeasuredAxisArbitrary)
                                          : words::Filled(words_.Translated(MeasuredAxis), {unit}));
    view.set("running", queue_.Running());
    view.set("progress", queue_.Progress());
    view.set("said", said_);
    return view;
}

} // namespace web
