#pragma once

#include "PageExecutor.h"
#include "PageExperiment.h"
#include "PageImport.h"
#include "figure/Figure.h"
#include "sweep/SweepQueue.h"
#include "words/Words.h"

#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace web {

// What the page's curve shows, on the experiment's CurveSet as the desktop's
// curve window has it: the runs' points, the sweeps run on the page's
// workers through the sweep queue, the measured curves of the last import;
// and for each curve its name, colour and panel row in the page's words.
// The page's listener hears `changed()` when there is more to show and
// `ended()` when the sweeps are over or cancelled.
class PageCurves final : private sweep::SweepListener {
public:
    // All outlive it.
    PageCurves(PageExperiment& experiment, emscripten::val executor, int32_t workers, emscripten::val listener,
               const words::Words& words);

    // How the sweeps from now on go, as `kolvane --curve --coarse --step`
    // says: only their quick first pass, at a voltage step in tenths;
    // false for a step out of 1 .. 300, and nothing changes.
    bool SetSweeps(bool coarseOnly, int32_t stepTenths);

    // The sweeps at the experiment's present settings, as the desktop's
    // buttons start them; false while one goes on, and nothing starts.
    bool StartCurve();
    bool StartFamily();
    bool StartTemperatures();
    // "Simulation dazu": false where there is no measured curve to go with.
    // Beside a heated gas's file that does not say its oven, as the desktop
    // asks: the oven `ovenC` the user answered; false with none in range.
    bool StartBeside(int32_t ovenC);
    // What the page asks before "Simulation dazu" where the file does not say
    // its oven: { file, proposed, lowest, highest } in °C; null where it
    // asks nothing.
    emscripten::val BesideOven();
    void Cancel() { queue_.Cancel(); }
    bool Running() const { return queue_.Running(); }
    double Progress() const { return queue_.Progress(); }
    // "Kurve leeren": every curve emptied and a sweep going on cancelled.
    void Clear();
    // A worker's answer; false where it is not one, and nothing changes.
    bool Outcome(const emscripten::val& value);

    // The import dialog's reading of a lab file and its choices.
    PageImport& Dialog() { return import_; }
    // The curves the import's choice gives (PageImport::Curves) added to the
    // measured curves, their minima found; false with nothing changed where
    // that gives none.
    bool Import(int32_t voltageColumn, int32_t currentColumn, double factor, int32_t unit, bool flipSign,
                int32_t sweep);

    // A swept ("swept") or measured ("measured") curve, by its index among
    // those, hidden from the plot or shown again, or removed; false for no
    // such curve.
    bool SetHidden(const std::string& kind, int32_t index, bool hidden);
    bool Remove(const std::string& kind, int32_t index);

    // The curves as the desktop's "Daten als CSV exportieren" writes them.
    std::string DataCsv();

    // The report's figure of the curves shown, as the desktop's "Bild als SVG
    // exportieren" writes it, at `size`.
    std::string FigureSvg(figure::Size size);
    // The results of the measured curve with its minima found, as the
    // desktop's "Ergebnisse als CSV exportieren" writes them; empty where
    // there is none.
    std::string ResultsCsv() const;

    // Everything the curve shows now, the runs' points taken from the meter.
    emscripten::val View();

private:
    void PointDone(const measure::SweepPlan& curve, const measure::CurvePoint& point) override;
    void PassDone(const measure::SweepPlan& curve, measure::Pass pass, const measure::Curve& points) override;
    void CurveDone(const measure::SweepPlan&) override {}
    void ReferenceDone(const measure::BesideMeasured& beside, const std::optional<measure::SweepPlan>& next) override;
    void AllDone() override;
    void Cancelled() override;

    void TakePresent();
    bool Start(std::vector<sweep::Plan> plans);

    PageExperiment& experiment_;
    measure::CurveSet& curves_;
    const words::Words& words_;
    PageExecutor executor_;
    emscripten::val listener_;
    sweep::SweepQueue queue_;
    PageImport import_;
    measure::Pass lastPass_ = measure::Pass::Refined;
    int32_t stepTenths_ = measure::SweepPlan{}.stepPositions;
    std::string said_; // what the last sweeps told the user, once
};

} // namespace web
