#pragma once

#include "CurvePoint.h"
#include "analysis/CurrentUnit.h"
#include "analysis/MeasuredCurve.h"
#include "analysis/Minima.h"
#include "sim/Apparatus.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace measure {

// What a curve is called; the window puts it into words of its language.
struct CurveName {
    enum class Kind {
        Retarding,         // a sweep at the retarding voltage
        MeasuredFile,      // the one measured curve of a file
        MeasuredRetarding, // a measured curve at its retarding voltage
        MeasuredSweep,     // one of a file's sweeps, counted from 1
    };
    CurveName() = default;
    CurveName(Kind named, double retardingVolts = 0, size_t sweepNumber = 0)
        : kind(named), retarding(retardingVolts), sweep(sweepNumber)
    {
    }

    Kind kind = Kind::Retarding;
    double retarding = 0; // V, for Retarding and MeasuredRetarding
    size_t sweep = 0;     // for MeasuredSweep
    // Where curves of the realistic model are among those shown, every curve
    // is named by its tube: the model, the gas, mercury's oven, a contact
    // potential other than the gas's own.
    std::optional<sim::TubeSettings> tube;
    // Which parts of the tube name the curve (TellApart): the model and gas,
    // mercury's oven, a contact potential other than the gas's own.
    bool modelNamed = true;
    bool ovenNamed = true;
    bool contactNamed = true;
    // Whether the retarding voltage is named: where several are shown, or
    // where the tube does not name the curve.
    bool retardingNamed = true;
    // A simulation swept beside a measured curve.
    bool besideMeasured = false;
    // The measured curve's file, or the file of the curve a simulation goes beside.
    std::string file;

    bool operator==(const CurveName&) const = default;
};

// Every curve the curve window shows, without the window: the points the runs
// gathered at every pair of voltages, a swept curve per retarding voltage, the
// measured curves of every import with their files and minima, and the falls
// and their spacing of each. Any swept or measured curve can be hidden or
// removed on its own. The window's view draws what this holds and hands the
// user's actions to it.
class CurveSet {
public:
    // A sweep's curve at one retarding voltage and tube, one of the family.
    struct Swept {
        int tenths = sim::StandardRetardingPosition;
        sim::TubeSettings tube{};
        Curve points;                         // by voltage
        bool besideMeasured = false;          // swept as the simulation beside a measured curve
        std::string besideFile;               // the file of that measured curve
        std::pair<size_t, size_t> besideOf{}; // that curve's import and place in it
        bool hidden = false;
    };
    using MeasuredCurves = std::shared_ptr<const std::vector<analysis::MeasuredCurve>>;
    using Minima = std::vector<std::vector<analysis::Minimum>>;
    // A measured curve shown, with the file and import it came with.
    struct Measured {
        analysis::MeasuredCurve curve;
        std::string file;
        size_t import = 0;   // which import brought it
        size_t inImport = 0; // its place among that import's curves
        analysis::CurrentUnit unit = analysis::CurrentUnit::Arbitrary;
        std::optional<std::vector<analysis::Minimum>> minima; // none while they are looked for
        bool hidden = false;
    };

    CurveSet();

    // The runs' points at every pair of voltages, as the meter has them.
    void SetRuns(Curve runs) { runs_ = std::move(runs); }
    void SetPresentVoltage(double volts) { presentVolts_ = volts; }
    void SetPresentRetarding(int tenths) { presentTenths_ = tenths; }
    int PresentRetarding() const { return presentTenths_; }
    void SetPresentTube(const sim::TubeSettings& tube) { presentTube_ = sim::InForce(tube); }
    const sim::TubeSettings& PresentTube() const { return presentTube_; }
    // The runs' points at the present retarding voltage and tube.
    Curve RunsAtPresent() const;
    // The runs' point at the present voltages and tube, if they gathered one.
    std::optional<CurvePoint> LivePoint() const;

    // The swept curve at `tenths` and `tube`, made empty on first asking; its
    // index stays, in the order the curves were first swept.
    size_t SweptAt(int tenths, const sim::TubeSettings& tube = {});
    // A point of a sweep going on: added, or in place of the point at its voltage.
    void AddSweptPoint(size_t index, const CurvePoint& point);
    // A whole pass of a sweep: the curve.
    void SetSweptPoints(size_t index, Curve points) { swept_[index].points = std::move(points); }
    // The swept curve is the simulation beside the measured curve `measured`,
    // named by its file and removed with it.
    void MarkBesideMeasured(size_t index, size_t measured);
    const std::vector<Swept>& SweptCurves() const { return swept_; }
    // The swept curves' indices in the order they are listed: by tube (a
    // Temperaturschar by its oven), then by retarding voltage (a family in
    // its order), whatever order they were swept in.
    std::vector<size_t> SweptInOrder() const;

    // The measured curves chosen in an import of `file`, after those shown;
    // their minima are not known until SetMinima. Returns the import's number.
    size_t AddMeasured(std::string file, std::vector<analysis::MeasuredCurve> curves, analysis::CurrentUnit unit);
    const std::vector<Measured>& MeasuredShown() const { return measured_; }
    // The measured curves' unit where they share one.
    std::optional<analysis::CurrentUnit> MeasuredUnit() const;
    // The measured curves as an export writes them, and their unit (arbitrary where they differ).
    std::vector<analysis::MeasuredCurve> MeasuredCurvesShown() const;
    // The minima of an import's curves, in their order; a search made for
    // other curves (as many as the import brought) or an import gone is dropped.
    void SetMinima(size_t import, Minima minima);
    // The import whose minima are still to be looked for, first come first,
    // with all the curves it brought; none once every import has its minima.
    std::optional<std::pair<size_t, MeasuredCurves>> ImportToSearch() const;

    // A curve hidden from the plot stays in the set, its row in the panel.
    void SetSweptHidden(size_t index, bool hidden) { swept_[index].hidden = hidden; }
    void SetMeasuredHidden(size_t index, bool hidden) { measured_[index].hidden = hidden; }
    // A swept curve emptied (it keeps its place), with nothing beside it.
    void RemoveSwept(size_t index);
    // A measured curve gone, and the simulation swept beside it with it.
    void RemoveMeasured(size_t index);

    // Whether a swept curve's valleys are minima rather than falls to zero:
    // those of the realistic model.
    bool SweptByMinima(size_t index) const { return swept_[index].tube.model == sim::Model::Realistic; }
    // The minima of a realistic swept curve that stand out of its noise.
    std::vector<analysis::Minimum> SweptMinima(size_t index) const;
    // The falls of a swept curve, or the places of its minima.
    std::vector<double> SweptFalls(size_t index) const;
    // Whether a sweep has given a curve points: then the runs' falls are not looked for.
    bool AnySwept() const;
    // The falls of the runs' points at the present settings; none once a sweep has points.
    std::vector<double> RunFalls() const;
    // A swept or measured curve, by its index among those.
    struct CurveRef {
        enum class Kind { Swept, Measured } kind = Kind::Swept;
        size_t index = 0;
        bool operator==(const CurveRef&) const = default;
    };
    // The curve the user chose in the panel, or none; it stays chosen until
    // another is, or it goes.
    void Choose(std::optional<CurveRef> chosen) { chosen_ = chosen; }
    const std::optional<CurveRef>& Chosen() const { return chosen_; }
    // The spacing of a swept curve's falls or minima, or of a measured curve's minima.
    std::optional<analysis::Spacing> SpacingOf(CurveRef curve) const;
    // The spacing the plot's title gives: of the curve chosen; where none is,
    // of the one curve shown (the runs' while nothing was swept); none where
    // several curves show and none is chosen.
    std::optional<analysis::Spacing> TitleSpacing() const;
    // The curve whose spacing the title gives; none for the runs' falls.
    std::optional<CurveRef> TitleCurve() const;

    // A curve's name among those listed with points (TellApart).
    CurveName SweptName(size_t index) const;
    CurveName MeasuredName(size_t index) const;

    // What the CSV export holds as simulated: the swept curves by tube and
    // retarding voltage where there are any, else the runs' points.
    Curve Simulated() const;

    // Every curve emptied; the swept curves keep their places.
    void Clear();

private:
    // Whether a curve of the realistic model is among those with points.
    bool AnyRealistic() const;
    // The swept curves with points and the measured ones, those not hidden.
    std::vector<CurveRef> ShownCurves() const;
    // Whether the runs' points show: so while nothing was swept.
    bool RunsShown() const;
    // A curve's name by itself, and among the others.
    CurveName OwnSweptName(size_t index, bool anyRealistic) const;
    CurveName OwnMeasuredName(size_t index, bool anyRealistic) const;
    CurveName ListedName(CurveRef curve) const;

    Curve runs_; // at every pair of voltages
    double presentVolts_ = 0;
    int presentTenths_ = sim::StandardRetardingPosition;
    sim::TubeSettings presentTube_{};
    std::vector<Swept> swept_; // in the order they were first swept
    std::vector<Measured> measured_;
    // Each import's curves as it brought them, kept while their minima are looked for.
    std::vector<std::pair<size_t, MeasuredCurves>> searching_;
    size_t imports_ = 0; // how many imports there were
    std::optional<CurveRef> chosen_;
};

} // namespace measure
