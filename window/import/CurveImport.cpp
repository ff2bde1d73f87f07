/*
 * Takes a measurement file from the file dialog to the chosen curves, with each step set off by a
 * signal or callback of the one before. From starts the loader and shows the bar; Loaded takes the
 * bar away and either reports the failure or opens the import dialog on the table, whose choice
 * goes out as CurvesChosen. A timer asks the loader for its progress, so that the reading need not
 * touch the window. The search for minima runs apart from this, and its result is only passed on.
 */
#include "CurveImport.h"

#include "shared/StartFolder.h"
#include "shared/WindowWords.h"
#include "words/ImportErrorText.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>

CurveImport::CurveImport(QWidget& parent)
    : QObject(&parent), parent_(parent), progress_(new QProgressBar(&parent)),
      loader_([this](LoadResult result) { Loaded(std::move(result)); }),
      minima_([this](MinimaSearch::Minima minima) { emit MinimaFound(std::move(minima)); })
{
    progress_->setObjectName(QStringLiteral("importProgress"));
    // Thousandths, for a bar that moves smoothly: a ReadShare of 0.25 becomes 250, shown as 25 %.
    progress_->setRange(0, 1000);
    progress_->setAccessibleName(tr("Fortschritt beim Lesen der Messdatei"));
    progress_->hide();
    // Polls the reading's progress only while it goes on.
    progressTimer_.setInterval(250);
    connect(&progressTimer_, &QTimer::timeout, this, &CurveImport::ShowProgress);
}

CurveImport::~CurveImport() = default;

void CurveImport::OpenDialog()
{
    auto* dialog = new QFileDialog(&parent_, tr("Messkurve importieren"), StartFolder(),
                                   tr("Messdaten (*.csv *.txt *.tsv);;Alle Dateien (*)"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &CurveImport::From);
    dialog->open();
}

void CurveImport::From(const QString& path)
{
    path_ = path;
    loader_.Start(path);
    // Only %1 is replaced here; %p is left for the bar, which puts its percentage there.
    progress_->setFormat(tr("„%1“ wird gelesen … %p %").arg(QFileInfo(path).fileName()));
    progress_->setValue(0);
    progress_->show();
    progressTimer_.start();
}

void CurveImport::ShowProgress()
{
    if (loader_.Running())
        progress_->setValue(static_cast<int>(ReadShare() * progress_->maximum()));
    else
        progressTimer_.stop();
}

void CurveImport::Loaded(LoadResult result)
{
    progress_->hide();
    progressTimer_.stop();
    const QString name = QFileInfo(path_).fileName();
    if (const auto* failure = std::get_if<LoadFailure>(&result)) {
        switch (failure->kind) {
        case LoadFailure::Open:
            emit Failed(tr("Die Datei „%1“ konnte nicht geöffnet werden: %2.").arg(name, failure->reason));
            break;
        case LoadFailure::Read:
            emit Failed(tr("Die Datei „%1“ konnte nicht gelesen werden: %2.").arg(name, failure->reason));
            break;
        case LoadFailure::Table:
            emit Failed(tr("Die Messkurve „%1“ wurde nicht geladen.\n%2")
                            .arg(name, QString::fromStdString(words::ImportErrorText(failure->error, WindowWords()))));
            break;
        }
        return;
    }
    auto* dialog = new ImportDialog(name, std::get<LoadedTable>(std::move(result)), &parent_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The name is captured by value, since path_ may already be another file's while this dialog
    // is open.
    connect(dialog, &ImportDialog::CurvesChosen, this,
            [this, name](MeasuredImport chosen) { emit CurvesChosen(name, std::move(chosen)); });
    dialog->open();
}
