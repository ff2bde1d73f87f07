#pragma once

#include "CurvePoint.h"
#include "analysis/CurrentUnit.h"
#include "analysis/MeasuredCurve.h"
#include "analysis/Minima.h"
#include "sim/Apparatus.h"

#include <cstddef>
#include <memory>
#include <optional>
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
    // Whether the retarding voltage is named: where several are shown, or
    // where the tube does not name the curve.
    bool retardingNamed = true;
    // A simulation swept beside a measured curve.
    bool besideMeasured = false;

    bool operator==(const CurveName&) const = default;
};

// Every curve the curve window shows, without the window: the points the runs
// gathered at every pair of voltages, a swept curve per retarding voltage, the
// measured curves of the last import with their minima, and the falls and
// their spacing of each. The window's view draws what this holds and hands
// the user's actions to it.
class CurveSet {
public:
    // A sweep's curve at one retarding voltage and tube, one of the family.
    struct Swept {
        int tenths = sim::StandardRetardingPosition;
        sim::TubeSettings tube{};
        Curve points;                // by voltage
        bool besideMeasured = false; // swept as the simulation beside a measured curve
    };
    using MeasuredCurves = std::shared_ptr<const std::vector<analysis::MeasuredCurve>>;
    using Minima = std::vector<std::vector<analysis::Minimum>>;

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
    // The swept curve is the simulation beside a measured curve, and named so.
    void MarkBesideMeasured(size_t index) { swept_[index].besideMeasured = true; }
    const std::vector<Swept>& SweptCurves() const { return swept_; }

    // The measured curves chosen in an import, in place of the last; their
    // minima are not known until SetMinima.
    void SetMeasured(std::vector<analysis::MeasuredCurve> curves, analysis::CurrentUnit unit);
    const MeasuredCurves& Measured() const { return measured_; }
    analysis::CurrentUnit MeasuredUnit() const { return measuredUnit_; }
    // The minima of the measured curves, in their order; a search made for
    // other curves than those shown (as many) is dropped.
    void SetMinima(Minima minima);
    const std::optional<Minima>& MinimaFound() const { return minima_; }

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
    // The spacing the plot's title gives: of the swept curve at the present
    // retarding voltage and tube, else of the first swept that has one, else of the runs.
    std::optional<analysis::Spacing> TitleSpacing() const;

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

    Curve runs_; // at every pair of voltages
    double presentVolts_ = 0;
    int presentTenths_ = sim::StandardRetardingPosition;
    sim::TubeSettings presentTube_{};
    std::vector<Swept> swept_; // in the order they were first swept
    MeasuredCurves measured_;  // never null
    analysis::CurrentUnit measuredUnit_ = analysis::CurrentUnit::Arbitrary;
    std::optional<Minima> minima_; // none while they are looked for
};

} // namespace measure
