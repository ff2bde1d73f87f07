#include "CurveWindow.h"

#include "ActionButton.h"
#include "SpacingPanel.h"
#include "import/CurveImport.h"
#include "measure/CurveCsv.h"
#include "measure/MeasuredCsv.h"
#include "shared/SafeFile.h"
#include "shared/StartFolder.h"
#include "tube/TubeWords.h"
#include "words/UnitSymbol.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

// One colour for each retarding voltage of the family, 0.0, 0.5 .. 3.0 V;
// between them a curve takes the colour of the step below. 1.5 V, the
// standard retarding voltage of a single sweep, is blue.
constexpr QRgb FamilyColours[] = {qRgb(120, 40, 160), qRgb(0, 150, 170), qRgb(110, 150, 20), qRgb(31, 90, 180),
                                  qRgb(220, 130, 0),  qRgb(180, 30, 90), qRgb(90, 90, 90)};
constexpr QRgb RunsColour = qRgb(200, 70, 20);
// The measured curves in greens and browns, apart from the simulated ones.
constexpr QRgb MeasuredColours[] = {qRgb(30, 140, 60), qRgb(140, 100, 20), qRgb(0, 100, 90), qRgb(120, 160, 40),
                                    qRgb(90, 60, 40)};
constexpr QRgb LiveColour = qRgb(230, 20, 20);

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A measured curve for the chart: volts and the current in the file's unit.
measure::Curve PointsOf(const analysis::MeasuredCurve& curve)
{
    measure::Curve points(curve.volts.size());
    for (size_t k = 0; k < points.size(); ++k) {
        points[k].voltage = curve.volts[k];
        points[k].current = curve.current[k];
    }
    return points;
}

QString MeasuredAxisTitle(analysis::CurrentUnit unit)
{
    const QString symbol = QString::fromStdString(words::UnitSymbol(unit));
    if (symbol.isEmpty())
        return CurveWindow::tr("Messung (Datei) I in willkürlichen Einheiten");
    return CurveWindow::tr("Messung (Datei) I in %1").arg(symbol);
}

} // namespace

CurveWindow::CurveWindow(measure::CurveSet& curves, QWidget* parent)
    : QWidget(parent), curves_(curves), import_(new CurveImport(*this)), executor_([this](std::function<void()> call) {
          QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
      }),
      queue_(executor_, *this)
{
    setAccessibleName(tr("Kennlinie"));
    MakeActions();
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MakeMenus());

    body_ = new QHBoxLayout;
    chart_ = new CurveChart(this);
    body_->addWidget(chart_, 1);
    spacing_ = new SpacingPanel(this);
    spacing_->setObjectName(QStringLiteral("spacing"));
    body_->addWidget(spacing_);
    layout->addLayout(body_, 1);
    connect(spacing_, &SpacingPanel::NeedsChanged, this, &CurveWindow::PanelNeedsChanged);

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
    auto* besideButton = new QPushButton(this);
    besideButton->setObjectName(QStringLiteral("besideButton"));
    BindButton(*besideButton, *actions_.beside);
    controls->addWidget(besideButton);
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
    controls->addWidget(&import_->ProgressBar(), 1);
    controls->addStretch();
    layout->addLayout(controls);

    connect(import_, &CurveImport::CurvesChosen, this, &CurveWindow::TakeMeasured);
    connect(import_, &CurveImport::MinimaFound, this, [this](MinimaSearch::Minima minima) {
        curves_.SetMinima(std::move(minima));
        ShowMinima();
    });
    connect(import_, &CurveImport::Failed, this, &CurveWindow::ShowError);
    connect(chart_, &CurveChart::VoltageChosen, this, &CurveWindow::VoltageChosen);
    // Polls the sweep's progress only while it runs.
    progressTimer_.setInterval(250);
    connect(&progressTimer_, &QTimer::timeout, this, &CurveWindow::ShowProgress);
    for (size_t k = 0; k < curves_.SweptCurves().size(); ++k)
        ShowSwept(k);
    ShowMeasured();
    ShowMinima();
    ShowRuns();
}

CurveWindow::~CurveWindow() = default;

void CurveWindow::SetZoom(double factor)
{
    chart_->SetZoom(factor);
}

layout::PanelNeeds CurveWindow::PanelNeeds() const
{
    return spacing_->Needs();
}

void CurveWindow::FitPanel(const layout::Placement& placed)
{
    const layout::PanelFit fit = placed.panelFit;
    spacing_->setVisible(!placed.panel.Empty());
    spacing_->Fold(fit == layout::PanelFit::FirstColumn);
    if (fit == layout::PanelFit::Below) {
        body_->setDirection(QBoxLayout::TopToBottom);
        spacing_->setMinimumWidth(0);
        spacing_->setMaximumWidth(QWIDGETSIZE_MAX);
        spacing_->setFixedHeight(placed.panel.height);
    } else {
        body_->setDirection(QBoxLayout::LeftToRight);
        spacing_->setMinimumHeight(0);
        spacing_->setMaximumHeight(QWIDGETSIZE_MAX);
        spacing_->setFixedWidth(placed.panel.width);
    }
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
                           [this] { import_->OpenDialog(); });
    actions_.close = make(tr("Sch&ließen"), tr("Schließt die Kennlinie"), [this] { emit CloseAsked(); });
    actions_.close->setShortcut(QKeySequence::Close);
    actions_.sweep = make(tr("Kennlinie &aufnehmen"), {}, [this] { StartSweep(); });
    actions_.family = make(tr("Kennlinien&schar aufnehmen"),
                           tr("Misst die Kennlinie bei Bremsspannungen von 0 bis 3 V in Schritten von 0,5 V"),
                           [this] { StartFamily(); });
    actions_.temperatures =
        make(tr("Temperatursc&har aufnehmen"),
             tr("Misst die Kennlinie der Quecksilberröhre im realistischen Modell bei 140, 160, 180 und 200 °C"),
             [this] { StartTemperatures(); });
    actions_.beside = make(tr("Simulation &dazu"),
                           tr("Simuliert die Röhre des Gases, zu dem die gemessene Kurve passt, über ihre Spannungen, "
                              "mit der Kontaktspannung aus ihrem ersten Minimum"),
                           [this] { StartBesideMeasured(); });
    actions_.beside->setEnabled(false);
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
    measure->addActions(
        {actions_.sweep, actions_.family, actions_.temperatures, actions_.beside, actions_.cancel, actions_.clear});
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
    curves_.SetRuns(runPoints_());
    ShowRuns();
}

void CurveWindow::SetPresentVoltage(double volts)
{
    curves_.SetPresentVoltage(volts);
    chart_->SetVoltageMarker(volts);
    ShowLivePoint();
}

void CurveWindow::SetPresentRetarding(int tenths)
{
    curves_.SetPresentRetarding(tenths);
    ShowRuns();
}

void CurveWindow::SetPresentTube(const sim::TubeSettings& tube)
{
    curves_.SetPresentTube(tube);
    const int end = sim::SweepEndPosition(curves_.PresentTube()) / 10;
    actions_.sweep->setStatusTip(tr("Misst die Kennlinie von 0 bis %1 V bei der eingestellten Bremsspannung").arg(end));
    ShowRuns();
}

void CurveWindow::ShowRuns()
{
    chart_->SetPoints(runsCurve_, curves_.RunsAtPresent());
    ShowLivePoint();
    ShowFalls();
}

void CurveWindow::ShowLivePoint()
{
    const std::optional<measure::CurvePoint> live = curves_.LivePoint();
    chart_->SetPoints(liveCurve_, live ? measure::Curve{*live} : measure::Curve{});
}

void CurveWindow::SetAnimating(bool animating)
{
    executor_.SetAnimating(animating);
}

void CurveWindow::StartSweep(std::optional<measure::SweepPlan> plan)
{
    StartPlans({sweep::CurveSweep{plan ? *plan : sweep::PlanAt(curves_.PresentRetarding(), curves_.PresentTube())}});
}

void CurveWindow::StartPlans(std::vector<sweep::Plan> plans)
{
    if (queue_.Running() || plans.empty())
        return;
    actions_.sweep->setEnabled(false);
    actions_.family->setEnabled(false);
    actions_.temperatures->setEnabled(false);
    actions_.beside->setEnabled(false);
    actions_.cancel->setEnabled(true);
    progress_->setValue(0);
    progress_->show();
    cancelButton_->show();
    progressTimer_.start();
    queue_.Start(std::move(plans));
}

void CurveWindow::StartFamily()
{
    StartPlans(sweep::FamilyPlans(curves_.PresentTube()));
}

void CurveWindow::StartTemperatures()
{
    StartPlans(sweep::TemperaturePlans(curves_.PresentRetarding(), curves_.PresentTube()));
}

void CurveWindow::StartBesideMeasured()
{
    if (const std::optional<measure::BesideMeasured> beside =
            measure::BesideMeasuredOf(curves_, curves_.PresentRetarding()))
        StartPlans({sweep::BesideSweep{*beside}});
}

void CurveWindow::ReferenceDone(const measure::BesideMeasured&, const std::optional<measure::SweepPlan>& next)
{
    if (next)
        curves_.MarkBesideMeasured(curves_.SweptAt(next->retardingPosition, next->tube));
    else
        ShowError(tr("Das Modell zeigt über diese Spannungen kein Minimum; die Simulation unterbleibt."));
}

void CurveWindow::EnableBeside()
{
    actions_.beside->setEnabled(!queue_.Running() &&
                                measure::BesideMeasuredOf(curves_, curves_.PresentRetarding()).has_value());
}

void CurveWindow::CancelSweep()
{
    queue_.Cancel();
}

bool CurveWindow::Sweeping() const
{
    return queue_.Running();
}

void CurveWindow::ShowProgress()
{
    if (queue_.Running())
        progress_->setValue(static_cast<int>(queue_.Progress() * progress_->maximum()));
    else
        progressTimer_.stop();
}

// The chart's curve and panel entry of a swept curve, made on its first sweep.
const CurveWindow::Shown& CurveWindow::SweptShown(size_t index)
{
    while (sweptShown_.size() <= index) {
        const measure::CurveSet::Swept& swept = curves_.SweptCurves()[sweptShown_.size()];
        const QString name = Name(curves_.SweptName(sweptShown_.size()));
        // The simplified model's curves by their retarding voltage, as
        // always; the realistic ones each a colour of their own.
        const int colourIndex = swept.tube.model == sim::Model::Simplified
                                    ? std::clamp(swept.tenths / 5, 0, int(std::size(FamilyColours)) - 1)
                                    : int(sweptShown_.size() % std::size(FamilyColours));
        const QRgb colour = FamilyColours[colourIndex];
        sweptShown_.push_back(
            {chart_->AddCurve({name, colour, CurveChart::Shape::LineAndMarks}), spacing_->AddEntry(name, colour)});
    }
    return sweptShown_[index];
}

void CurveWindow::ShowSwept(size_t index)
{
    chart_->SetPoints(SweptShown(index).curve, curves_.SweptCurves()[index].points);
    NameCurves();
    ShowFalls();
}

void CurveWindow::NameCurves()
{
    for (size_t k = 0; k < sweptShown_.size(); ++k) {
        const QString name = Name(curves_.SweptName(k));
        chart_->SetName(sweptShown_[k].curve, name);
        spacing_->SetName(sweptShown_[k].entry, name);
    }
    for (size_t k = 0; k < curves_.Measured()->size() && k < measuredShown_.size(); ++k) {
        const QString name = Name(curves_.MeasuredName(k));
        chart_->SetName(measuredShown_[k].curve, name);
        spacing_->SetName(measuredShown_[k].entry, name);
    }
}

void CurveWindow::PointDone(const measure::SweepPlan& curve, const measure::CurvePoint& point)
{
    const size_t index = curves_.SweptAt(curve.retardingPosition, curve.tube);
    curves_.AddSweptPoint(index, point);
    ShowSwept(index);
}

void CurveWindow::PassDone(const measure::SweepPlan& curve, measure::Pass, const measure::Curve& points)
{
    const size_t index = curves_.SweptAt(curve.retardingPosition, curve.tube);
    curves_.SetSweptPoints(index, points);
    ShowSwept(index);
}

void CurveWindow::SweepEnded()
{
    progress_->hide();
    cancelButton_->hide();
    actions_.sweep->setEnabled(true);
    actions_.family->setEnabled(true);
    actions_.temperatures->setEnabled(true);
    actions_.cancel->setEnabled(false);
    EnableBeside();
}

void CurveWindow::Clear()
{
    // The quick look at contact 0 was for a measured curve now gone.
    if (queue_.LookingBeside())
        queue_.Cancel();
    import_->CancelMinima();
    curves_.Clear();
    for (size_t k = 0; k < curves_.SweptCurves().size(); ++k)
        ShowSwept(k);
    ShowMeasured();
    ShowRuns();
    EnableBeside();
    emit Cleared();
}

QString CurveWindow::Name(const measure::CurveName& name) const
{
    using Kind = measure::CurveName::Kind;
    if (name.tube) {
        QStringList parts;
        if (name.kind != Kind::Retarding)
            parts << tr("Messung");
        parts << TubeName(*name.tube);
        if (name.retardingNamed)
            parts << tr("U_G = %1 V").arg(QLocale().toString(name.retarding, 'f', 1));
        const QString named = parts.join(QStringLiteral(", "));
        return name.besideMeasured ? tr("Simulation zur Messung: %1").arg(named) : named;
    }
    switch (name.kind) {
    case Kind::Retarding: return tr("U_G = %1 V").arg(QLocale().toString(name.retarding, 'f', 1));
    case Kind::MeasuredFile: return tr("Messung (Datei)");
    case Kind::MeasuredRetarding: return tr("Messung, U_G = %1 V").arg(QLocale().toString(name.retarding, 'f', 1));
    case Kind::MeasuredSweep: return tr("Messung, Durchlauf %1").arg(name.sweep);
    }
    return {};
}

// Each swept curve has its falls and ΔU; the runs' points get theirs while
// no sweep has a curve. The plot's title gives the ΔU the set picks for it.
void CurveWindow::ShowFalls()
{
    for (size_t k = 0; k < sweptShown_.size(); ++k) {
        const std::vector<double> falls = curves_.SweptFalls(k);
        chart_->SetFalls(sweptShown_[k].curve, falls);
        if (curves_.SweptCurves()[k].points.empty())
            spacing_->Hide(sweptShown_[k].entry);
        else if (curves_.SweptByMinima(k))
            spacing_->SetMinima(sweptShown_[k].entry, Name(curves_.SweptName(k)), curves_.SweptMinima(k));
        else
            spacing_->SetFalls(sweptShown_[k].entry, falls);
    }
    const std::vector<double> runFalls = curves_.RunFalls();
    chart_->SetFalls(runsCurve_, runFalls);
    if (curves_.AnySwept() || curves_.RunsAtPresent().empty())
        spacing_->Hide(runsEntry_);
    else
        spacing_->SetFalls(runsEntry_, runFalls);
    chart_->SetTitleNote(SpacingPanel::SpacingText(curves_.TitleSpacing()));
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
    if (curves_.Measured()->empty())
        measure::WriteCurveCsv(csv, curves_.Simulated());
    else
        measure::WriteCurveCsvWithMeasured(csv, curves_.Simulated(), *curves_.Measured(), curves_.MeasuredUnit());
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
    import_->From(path);
}

bool CurveWindow::Importing() const
{
    return import_->Reading();
}

bool CurveWindow::FindingMinima() const
{
    return import_->FindingMinima();
}

void CurveWindow::TakeMeasured(MeasuredImport chosen)
{
    if (queue_.LookingBeside())
        queue_.Cancel();
    curves_.SetMeasured(std::move(chosen.curves), chosen.unit);
    ShowMeasured();
    ShowMinima();
    import_->FindMinima(curves_.Measured());
}

void CurveWindow::ShowMeasured()
{
    const auto& measured = *curves_.Measured();
    if (!measured.empty())
        chart_->SetMeasuredTitle(MeasuredAxisTitle(curves_.MeasuredUnit()));
    while (measuredShown_.size() < measured.size()) {
        const QRgb colour = MeasuredColours[measuredShown_.size() % std::size(MeasuredColours)];
        const CurveChart::CurveId curve = chart_->AddCurve(
            {{}, colour, CurveChart::Shape::Line, QScatterSeries::MarkerShapeCircle, CurveChart::Axis::Measured});
        measuredShown_.push_back({curve, spacing_->AddEntry({}, colour)});
    }
    for (size_t k = 0; k < measuredShown_.size(); ++k) {
        const Shown& shown = measuredShown_[k];
        chart_->SetFalls(shown.curve, {});
        if (k >= measured.size()) {
            chart_->SetPoints(shown.curve, {});
            spacing_->Hide(shown.entry);
            continue;
        }
        chart_->SetPoints(shown.curve, PointsOf(measured[k]));
    }
    NameCurves();
}

// The minima as found, or that they are looked for.
void CurveWindow::ShowMinima()
{
    const auto& found = curves_.MinimaFound();
    for (size_t k = 0; k < curves_.Measured()->size(); ++k) {
        std::vector<double> places;
        for (const analysis::Minimum& minimum : found ? (*found)[k] : std::vector<analysis::Minimum>{})
            places.push_back(minimum.volts);
        chart_->SetFalls(measuredShown_[k].curve, places);
        spacing_->SetMinima(measuredShown_[k].entry, Name(curves_.MeasuredName(k)),
                            found ? std::optional((*found)[k]) : std::nullopt, (*curves_.Measured())[k].voltageFactor);
    }
    EnableBeside();
}

void CurveWindow::ShowError(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Kennlinie"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
