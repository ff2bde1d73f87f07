#pragma once

#include "CurveChart.h"
#include "SweepRunner.h"
#include "import/MinimaSearch.h"
#include "import/TableLoader.h"
#include "labfile/MeasuredCurve.h"
#include "measure/CurvePoint.h"
#include "measure/Sweep.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;
class SpacingPanel;
struct MeasuredImport;

// The current–voltage curve as the main window's dock shows it: the plot,
// the spacing of the falls beside it, the automatic sweep with its
// progress, export of the data and the plot, import of measured curves.
// Dialogs and messages open window-modal and return at once, so a run in
// the main window goes on.
class CurveWindow final : public QWidget {
    Q_OBJECT

public:
    explicit CurveWindow(QWidget* parent = nullptr);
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
    // The plot and its texts at a zoom factor of the window.
    void SetZoom(double factor);

    // "Kennlinie aufnehmen", over the given voltages; at the present
    // retarding voltage unless the plan names another.
    void StartSweep(std::optional<measure::SweepPlan> plan = std::nullopt);
    // "Kennlinienschar aufnehmen": a sweep at each of FamilyTenths, one after
    // another, each its own curve.
    void StartFamily();
    static constexpr int FamilyTenths[] = {0, 5, 10, 15, 20, 25, 30};
    void CancelSweep();
    bool Sweeping() const;

    // What the dialogs do once a file is chosen. A failure shows a message
    // with its reason and changes nothing: neither an old file nor what the
    // plot shows.
    bool WriteCsv(const QString& path);
    bool WritePng(const QString& path);
    bool WriteSvg(const QString& path);
    // Reads the file away from the window's thread with its progress shown,
    // then opens the import dialog on it; a file that cannot be read shows a
    // message with the reason and changes nothing.
    void ImportFrom(const QString& path);
    bool Importing() const;
    // Shows the measured curves chosen in the import dialog, in place of
    // those shown before; their minima follow once they are found.
    void ShowMeasured(MeasuredImport chosen);
    bool FindingMinima() const;

signals:
    // Asked to clear the curve: the main window forgets its run points.
    void Cleared();
    // Asked to close: the main window puts the curve away.
    void CloseAsked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeActions();
    QMenuBar* MakeMenus();
    void SweepPointDone(const measure::CurvePoint& point);
    void SweepPassDone(const measure::SweepResult& result, bool last);
    void SweepEnded();
    void ShowProgress();
    void TableLoaded(std::variant<LoadedTable, LoadFailure> result);
    QString MeasuredName(const labfile::MeasuredCurve& curve) const;
    void ShowMinima(const std::vector<std::vector<labfile::Minimum>>& minima);
    void Clear();
    void UpdateFalls();
    void UpdateLivePoint();
    // The curves the CSV holds: the family's where there is one, else the
    // points of the runs.
    measure::Curve Simulated() const;
    struct SweptCurve;
    SweptCurve& FamilyCurve(int tenths);
    measure::Curve RunsAtPresentRetarding() const;
    void SaveDialog(const QString& caption, const QString& filter, const QString& suffix,
                    bool (CurveWindow::*write)(const QString&));
    void OpenDialog();
    bool Save(const QString& path, const QByteArray& contents);
    void ShowError(const QString& text);

    // One each for the menu item and the button that stand for it.
    struct Actions {
        QAction* exportCsv;
        QAction* exportPng;
        QAction* exportSvg;
        QAction* import;
        QAction* close;
        QAction* sweep;
        QAction* family;
        QAction* cancel;
        QAction* clear;
    };

    Actions actions_{};
    CurveChart* chart_;
    SpacingPanel* spacing_;
    QProgressBar* progress_;
    QProgressBar* importProgress_;
    QPushButton* cancelButton_;
    QTimer progressTimer_;
    // A sweep's curve at one retarding voltage, one of the family.
    struct SweptCurve {
        int tenths;
        CurveChart::CurveId curve;
        int entry;
        measure::Curve points;
    };
    std::vector<SweptCurve> family_; // in the order they were first swept
    std::vector<int> familyToSweep_; // retarding voltages "Kennlinienschar aufnehmen" has still to do
    int presentTenths_ = sim::StandardRetardingPosition;
    int sweepTenths_ = sim::StandardRetardingPosition; // the retarding voltage of the sweep going on
    // The curves as the chart knows them.
    CurveChart::CurveId runsCurve_;
    CurveChart::CurveId liveCurve_;
    // A curve and a panel entry for each measured curve shown at once, made
    // as more are needed and kept for the next import.
    struct MeasuredShown {
        CurveChart::CurveId curve;
        int entry;
    };
    std::vector<MeasuredShown> measuredShown_;
    double presentVolts_ = 0;
    int runsEntry_;
    std::function<measure::Curve()> runPoints_;
    measure::Curve runs_;           // at every pair of voltages
    MinimaSearch::Curves measured_; // never null
    labfile::CurrentUnit measuredUnit_ = labfile::CurrentUnit::Arbitrary;
    SweepRunner runner_;
    QString importPath_; // the file being read
    TableLoader loader_;
    MinimaSearch minima_;
};
