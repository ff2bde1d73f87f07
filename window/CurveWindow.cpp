#include "CurveWindow.h"

#include "ActionButton.h"
#include "CsvErrorText.h"
#include "SafeFile.h"
#include "SpacingPanel.h"
#include "measure/CurveCsv.h"
#include "measure/Falls.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>
#include <variant>

namespace {

constexpr QRgb SweptColour = qRgb(31, 90, 180);
constexpr QRgb RunsColour = qRgb(200, 70, 20);
constexpr QRgb MeasuredColour = qRgb(30, 140, 60);
constexpr QRgb LiveColour = qRgb(230, 20, 20);

// Where the file dialogs open: the documents folder, or home where there is none.
QString StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

CurveWindow::CurveWindow(QWidget* parent)
    : QWidget(parent), runner_([this](const measure::SweepResult& result, bool last) { SweepPassDone(result, last); },
                               [this](const measure::CurvePoint& point) { SweepPointDone(point); })
{
    setAccessibleName(tr("Kennlinie"));
    MakeActions();
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MakeMenus());

    auto* body = new QHBoxLayout;
    chart_ = new CurveChart(this);
    body->addWidget(chart_, 1);
    spacing_ = new SpacingPanel(this);
    spacing_->setObjectName(QStringLiteral("spacing"));
    body->addWidget(spacing_);
    layout->addLayout(body, 1);

    const QString swept = tr("Durchlauf");
    const QString runs = tr("Einzelmessungen");
    sweptCurve_ = chart_->AddCurve({swept, SweptColour, CurveChart::Shape::LineAndMarks});
    runsCurve_ = chart_->AddCurve({runs, RunsColour, CurveChart::Shape::Marks, QScatterSeries::MarkerShapeRectangle});
    measuredCurve_ = chart_->AddCurve({tr("Messung (Datei)"), MeasuredColour, CurveChart::Shape::Line,
                                       QScatterSeries::MarkerShapeCircle, CurveChart::Axis::Measured});
    liveCurve_ = chart_->AddCurve(
        {tr("bei der eingestellten Spannung"), LiveColour, CurveChart::Shape::Marks, QScatterSeries::MarkerShapeStar});
    sweptEntry_ = spacing_->AddEntry(swept, SweptColour);
    runsEntry_ = spacing_->AddEntry(runs, RunsColour);

    auto* controls = new QHBoxLayout;
    auto* sweepButton = new QPushButton(this);
    sweepButton->setObjectName(QStringLiteral("sweepButton"));
    BindButton(*sweepButton, *actions_.sweep);
    controls->addWidget(sweepButton);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 1000);
    progress_->setAccessibleName(tr("Fortschritt der Aufnahme"));
    progress_->setTextVisible(true);
    progress_->hide();
    controls->addWidget(progress_, 1);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    BindButton(*cancelButton_, *actions_.cancel);
    cancelButton_->hide();
    controls->addWidget(cancelButton_);
    controls->addStretch();
    layout->addLayout(controls);

    // Polls the sweep's progress only while it runs.
    progressTimer_.setInterval(250);
    connect(&progressTimer_, &QTimer::timeout, this, &CurveWindow::ShowProgress);
    UpdateFalls();
}

CurveWindow::~CurveWindow() = default;

void CurveWindow::SetZoom(double factor)
{
    chart_->SetZoom(factor);
}

void CurveWindow::MakeActions()
{
    const auto make = [this](const QString& text, const QString& description, auto slot) {
        auto* action = new QAction(text, this);
        action->setStatusTip(description);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actions_.exportCsv = make(tr("Daten als &CSV exportieren …"), tr("Speichert die Kennlinie als CSV-Datei"), [this] {
        SaveDialog(tr("Daten als CSV exportieren"), tr("CSV-Dateien (*.csv)"), QStringLiteral("csv"),
                   &CurveWindow::WriteCsv);
    });
    actions_.exportPng =
        make(tr("Bild als &PNG exportieren …"), tr("Speichert das Bild der Kennlinie als PNG"), [this] {
            SaveDialog(tr("Bild als PNG exportieren"), tr("PNG-Bilder (*.png)"), QStringLiteral("png"),
                       &CurveWindow::WritePng);
        });
    actions_.exportSvg =
        make(tr("Bild als &SVG exportieren …"), tr("Speichert das Bild der Kennlinie als SVG"), [this] {
            SaveDialog(tr("Bild als SVG exportieren"), tr("SVG-Bilder (*.svg)"), QStringLiteral("svg"),
                       &CurveWindow::WriteSvg);
        });
    actions_.import = make(tr("Messkurve &importieren …"), tr("Zeigt eine gemessene Kennlinie aus einer Datei"),
                           &CurveWindow::OpenDialog);
    actions_.close = make(tr("Sch&ließen"), tr("Schließt die Kennlinie"), [this] {
        if (onClose)
            onClose();
    });
    actions_.close->setShortcut(QKeySequence::Close);
    actions_.sweep =
        make(tr("Kennlinie &aufnehmen"), tr("Misst die Kennlinie von 0 bis 30 V"), [this] { StartSweep(); });
    actions_.cancel =
        make(tr("Aufnahme a&bbrechen"), tr("Bricht die Aufnahme der Kennlinie ab"), &CurveWindow::CancelSweep);
    actions_.cancel->setEnabled(false);
    actions_.clear = make(tr("Kurve &leeren"), tr("Entfernt alle Kurven"), &CurveWindow::Clear);
}

QMenuBar* CurveWindow::MakeMenus()
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(tr("&Datei"));
    file->addActions({actions_.exportCsv, actions_.exportPng, actions_.exportSvg});
    file->addSeparator();
    file->addAction(actions_.import);
    file->addSeparator();
    file->addAction(actions_.close);
    QMenu* measure = bar->addMenu(tr("&Messung"));
    measure->addActions({actions_.sweep, actions_.cancel, actions_.clear});
    return bar;
}

void CurveWindow::SetRunPoints(const measure::Curve& points)
{
    runs_ = points;
    chart_->SetPoints(runsCurve_, runs_);
    UpdateLivePoint();
    if (swept_.empty())
        UpdateFalls();
}

void CurveWindow::SetPresentVoltage(double volts)
{
    presentVolts_ = volts;
    chart_->SetVoltageMarker(volts);
    UpdateLivePoint();
}

void CurveWindow::UpdateLivePoint()
{
    const auto at = std::find_if(runs_.begin(), runs_.end(),
                                 [this](const measure::CurvePoint& point) { return point.voltage == presentVolts_; });
    chart_->SetPoints(liveCurve_, at == runs_.end() ? measure::Curve{} : measure::Curve{*at});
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
    actions_.sweep->setEnabled(false);
    actions_.cancel->setEnabled(true);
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

// The curve grows point by point during the coarse pass; the refined pass
// then replaces its points one by one.
void CurveWindow::SweepPointDone(const measure::CurvePoint& point)
{
    const auto at = std::lower_bound(swept_.begin(), swept_.end(), point.voltage,
                                     [](const measure::CurvePoint& p, double volts) { return p.voltage < volts; });
    if (at != swept_.end() && at->voltage == point.voltage)
        *at = point;
    else
        swept_.insert(at, point);
    chart_->SetPoints(sweptCurve_, swept_);
    UpdateFalls();
}

void CurveWindow::SweepPassDone(const measure::SweepResult& result, bool last)
{
    // A complete pass is the curve; a cancelled one leaves what its points
    // have already put in.
    if (result.complete) {
        swept_ = result.points;
        chart_->SetPoints(sweptCurve_, swept_);
        UpdateFalls();
    }
    if (last)
        SweepEnded();
}

void CurveWindow::SweepEnded()
{
    progressTimer_.stop();
    progress_->hide();
    cancelButton_->hide();
    actions_.sweep->setEnabled(true);
    actions_.cancel->setEnabled(false);
}

void CurveWindow::Clear()
{
    swept_.clear();
    runs_.clear();
    measured_.clear();
    for (const CurveChart::CurveId curve : {sweptCurve_, runsCurve_, measuredCurve_, liveCurve_})
        chart_->SetPoints(curve, {});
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
    const bool fromSweep = !swept_.empty();
    const measure::Curve& simulated = Simulated();
    const std::vector<double> falls = measure::FindFalls(simulated);
    chart_->SetFalls(sweptCurve_, fromSweep ? falls : std::vector<double>{});
    chart_->SetFalls(runsCurve_, fromSweep ? std::vector<double>{} : falls);
    chart_->SetTitleNote(SpacingPanel::SpacingText(measure::FitSpacing(falls)));
    spacing_->Hide(fromSweep ? runsEntry_ : sweptEntry_);
    if (simulated.empty())
        spacing_->Hide(fromSweep ? sweptEntry_ : runsEntry_);
    else
        spacing_->SetFalls(fromSweep ? sweptEntry_ : runsEntry_, falls);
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

void CurveWindow::OpenDialog()
{
    auto* dialog = new QFileDialog(this, tr("Messkurve importieren"), StartFolder(),
                                   tr("Messdaten (*.csv *.txt *.tsv);;Alle Dateien (*)"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { ImportFrom(path); });
    dialog->open();
}

bool CurveWindow::Save(const QString& path, const QByteArray& contents)
{
    const QString reason = WriteFileSafely(path, contents);
    if (reason.isEmpty())
        return true;
    ShowError(tr("Die Datei „%1“ konnte nicht gespeichert werden: %2.").arg(FileName(path), reason));
    return false;
}

bool CurveWindow::WriteCsv(const QString& path)
{
    std::ostringstream csv;
    measure::WriteCurveCsv(csv, Simulated());
    return Save(path, QByteArray::fromStdString(csv.str()));
}

// The pictures are made in memory first: a file is then only ever written
// whole or not at all.
bool CurveWindow::WritePng(const QString& path)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!chart_->WritePng(png)) {
        ShowError(tr("Das Bild der Kennlinie ließ sich nicht erzeugen."));
        return false;
    }
    return Save(path, png.data());
}

bool CurveWindow::WriteSvg(const QString& path)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    chart_->WriteSvg(svg);
    return Save(path, svg.data());
}

bool CurveWindow::ImportFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(
            tr("Die Datei „%1“ konnte nicht geöffnet werden: %2.").arg(FileName(path), FileErrorReason(file, false)));
        return false;
    }
    // One byte past the reader's limit is enough for it to say the file is too large.
    const QByteArray bytes = file.read(measure::MaxCsvBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        ShowError(
            tr("Die Datei „%1“ konnte nicht gelesen werden: %2.").arg(FileName(path), FileErrorReason(file, false)));
        return false;
    }
    std::istringstream in(bytes.toStdString());
    const auto read = measure::ReadCurveCsv(in);
    if (const auto* error = std::get_if<measure::CsvError>(&read)) {
        ShowError(tr("Die Messkurve „%1“ wurde nicht geladen.\n%2").arg(FileName(path), CsvErrorText(*error)));
        return false;
    }
    measured_ = std::get<measure::Curve>(read);
    chart_->SetPoints(measuredCurve_, measured_);
    return true;
}

void CurveWindow::ShowError(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Kennlinie"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
