#include "CurveWindow.h"

#include "CsvErrorText.h"
#include "CurveChart.h"
#include "measure/CurveCsv.h"
#include "measure/Falls.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <fstream>
#include <variant>

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Where the file dialogs open: the documents folder, or home where there is none.
QString StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

CurveWindow::CurveWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), runner_([this](const measure::SweepResult& result, bool last) {
          SweepPassDone(result, last);
      })
{
    setWindowTitle(QStringLiteral("Kennlinie \u2013 Kolvane Versuch"));
    setAccessibleName(QStringLiteral("Kennlinie"));
    auto* layout = new QVBoxLayout(this);
    BuildMenus(layout);

    auto* body = new QHBoxLayout;
    chart_ = new CurveChart(this);
    body->addWidget(chart_, 1);
    spacing_ = new QLabel(this);
    spacing_->setAccessibleName(QStringLiteral("Abstand der Abfälle"));
    spacing_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    spacing_->setMinimumWidth(220);
    QFont big = spacing_->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    spacing_->setFont(big);
    spacing_->setWordWrap(true);
    body->addWidget(spacing_);
    layout->addLayout(body, 1);

    auto* controls = new QHBoxLayout;
    sweepButton_ = new QPushButton(QStringLiteral("Kennlinie &aufnehmen"), this);
    sweepButton_->setAccessibleDescription(QStringLiteral("Misst die Kennlinie von 0 bis 30 V"));
    connect(sweepButton_, &QPushButton::clicked, this, [this] { StartSweep(); });
    controls->addWidget(sweepButton_);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 1000);
    progress_->setAccessibleName(QStringLiteral("Fortschritt der Aufnahme"));
    progress_->setTextVisible(true);
    progress_->hide();
    controls->addWidget(progress_, 1);
    cancelButton_ = new QPushButton(QStringLiteral("A&bbrechen"), this);
    cancelButton_->setAccessibleDescription(QStringLiteral("Bricht die Aufnahme der Kennlinie ab"));
    connect(cancelButton_, &QPushButton::clicked, this, &CurveWindow::CancelSweep);
    cancelButton_->hide();
    controls->addWidget(cancelButton_);
    controls->addStretch();
    layout->addLayout(controls);

    // Polls the sweep's progress only while it runs.
    progressTimer_.setInterval(250);
    connect(&progressTimer_, &QTimer::timeout, this, &CurveWindow::ShowProgress);
    resize(900, 600);
    UpdateFalls();
}

CurveWindow::~CurveWindow() = default;

void CurveWindow::BuildMenus(QVBoxLayout* layout)
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("Daten als &CSV exportieren …"), this, &CurveWindow::ExportCsv);
    file->addAction(QStringLiteral("Bild als &PNG exportieren …"), this, &CurveWindow::ExportPng);
    file->addAction(QStringLiteral("Bild als &SVG exportieren …"), this, &CurveWindow::ExportSvg);
    file->addSeparator();
    file->addAction(QStringLiteral("Messkurve &importieren …"), this, &CurveWindow::Import);
    file->addSeparator();
    file->addAction(QStringLiteral("Sch&ließen"), QKeySequence::Close, this, &QWidget::close);
    QMenu* measure = bar->addMenu(QStringLiteral("&Messung"));
    sweepAction_ = measure->addAction(QStringLiteral("Kennlinie &aufnehmen"), this, [this] { StartSweep(); });
    cancelAction_ = measure->addAction(QStringLiteral("Aufnahme a&bbrechen"), this, &CurveWindow::CancelSweep);
    cancelAction_->setEnabled(false);
    measure->addAction(QStringLiteral("Kurve &leeren"), this, &CurveWindow::Clear);
    layout->setMenuBar(bar);
}

void CurveWindow::SetRunPoints(const measure::Curve& points)
{
    runs_ = points;
    chart_->SetFromRuns(runs_);
    if (swept_.empty())
        UpdateFalls();
}

void CurveWindow::SetAnimating(bool animating)
{
    runner_.SetAnimating(animating);
}

void CurveWindow::StartSweep(const measure::SweepPlan& plan)
{
    if (runner_.Running())
        return;
    runner_.Start(plan);
    sweepButton_->setEnabled(false);
    sweepAction_->setEnabled(false);
    cancelAction_->setEnabled(true);
    progress_->setValue(0);
    progress_->show();
    cancelButton_->show();
    progressTimer_.start();
}

void CurveWindow::CancelSweep()
{
    runner_.Cancel();
}

bool CurveWindow::Sweeping() const
{
    return runner_.Running();
}

void CurveWindow::ShowProgress()
{
    progress_->setValue(static_cast<int>(runner_.Progress() * progress_->maximum()));
}

void CurveWindow::SweepPassDone(const measure::SweepResult& result, bool last)
{
    // A cancelled pass keeps the curve of the pass before, unless it has none.
    if (result.complete || swept_.empty()) {
        swept_ = result.points;
        chart_->SetSwept(swept_);
        UpdateFalls();
    }
    if (!last)
        return;
    progressTimer_.stop();
    progress_->hide();
    cancelButton_->hide();
    sweepButton_->setEnabled(true);
    sweepAction_->setEnabled(true);
    cancelAction_->setEnabled(false);
}

void CurveWindow::Clear()
{
    swept_.clear();
    runs_.clear();
    imported_.clear();
    chart_->SetSwept({});
    chart_->SetFromRuns({});
    chart_->SetImported({});
    UpdateFalls();
    if (onCleared)
        onCleared();
}

const measure::Curve& CurveWindow::Simulated() const
{
    return swept_.empty() ? runs_ : swept_;
}

void CurveWindow::UpdateFalls()
{
    const std::vector<double> falls = measure::FindFalls(Simulated());
    const auto spacing = measure::FitSpacing(falls);
    spacingText_.clear();
    if (spacing) {
        // Written with a point, shown with the locale's separator, as the readout.
        spacingText_ = QString::fromStdString(measure::SpacingText(*spacing, '.'))
                           .replace(QLatin1Char('.'), QLocale().decimalPoint());
    }
    chart_->SetFalls(falls, spacingText_);
    QStringList lines;
    lines << (spacingText_.isEmpty() ? QStringLiteral("\u0394U: weniger als drei Abfälle") : spacingText_);
    for (size_t k = 0; k < falls.size(); ++k)
        lines << QStringLiteral("%1. Abfall bei %2 V").arg(k + 1).arg(QLocale().toString(falls[k], 'f', 2));
    spacing_->setText(lines.join(QLatin1Char('\n')));
}

QString CurveWindow::SpacingText() const
{
    return spacingText_;
}

void CurveWindow::SaveDialog(const QString& caption, const QString& filter, const QString& suffix,
                             bool (CurveWindow::*write)(const QString&))
{
    auto* dialog = new QFileDialog(this, caption, StartFolder(), filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this, write](const QString& path) { (this->*write)(path); });
    dialog->open();
}

void CurveWindow::ExportCsv()
{
    SaveDialog(QStringLiteral("Daten als CSV exportieren"), QStringLiteral("CSV-Dateien (*.csv)"),
               QStringLiteral("csv"), &CurveWindow::WriteCsv);
}

void CurveWindow::ExportPng()
{
    SaveDialog(QStringLiteral("Bild als PNG exportieren"), QStringLiteral("PNG-Bilder (*.png)"),
               QStringLiteral("png"), &CurveWindow::WritePng);
}

void CurveWindow::ExportSvg()
{
    SaveDialog(QStringLiteral("Bild als SVG exportieren"), QStringLiteral("SVG-Bilder (*.svg)"),
               QStringLiteral("svg"), &CurveWindow::WriteSvg);
}

void CurveWindow::Import()
{
    auto* dialog = new QFileDialog(this, QStringLiteral("Messkurve importieren"), StartFolder(),
                                   QStringLiteral("Messdaten (*.csv *.txt *.tsv);;Alle Dateien (*)"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { ImportFrom(path); });
    dialog->open();
}

bool CurveWindow::WriteCsv(const QString& path)
{
    std::ofstream out(LocalPath(path), std::ios::binary | std::ios::trunc);
    measure::WriteCurveCsv(out, Simulated());
    out.close();
    if (!out) {
        ShowError(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(path));
        return false;
    }
    return true;
}

bool CurveWindow::WritePng(const QString& path)
{
    if (chart_->SavePng(path))
        return true;
    ShowError(QStringLiteral("Das Bild „%1“ konnte nicht geschrieben werden.").arg(path));
    return false;
}

bool CurveWindow::WriteSvg(const QString& path)
{
    if (chart_->SaveSvg(path))
        return true;
    ShowError(QStringLiteral("Das Bild „%1“ konnte nicht geschrieben werden.").arg(path));
    return false;
}

bool CurveWindow::ImportFrom(const QString& path)
{
    std::ifstream in(LocalPath(path), std::ios::binary);
    const auto read = measure::ReadCurveCsv(in);
    if (const auto* error = std::get_if<measure::CsvError>(&read)) {
        ShowError(QStringLiteral("Die Messkurve „%1“ wurde nicht geladen.\n%2").arg(path, CsvErrorText(*error)));
        return false;
    }
    imported_ = std::get<measure::Curve>(read);
    chart_->SetImported(imported_);
    return true;
}

void CurveWindow::ShowError(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
