#pragma once

#include "CurveChart.h"
#include "figure/Figure.h"
#include "layout/WindowLayout.h"
#include "measure/BesideMeasured.h"
#include "measure/CurvePoint.h"
#include "measure/CurveSet.h"
#include "measure/Sweep.h"
#include "shared/FigureFile.h"
#include "sweep/SweepListener.h"
#include "sweep/SweepQueue.h"
#include "sweep/ThreadExecutor.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class CurveImport;
class QAction;
class QBoxLayout;
class QMenuBar;
class QProgressBar;
class QPushButton;
class SpacingPanel;
struct MeasuredImport;

// The current–voltage curves as the main window's dock shows them: the plot
// and the spacing of the falls beside it show a CurveSet, and the window
// hands the user's actions to it: the automatic sweep with its progress,
// export of the data and the plot, import of measured curves (CurveImport).
// Dialogs and messages open window-modal and return at once, so a run in the
// main window goes on. The sweeps run in a sweep::SweepQueue on this
// machine's threads; the window shows what it reports.
class CurveWindow final : public QWidget, private sweep::SweepListener {
    Q_OBJECT

public:
    // Shows `curves`, which outlive the window.
    explicit CurveWindow(measure::CurveSet& curves, QWidget* parent = nullptr);
    ~CurveWindow() override;

    // Where the points the runs in the main window gathered come from. The
    // window pulls them when it shows and at PullRunPoints.
    void SetRunPointsSource(std::function<measure::Curve()> source);
    // Brings the runs' points up to date where the window shows; a hidden one
    // is brought up to date when it shows.
    void PullRunPoints();
    // The present accelerating voltage: marked on the plot, and the point
    // the runs gather there drawn as the live one.
    void SetPresentVoltage(double volts);
    // The present retarding voltage in tenths of a volt: the runs' points at
    // it are shown, and the next sweep is made at it.
    void SetPresentRetarding(int tenths);
    // Whether the main window's animation runs: a sweep pass then starts one
    // worker fewer.
    void SetAnimating(bool animating);
    // The tube's present settings: the runs' points at them are shown, and
    // the next sweep is made at them, over the gas's range.
    void SetPresentTube(const sim::TubeSettings& tube);
    // The plot and its texts at a zoom factor of the window.
    void SetZoom(double factor);
    // What the ΔU panel needs at its fonts now, and where the layout rule
    // puts it: beside the chart with all its columns or folded to the
    // first, or below the chart.
    layout::PanelNeeds PanelNeeds() const;
    void FitPanel(const layout::Placement& placed);

    // "Kennlinie aufnehmen", over the given voltages; at the present
    // settings over the gas's range unless the plan names others.
    void StartSweep(std::optional<measure::SweepPlan> plan = std::nullopt);
    // "Kennlinienschar aufnehmen": a sweep at each of sweep::FamilyTenths,
    // one after another, each its own curve.
    void StartFamily();
    // "Temperaturschar aufnehmen": realistic mercury at each of
    // sweep::FamilyTemperatures, one after another, each its own curve.
    void StartTemperatures();
    // "Simulation dazu": the realistic tube of the gas a measured curve's
    // spacing fits, swept beside it over its voltages, with the contact
    // potential that lays the model's first minimum onto the measured one.
    void StartBesideMeasured();
    void CancelSweep();
    bool Sweeping() const;

    // What the dialogs do once a file is chosen. A failure shows a message
    // with its reason and changes nothing: neither an old file nor what the
    // plot shows.
    bool WriteCsv(const QString& path);
    // The figure for a report, at the size chosen in the menu.
    bool WritePng(const QString& path);
    bool WriteSvg(const QString& path);
    bool WritePdf(const QString& path);
    figure::Size FigureSize() const;
    void SetFigureSize(figure::Size size);
    // The results of the measured curve chosen in the panel, else of the
    // first with its minima found, as CSV in long form.
    bool WriteResults(const QString& path);
    // Reads the file away from the window's thread with its progress shown,
    // then opens the import dialog on it; a file that cannot be read shows a
    // message with the reason and changes nothing.
    void ImportFrom(const QString& path);
    bool Importing() const;
    bool FindingMinima() const;

signals:
    // Asked to clear the curve: the main window forgets its run points.
    void Cleared();
    // Asked to close: the main window puts the curve away.
    void CloseAsked();
    // The user chose an accelerating voltage on the plot.
    void VoltageChosen(double volts);
    // What PanelNeeds() gives has changed.
    void PanelNeedsChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The chart's curve and the panel's entry that show one curve of the set.
    struct Shown {
        CurveChart::CurveId curve;
        int entry;
    };

    void MakeActions();
    QMenuBar* MakeMenus();
    // What the queue reports.
    void PointDone(const measure::SweepPlan& curve, const measure::CurvePoint& point) override;
    void PassDone(const measure::SweepPlan& curve, measure::Pass pass, const measure::Curve& points) override;
    void CurveDone(const measure::SweepPlan&) override {}
    void ReferenceDone(const measure::BesideMeasured& beside, const std::optional<measure::SweepPlan>& next) override;
    void AllDone() override { SweepEnded(); }
    void Cancelled() override { SweepEnded(); }
    // Sweeps the plans one after another, unless a sweep runs.
    void StartPlans(std::vector<sweep::Plan> plans);
    void SweepEnded();
    // Whether "Simulation dazu" has a measured curve to go beside, and no sweep runs.
    void EnableBeside();
    // Each curve named anew by what sets it apart from the others shown.
    void NameCurves();
    void ShowProgress();
    void Clear();
    // The measured curves chosen in the import dialog of `file`, after those
    // shown before; their minima follow once they are found, one import after another.
    void TakeMeasured(const QString& file, MeasuredImport chosen);
    void SearchNext();
    // The set's curve of a panel entry; none for the runs'.
    std::optional<measure::CurveSet::CurveRef> CurveOf(int entry) const;
    // What the user asked of a curve in the panel.
    void ShowOrHide(int entry, bool shown);
    void Remove(int entry);
    // Each shows what the set holds now.
    void ShowRuns();
    void ShowLivePoint();
    void ShowSwept(size_t index);
    void ShowMeasured();
    void ShowMinima();
    void ShowFalls();
    const Shown& SweptShown(size_t index);
    QString Name(const measure::CurveName& name) const;
    QByteArray FigureSvg() const;
    bool WriteRendered(const QString& path, FigureKind kind);
    std::optional<size_t> ResultsCurve() const;
    void SaveDialog(const QString& caption, const QString& filter, const QString& suffix,
                    bool (CurveWindow::*write)(const QString&));
    bool Save(const QString& path, const QByteArray& contents);
    void ShowError(const QString& text);

    // One each for the menu item and the button that stand for it.
    struct Actions {
        QAction* exportCsv;
        QAction* exportResults;
        QAction* exportPng;
        QAction* exportSvg;
        QAction* exportPdf;
        QAction* landscape;
        QAction* a5;
        QAction* import;
        QAction* close;
        QAction* sweep;
        QAction* family;
        QAction* temperatures;
        QAction* beside;
        QAction* cancel;
        QAction* clear;
    };

    measure::CurveSet& curves_;
    Actions actions_{};
    CurveChart* chart_;
    QBoxLayout* body_;
    SpacingPanel* spacing_;
    QProgressBar* progress_;
    QPushButton* cancelButton_;
    QTimer progressTimer_;
    CurveImport* import_;
    CurveChart::CurveId runsCurve_;
    CurveChart::CurveId liveCurve_;
    int runsEntry_;
    std::vector<Shown> sweptShown_; // one per swept curve of the set, in its order
    // One per measured curve shown at once, made as more are needed and kept for the next import.
    std::vector<Shown> measuredShown_;
    std::function<measure::Curve()> runPoints_;
    std::optional<size_t> searching_; // the import whose minima are looked for
    sweep::ThreadExecutor executor_;
    sweep::SweepQueue queue_;
};
