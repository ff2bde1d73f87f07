#pragma once

#include "ImportDialog.h"
#include "MinimaSearch.h"
#include "TableLoader.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QProgressBar;
class QWidget;

// Importing measured curves, from the file dialog to their minima: the file
// is read away from the window's thread with its progress shown, the import
// dialog opens on the table, and the minima of the curves chosen are looked
// for in the background. Every dialog opens window-modal and returns at
// once, so a run in the main window goes on. A file that cannot be read
// says why and changes nothing.
class CurveImport final : public QObject {
    Q_OBJECT

public:
    // Dialogs open over `parent`, and the progress bar is its child.
    explicit CurveImport(QWidget& parent);
    ~CurveImport() override;

    // The reading's progress, shown only while a file is read; for the parent's layout.
    QProgressBar& ProgressBar() const { return *progress_; }

    // "Messkurve importieren …": the file dialog, then From.
    void OpenDialog();
    // Reads the file, in place of one being read, then opens the import dialog on it.
    void From(const QString& path);
    bool Reading() const { return loader_.Running(); }
    // Share of the file read, 0 .. 1; the table is parsed after 1.
    double ReadShare() const { return loader_.Progress(); }

    // Looks for the minima of `curves`, in place of a search going on.
    void FindMinima(MinimaSearch::Curves curves) { minima_.Start(std::move(curves)); }
    // Gives up the search going on; its minima never come.
    void CancelMinima() { minima_.Cancel(); }
    bool FindingMinima() const { return minima_.Running(); }

signals:
    // The user loads these curves of the file named.
    void CurvesChosen(const QString& file, MeasuredImport chosen);
    void MinimaFound(MinimaSearch::Minima minima);
    // A file was not read; the text says which and why.
    void Failed(const QString& text);

private:
    void Loaded(LoadResult result);
    void ShowProgress();

    QWidget& parent_;
    QProgressBar* progress_;
    QTimer progressTimer_;
    QString path_; // the file being read
    TableLoader loader_;
    MinimaSearch minima_;
};
