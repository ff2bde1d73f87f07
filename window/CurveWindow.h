#pragma once

#include "SweepRunner.h"
#include "measure/CurvePoint.h"
#include "measure/Sweep.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class CurveChart;
class QLabel;
class QProgressBar;
class QPushButton;
class QAction;

// The window of the current–voltage curve: the plot, the spacing of the
// falls beside it, the automatic sweep with its progress, export of the data
// and the plot, import of a measured curve. Dialogs and messages open
// window-modal and return at once, so a run in the main window goes on.
class CurveWindow final : public QWidget {
    Q_OBJECT

public:
    explicit CurveWindow(QWidget* parent = nullptr);
    ~CurveWindow() override;

    // The points the runs in the main window gathered.
    void SetRunPoints(const measure::Curve& points);
    // Whether the main window's animation runs: a sweep pass then starts one
    // worker fewer.
    void SetAnimating(bool animating);
    // Asked to clear the curve: the main window forgets its run points.
    std::function<void()> onCleared;

    // "Kennlinie aufnehmen", over the given voltages.
    void StartSweep(const measure::SweepPlan& plan = {});
    void CancelSweep();
    bool Sweeping() const;

    // Open their file dialog.
    void ExportCsv();
    void ExportPng();
    void ExportSvg();
    void Import();

    // What the dialogs do once a file is chosen. A failure shows a message
    // and changes nothing shown.
    bool WriteCsv(const QString& path);
    bool WritePng(const QString& path);
    bool WriteSvg(const QString& path);
    bool ImportFrom(const QString& path);

    CurveChart& Chart() { return *chart_; }
    QString SpacingText() const;
    const measure::Curve& Swept() const { return swept_; }
    const measure::Curve& FromRuns() const { return runs_; }
    const measure::Curve& Imported() const { return imported_; }

private:
    void BuildMenus(class QVBoxLayout* layout);
    void SweepPassDone(const measure::SweepResult& result, bool last);
    void ShowProgress();
    void Clear();
    void UpdateFalls();
    // The curve the falls are read from and the CSV holds: the sweep's where
    // there is one, else the points of the runs.
    const measure::Curve& Simulated() const;
    void SaveDialog(const QString& caption, const QString& filter, const QString& suffix,
                    bool (CurveWindow::*write)(const QString&));
    void ShowError(const QString& text);

    CurveChart* chart_;
    QLabel* spacing_;
    QProgressBar* progress_;
    QPushButton* sweepButton_;
    QPushButton* cancelButton_;
    QAction* sweepAction_;
    QAction* cancelAction_;
    QTimer progressTimer_;
    measure::Curve swept_;
    measure::Curve runs_;
    measure::Curve imported_;
    QString spacingText_;
    SweepRunner runner_;
};
