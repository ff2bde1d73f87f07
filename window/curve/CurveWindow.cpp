#include "CurveWindow.h"

#include "ActionButton.h"
#include "SafeFile.h"
#include "SpacingPanel.h"
#include "import/ImportDialog.h"
#include "import/ImportErrorText.h"
#include "import/UnitSymbol.h"
#include "measure/CurveCsv.h"
#include "measure/Falls.h"
#include "measure/MeasuredCsv.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <variant>

namespace {

// One colour for each retarding voltage of the family, 0.0, 0.5 .. 3.0 V;
// between them a curve takes the colour of the step below. 1.5 V keeps the
// blue a sweep always had.
constexpr QRgb FamilyColours[] = {qRgb(120, 40, 160), qRgb(0, 150, 170), qRgb(110, 150, 20), qRgb(31, 90, 180),
                                  qRgb(220, 130, 0),  qRgb(180, 30, 90), qRgb(90, 90, 90)};
constexpr QRgb RunsColour = qRgb(200, 70, 20);
// The measured curves in greens and browns, apart from the simulated ones.
constexpr QRgb MeasuredColours[] = {qRgb(30, 140, 60), qRgb(140, 100, 20), qRgb(0, 100, 90), qRgb(120, 160, 40),
                                    qRgb(90, 60, 40)};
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

int TenthsOf(double volts)
{
    return static_cast<int>(std::lround(volts * 10));
}

// A measured curve for the chart: volts and the current in the file's unit.
measure::Curve PointsOf(const labfile::MeasuredCurve& curve)
{
    measure::Curve points(curve.volts.size());
    for (size_t k = 0; k < points.size(); ++k) {
        points[k].voltage = curve.volts[k];
        points[k].current = curve.current[k];
    }
    return points;
}

QString MeasuredAxisTitle(labfile::CurrentUnit unit)
{
    const QString symbol = UnitSymbol(unit);
    if (symbol.isEmpty())
        return CurveWindow::tr("Messung (Datei) I in willkürlichen Einheiten");
    return CurveWindow::tr("Messung (Datei) I in %1").arg(symbol);
}

} // namespace

CurveWindow::CurveWindow(QWidget* parent)
    : QWidget(parent), measured_(std::make_shared<std::vector<labfile::MeasuredCurve>>()),
      runner_([this](const measure::SweepResult& result, bool last) { SweepPassDone(result, last); },
              [this](const measure::CurvePoint& point) { SweepPointDone(point); }),
      loader_([this](std::variant<LoadedTable, LoadFailure> result) { TableLoaded(std::move(result)); }),
      minima_([this](std::vector<std::vector<labfile::Minimum>> minima) { ShowMinima(minima); })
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

    const QString runs = tr("Einzelmessungen");
    runsCurve_ = chart_->AddCurve({runs, RunsColour, CurveChart::Shape::Marks, QScatterSeries::MarkerShapeRectangle});
    const QString measured = tr("Messung (Datei)");
    measuredShown_.push_back({chart_->AddCurve({measured, MeasuredColours[0], CurveChart::Shape::Line,
                                                QScatterSeries::MarkerShapeCircle, CurveChart::Axis::Measured}),
                              -1});
    liveCurve_ = chart_->AddCurve(
        {tr("bei der eingestellten Spannung"), LiveColour, CurveChart::Shape::Marks, QScatterSeries::MarkerShapeStar});
    runsEntry_ = spacing_->AddEntry(runs, RunsColour);
    measuredShown_.front().entry = spacing_->AddEntry(measured, MeasuredColours[0]);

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
    importProgress_ = new QProgressBar(this);
    importProgress_->setObjectName(QStringLiteral("importProgress"));
    importProgress_->setRange(0, 1000);
    importProgress_->setAccessibleName(tr("Fortschritt beim Lesen der Messdatei"));
    importProgress_->hide();
    controls->addWidget(importProgress_, 1);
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
    actions_.close = make(tr("Sch&ließen"), tr("Schließt die Kennlinie"), [this] { emit CloseAsked(); });
    actions_.close->setShortcut(QKeySequence::Close);
    actions_.sweep =
        make(tr("Kennlinie &aufnehmen"), tr("Misst die Kennlinie von 0 bis 30 V bei der eingestellten Bremsspannung"),
             [this] { StartSweep(); });
    actions_.family = make(tr("Kennlinien&schar aufnehmen"),
                           tr("Misst die Kennlinie bei Bremsspannungen von 0 bis 3 V in Schritten von 0,5 V"),
                           [this] { StartFamily(); });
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
    measure->addActions({actions_.sweep, actions_.family, actions_.cancel, actions_.clear});
    return bar;
}

void CurveWindow::SetRunPointsSource(std::function<measure::Curve()> source)
{
    runPoints_ = std::move(source);
    PullRunPoints();
}

void CurveWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PullRunPoints();
}

void CurveWindow::PullRunPoints()
{
    if (!runPoints_ || !isVisible())
        return;
    runs_ = runPoints_();
    chart_->SetPoints(runsCurve_, RunsAtPresentRetarding());
    UpdateLivePoint();
    UpdateFalls();
}

void CurveWindow::SetPresentVoltage(double volts)
{
    presentVolts_ = volts;
    chart_->SetVoltageMarker(volts);
    UpdateLivePoint();
}

void CurveWindow::SetPresentRetarding(int tenths)
{
    presentTenths_ = tenths;
    chart_->SetPoints(runsCurve_, RunsAtPresentRetarding());
    UpdateLivePoint();
    UpdateFalls();
}

measure::Curve CurveWindow::RunsAtPresentRetarding() const
{
    measure::Curve at;
    std::copy_if(runs_.begin(), runs_.end(), std::back_inserter(at),
                 [this](const measure::CurvePoint& point) { return TenthsOf(point.retarding) == presentTenths_; });
    return at;
}

void CurveWindow::UpdateLivePoint()
{
    const auto at = std::find_if(runs_.begin(), runs_.end(), [this](const measure::CurvePoint& point) {
        return point.voltage == presentVolts_ && TenthsOf(point.retarding) == presentTenths_;
    });
    chart_->SetPoints(liveCurve_, at == runs_.end() ? measure::Curve{} : measure::Curve{*at});
}

void CurveWindow::SetAnimating(bool animating)
{
    runner_.SetAnimating(animating);
}

void CurveWindow::StartSweep(std::optional<measure::SweepPlan> plan)
{
    if (runner_.Running())
        return;
    if (!plan) {
        plan = measure::SweepPlan{};
        plan->retardingPosition = presentTenths_;
    }
    sweepTenths_ = plan->retardingPosition;
    runner_.Start(*plan);
    actions_.sweep->setEnabled(false);
    actions_.family->setEnabled(false);
    actions_.cancel->setEnabled(true);
    progress_->setValue(0);
    progress_->show();
    cancelButton_->show();
    progressTimer_.start();
}

void CurveWindow::StartFamily()
{
    if (runner_.Running())
        return;
    familyToSweep_.assign(std::rbegin(FamilyTenths), std::rend(FamilyTenths));
    measure::SweepPlan plan;
    plan.retardingPosition = familyToSweep_.back();
    familyToSweep_.pop_back();
    StartSweep(plan);
}

void CurveWindow::CancelSweep()
{
    familyToSweep_.clear();
    runner_.Cancel();
}

bool CurveWindow::Sweeping() const
{
    return runner_.Running();
}

void CurveWindow::ShowProgress()
{
    if (runner_.Running())
        progress_->setValue(static_cast<int>(runner_.Progress() * progress_->maximum()));
    if (loader_.Running())
        importProgress_->setValue(static_cast<int>(loader_.Progress() * importProgress_->maximum()));
    if (!runner_.Running() && !loader_.Running())
        progressTimer_.stop();
}

// The family's curve at `tenths`, made on its first sweep.
CurveWindow::SweptCurve& CurveWindow::FamilyCurve(int tenths)
{
    const auto at =
        std::find_if(family_.begin(), family_.end(), [tenths](const SweptCurve& c) { return c.tenths == tenths; });
    if (at != family_.end())
        return *at;
    const QString name = tr("U_G = %1 V").arg(QLocale().toString(tenths / 10.0, 'f', 1));
    const QRgb colour = FamilyColours[std::clamp(tenths / 5, 0, int(std::size(FamilyColours)) - 1)];
    const CurveChart::CurveId curve = chart_->AddCurve({name, colour, CurveChart::Shape::LineAndMarks});
    family_.push_back({tenths, curve, spacing_->AddEntry(name, colour), {}});
    return family_.back();
}

// The curve grows point by point during the coarse pass; the refined pass
// then replaces its points one by one.
void CurveWindow::SweepPointDone(const measure::CurvePoint& point)
{
    measure::Curve& swept = FamilyCurve(sweepTenths_).points;
    const auto at = std::lower_bound(swept.begin(), swept.end(), point.voltage,
                                     [](const measure::CurvePoint& p, double volts) { return p.voltage < volts; });
    if (at != swept.end() && at->voltage == point.voltage)
        *at = point;
    else
        swept.insert(at, point);
    chart_->SetPoints(FamilyCurve(sweepTenths_).curve, swept);
    UpdateFalls();
}

void CurveWindow::SweepPassDone(const measure::SweepResult& result, bool last)
{
    // A complete pass is the curve; a cancelled one leaves what its points
    // have already put in.
    if (result.complete) {
        SweptCurve& swept = FamilyCurve(sweepTenths_);
        swept.points = result.points;
        chart_->SetPoints(swept.curve, swept.points);
        UpdateFalls();
    }
    if (!last)
        return;
    if (result.complete && !familyToSweep_.empty()) {
        measure::SweepPlan plan;
        plan.retardingPosition = familyToSweep_.back();
        familyToSweep_.pop_back();
        runner_.Start(plan);
        sweepTenths_ = plan.retardingPosition;
        return;
    }
    familyToSweep_.clear();
    SweepEnded();
}

void CurveWindow::SweepEnded()
{
    progress_->hide();
    cancelButton_->hide();
    actions_.sweep->setEnabled(true);
    actions_.family->setEnabled(true);
    actions_.cancel->setEnabled(false);
}

void CurveWindow::Clear()
{
    for (const SweptCurve& swept : family_) {
        chart_->SetPoints(swept.curve, {});
        chart_->SetFalls(swept.curve, {});
        spacing_->Hide(swept.entry);
    }
    for (SweptCurve& swept : family_)
        swept.points.clear();
    runs_.clear();
    minima_.Cancel();
    measured_ = std::make_shared<std::vector<labfile::MeasuredCurve>>();
    for (const MeasuredShown& shown : measuredShown_) {
        chart_->SetPoints(shown.curve, {});
        chart_->SetFalls(shown.curve, {});
        spacing_->Hide(shown.entry);
    }
    for (const CurveChart::CurveId curve : {runsCurve_, liveCurve_})
        chart_->SetPoints(curve, {});
    UpdateFalls();
    emit Cleared();
}

measure::Curve CurveWindow::Simulated() const
{
    measure::Curve all;
    std::vector<const SweptCurve*> byRetarding;
    for (const SweptCurve& swept : family_)
        byRetarding.push_back(&swept);
    std::sort(byRetarding.begin(), byRetarding.end(),
              [](const SweptCurve* a, const SweptCurve* b) { return a->tenths < b->tenths; });
    for (const SweptCurve* swept : byRetarding)
        all.insert(all.end(), swept->points.begin(), swept->points.end());
    return all.empty() ? runs_ : all;
}

// Each curve of the family has its falls and ΔU; the runs' points get theirs
// while no sweep has a curve. The plot's title gives the ΔU of the curve at
// the present retarding voltage, or of the runs.
void CurveWindow::UpdateFalls()
{
    bool anySwept = false;
    std::optional<labfile::Spacing> titleSpacing;
    for (const SweptCurve& swept : family_) {
        const std::vector<double> falls = measure::FindFalls(swept.points);
        chart_->SetFalls(swept.curve, falls);
        if (swept.points.empty()) {
            spacing_->Hide(swept.entry);
            continue;
        }
        anySwept = true;
        spacing_->SetFalls(swept.entry, falls);
        if (swept.tenths == presentTenths_ || !titleSpacing)
            titleSpacing = measure::SpacingOfFalls(falls);
    }
    const measure::Curve runs = RunsAtPresentRetarding();
    const std::vector<double> runFalls = anySwept ? std::vector<double>{} : measure::FindFalls(runs);
    chart_->SetFalls(runsCurve_, runFalls);
    if (anySwept || runs.empty())
        spacing_->Hide(runsEntry_);
    else
        spacing_->SetFalls(runsEntry_, runFalls);
    if (!anySwept)
        titleSpacing = measure::SpacingOfFalls(runFalls);
    chart_->SetTitleNote(SpacingPanel::SpacingText(titleSpacing));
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
    if (measured_->empty())
        measure::WriteCurveCsv(csv, Simulated());
    else
        measure::WriteCurveCsvWithMeasured(csv, Simulated(), *measured_, measuredUnit_);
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

void CurveWindow::ImportFrom(const QString& path)
{
    importPath_ = path;
    loader_.Start(path);
    importProgress_->setFormat(tr("„%1“ wird gelesen … %p %").arg(FileName(path)));
    importProgress_->setValue(0);
    importProgress_->show();
    progressTimer_.start();
}

bool CurveWindow::Importing() const
{
    return loader_.Running();
}

void CurveWindow::TableLoaded(std::variant<LoadedTable, LoadFailure> result)
{
    importProgress_->hide();
    const QString name = FileName(importPath_);
    if (const auto* failure = std::get_if<LoadFailure>(&result)) {
        switch (failure->kind) {
        case LoadFailure::Open:
            ShowError(tr("Die Datei „%1“ konnte nicht geöffnet werden: %2.").arg(name, failure->reason));
            break;
        case LoadFailure::Read:
            ShowError(tr("Die Datei „%1“ konnte nicht gelesen werden: %2.").arg(name, failure->reason));
            break;
        case LoadFailure::Table:
            ShowError(tr("Die Messkurve „%1“ wurde nicht geladen.\n%2").arg(name, ImportErrorText(failure->error)));
            break;
        }
        return;
    }
    auto& loaded = std::get<LoadedTable>(result);
    auto* dialog = new ImportDialog(name, loaded, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ImportDialog::CurvesChosen, this,
            [this](MeasuredImport chosen) { ShowMeasured(std::move(chosen)); });
    dialog->open();
}

QString CurveWindow::MeasuredName(const labfile::MeasuredCurve& curve) const
{
    if (curve.retarding)
        return tr("Messung, U_G = %1 V").arg(QLocale().toString(*curve.retarding, 'f', 1));
    if (measured_->size() > 1)
        return tr("Messung, Durchlauf %1").arg(curve.sweep + 1);
    return tr("Messung (Datei)");
}

void CurveWindow::ShowMeasured(MeasuredImport chosen)
{
    measured_ = std::make_shared<const std::vector<labfile::MeasuredCurve>>(std::move(chosen.curves));
    measuredUnit_ = chosen.unit;
    chart_->SetMeasuredTitle(MeasuredAxisTitle(measuredUnit_));
    while (measuredShown_.size() < measured_->size()) {
        const QRgb colour = MeasuredColours[measuredShown_.size() % std::size(MeasuredColours)];
        const CurveChart::CurveId curve = chart_->AddCurve(
            {{}, colour, CurveChart::Shape::Line, QScatterSeries::MarkerShapeCircle, CurveChart::Axis::Measured});
        measuredShown_.push_back({curve, spacing_->AddEntry({}, colour)});
    }
    for (size_t k = 0; k < measuredShown_.size(); ++k) {
        const MeasuredShown& shown = measuredShown_[k];
        chart_->SetFalls(shown.curve, {});
        if (k >= measured_->size()) {
            chart_->SetPoints(shown.curve, {});
            spacing_->Hide(shown.entry);
            continue;
        }
        const labfile::MeasuredCurve& curve = (*measured_)[k];
        chart_->SetName(shown.curve, MeasuredName(curve));
        chart_->SetPoints(shown.curve, PointsOf(curve));
        spacing_->SetMinima(shown.entry, MeasuredName(curve), std::nullopt);
    }
    minima_.Start(measured_);
}

bool CurveWindow::FindingMinima() const
{
    return minima_.Running();
}

void CurveWindow::ShowMinima(const std::vector<std::vector<labfile::Minimum>>& minima)
{
    for (size_t k = 0; k < minima.size(); ++k) {
        std::vector<double> places;
        for (const labfile::Minimum& minimum : minima[k])
            places.push_back(minimum.volts);
        chart_->SetFalls(measuredShown_[k].curve, places);
        spacing_->SetMinima(measuredShown_[k].entry, MeasuredName((*measured_)[k]), minima[k]);
    }
}

void CurveWindow::ShowError(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Kennlinie"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
