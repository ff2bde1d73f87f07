#include "CurveWindow.h"

#include "ActionButton.h"
#include "OvenQuestion.h"
#include "SpacingPanel.h"
#include "analysis/GasMatch.h"
#include "base/DecimalText.h"
#include "figure/FigureSvg.h"
#include "import/CurveImport.h"
#include "measure/CurveColours.h"
#include "measure/CurveCsv.h"
#include "measure/MeasuredCsv.h"
#include "measure/MeasuredResults.h"
#include "measure/ResultsCsv.h"
#include "shared/FigureFile.h"
#include "shared/SafeFile.h"
#include "shared/StartFolder.h"
#include "tube/TubeWords.h"
#include "words/UnitSymbol.h"

#include <QAction>
#include <QActionGroup>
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

constexpr QRgb RunsColour = qRgb(200, 70, 20);
constexpr QRgb LiveColour = qRgb(230, 20, 20);

QRgb Colour(measure::Rgb colour)
{
    return qRgb(colour.red, colour.green, colour.blue);
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A name that ends otherwise than `suffix` gets it: "daten.tsv" is saved as
// "daten.tsv.svg", never in place of the data.
QString WithSuffix(const QString& path, const QString& suffix)
{
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return path;
    return path + QLatin1Char('.') + suffix;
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

QString MeasuredAxisTitle(std::optional<analysis::CurrentUnit> unit)
{
    if (!unit)
        return CurveWindow::tr("Messung (Datei) I in den Einheiten der Dateien");
    const QString symbol = QString::fromStdString(words::UnitSymbol(*unit));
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
    // The layout rule splits the body between the chart and the panel to
    // the pixel: no gap between them that it would not know of.
    body_->setSpacing(0);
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
    measuredShown_.push_back({chart_->AddCurve({measured, Colour(measure::MeasuredColour(0)), CurveChart::Shape::Line,
                                                QScatterSeries::MarkerShapeCircle, CurveChart::Axis::Measured}),
                              -1});
    liveCurve_ = chart_->AddCurve({tr("bei der eingestellten Spannung"), LiveColour, CurveChart::Shape::Marks,
                                   QScatterSeries::MarkerShapeStar, CurveChart::Axis::Simulated, false});
    runsEntry_ = spacing_->AddEntry(runs, RunsColour, false);
    measuredShown_.front().entry = spacing_->AddEntry(measured, Colour(measure::MeasuredColour(0)));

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
        if (searching_)
            curves_.SetMinima(*searching_, std::move(minima));
        searching_.reset();
        ShowMinima();
        SearchNext();
    });
    connect(spacing_, &SpacingPanel::ShownToggled, this, &CurveWindow::ShowOrHide);
    connect(spacing_, &SpacingPanel::RemoveAsked, this, &CurveWindow::Remove);
    connect(spacing_, &SpacingPanel::Chosen, this, [this](int entry) {
        curves_.Choose(CurveOf(entry));
        ShowFalls();
        EnableBeside();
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
    actions_.exportResults = make(tr("&Ergebnisse als CSV exportieren …"),
                                  tr("Speichert Minima, Abstände, \u0394U, E_a und \u03BB/L der gewählten "
                                     "oder ersten Messkurve mit Datei und Einstellungen als CSV-Datei"),
                                  [this] {
                                      SaveDialog(tr("Ergebnisse als CSV exportieren"), tr("CSV-Dateien (*.csv)"),
                                                 QStringLiteral("csv"), &CurveWindow::WriteResults);
                                  });
    actions_.exportResults->setEnabled(false);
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
    actions_.exportPdf =
        make(tr("Bild als P&DF exportieren …"), tr("Speichert das Bild der Kennlinie als PDF"), [this] {
            SaveDialog(tr("Bild als PDF exportieren"), tr("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"),
                       &CurveWindow::WritePdf);
        });
    // The figure's size for the report, landscape unless A5 is chosen.
    actions_.landscape = new QAction(
        tr("Bildgröße &quer, %1 × %2 Pixel").arg(figure::Landscape.width).arg(figure::Landscape.height), this);
    actions_.a5 = new QAction(
        tr("Bildgröße &A5 bei 300 dpi, %1 × %2 Pixel").arg(figure::A5At300Dpi.width).arg(figure::A5At300Dpi.height),
        this);
    auto* sizes = new QActionGroup(this);
    for (QAction* size : {actions_.landscape, actions_.a5}) {
        size->setCheckable(true);
        sizes->addAction(size);
    }
    actions_.landscape->setChecked(true);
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
    file->addActions({actions_.exportCsv, actions_.exportResults});
    file->addSeparator();
    file->addActions({actions_.exportPng, actions_.exportSvg, actions_.exportPdf, actions_.landscape, actions_.a5});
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
    const std::optional<measure::BesideMeasured> beside =
        measure::BesideMeasuredOf(curves_, curves_.PresentRetarding());
    if (!beside)
        return;
    if (!beside->ovenToAsk) {
        StartPlans({sweep::BesideSweep{*beside}});
        return;
    }
    // The file does not say its oven: asked, with the usual one proposed.
    if (ovenQuestion_) {
        ovenQuestion_->raise();
        return;
    }
    ovenQuestion_ = new OvenQuestion(QString::fromStdString(curves_.MeasuredShown()[beside->measured].file),
                                     beside->tube.temperatureC, this);
    connect(ovenQuestion_, &OvenQuestion::Answered, this, [this](int celsius) {
        // The curves may have changed while the question stood.
        std::optional<measure::BesideMeasured> asked = measure::BesideMeasuredOf(curves_, curves_.PresentRetarding());
        if (!asked || !asked->ovenToAsk)
            return;
        asked->tube.temperatureC = celsius;
        StartPlans({sweep::BesideSweep{*asked}});
    });
    ovenQuestion_->open();
}

void CurveWindow::ReferenceDone(const measure::BesideMeasured& beside, const std::optional<measure::SweepPlan>& next)
{
    if (next) {
        besideSwept_ = curves_.SweptAt(next->retardingPosition, next->tube);
        curves_.MarkBesideMeasured(*besideSwept_, beside.measured);
        // What the simulation could not follow is said, not left to be noticed.
        QStringList said;
        if (beside.clipped)
            said << tr("Die Simulation endet bei %1 V, wo das Modell endet; die Messung reicht bis %2 V.")
                        .arg(QLocale().toString(sim::HighestRealisticVoltagePosition / 10.0, 'f', 0),
                             QLocale().toString(beside.highestVolts, 'f', 1));
        if (next->tube.contactTenths == sim::HighestContactTenths)
            said << tr("Das Kontaktpotential steht an seiner Grenze von %1 V: die Minima des Modells liegen "
                       "womöglich tiefer als die gemessenen.")
                        .arg(QLocale().toString(sim::HighestContactTenths / 10.0, 'f', 1));
        if (!said.isEmpty()) {
            auto* box = new QMessageBox(QMessageBox::Information, tr("Simulation zur Messung"),
                                        said.join(QLatin1Char('\n')), QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
    } else
        ShowError(tr("Das Modell zeigt über diese Spannungen kein Minimum; die Simulation unterbleibt."));
}

void CurveWindow::EnableBeside()
{
    actions_.exportResults->setEnabled(ResultsCurve().has_value());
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
    if (sweptShown_.size() > index)
        return sweptShown_[index];
    while (sweptShown_.size() <= index) {
        const measure::CurveSet::Swept& swept = curves_.SweptCurves()[sweptShown_.size()];
        const QString name = Name(curves_.SweptName(sweptShown_.size()));
        const QRgb colour = Colour(measure::SweptColour(swept));
        sweptShown_.push_back(
            {chart_->AddCurve({name, colour, CurveChart::Shape::LineAndMarks}), spacing_->AddEntry(name, colour)});
    }
    // A family and a Temperaturschar listed in their order, however swept.
    std::vector<CurveChart::CurveId> listed;
    std::vector<int> rows;
    for (const size_t k : curves_.SweptInOrder()) {
        listed.push_back(sweptShown_[k].curve);
        rows.push_back(sweptShown_[k].entry);
    }
    chart_->Arrange(listed);
    spacing_->Arrange(rows);
    return sweptShown_[index];
}

void CurveWindow::ShowSwept(size_t index)
{
    const measure::CurveSet::Swept& swept = curves_.SweptCurves()[index];
    chart_->SetPoints(SweptShown(index).curve, swept.hidden ? measure::Curve{} : swept.points);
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
    for (size_t k = 0; k < curves_.MeasuredShown().size() && k < measuredShown_.size(); ++k) {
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

bool CurveWindow::SweepingBeside(size_t measured) const
{
    if (!queue_.Running() || !besideSwept_)
        return false;
    const measure::CurveSet::Swept& swept = curves_.SweptCurves()[*besideSwept_];
    const measure::CurveSet::Measured& curve = curves_.MeasuredShown()[measured];
    return swept.besideMeasured && swept.besideOf == std::pair(curve.import, curve.inImport);
}

void CurveWindow::SweepEnded()
{
    besideSwept_.reset();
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
    // The quick look at contact 0, or the sweep after it, was for a measured curve now gone.
    if (queue_.LookingBeside() || besideSwept_)
        queue_.Cancel();
    import_->CancelMinima();
    searching_.reset();
    curves_.Clear();
    spacing_->Select(-1);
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
            parts << (name.file.empty() ? tr("Messung") : QString::fromStdString(name.file));
        if (const QString tube = TubeName(*name.tube, name.modelNamed, name.ovenNamed, name.contactNamed);
            !tube.isEmpty())
            parts << tube;
        if (name.retardingNamed)
            parts << tr("U_G = %1 V").arg(QLocale().toString(name.retarding, 'f', 1));
        const QString named = parts.join(QStringLiteral(", "));
        if (!name.besideMeasured)
            return named;
        if (name.file.empty())
            return tr("Simulation zur Messung: %1").arg(named);
        return tr("Simulation zu %1: %2").arg(QString::fromStdString(name.file), named);
    }
    // A measured curve by its file, or as "Messung" where it came without a name.
    const QString file = name.file.empty() ? tr("Messung") : QString::fromStdString(name.file);
    switch (name.kind) {
    case Kind::Retarding: return tr("U_G = %1 V").arg(QLocale().toString(name.retarding, 'f', 1));
    case Kind::MeasuredFile: return name.file.empty() ? tr("Messung (Datei)") : file;
    case Kind::MeasuredRetarding: return tr("%1, U_G = %2 V").arg(file, QLocale().toString(name.retarding, 'f', 1));
    case Kind::MeasuredSweep: return tr("%1, Durchlauf %2").arg(file).arg(name.sweep);
    }
    return {};
}

// Each swept curve has its falls and ΔU; the runs' points get theirs while
// no sweep has a curve. The plot's title gives the ΔU the set picks for it.
void CurveWindow::ShowFalls()
{
    for (size_t k = 0; k < sweptShown_.size(); ++k) {
        const std::vector<double> falls = curves_.SweptFalls(k);
        chart_->SetFalls(sweptShown_[k].curve, curves_.SweptCurves()[k].hidden ? std::vector<double>{} : falls);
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
    // Asked below, once the name has its ending: the dialog would ask about the name as typed.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this, write, suffix](const QString& typed) {
        const QString path = WithSuffix(typed, suffix);
        if (!QFileInfo::exists(path)) {
            (this->*write)(path);
            return;
        }
        auto* ask = new QMessageBox(QMessageBox::Question, tr("Kennlinie"),
                                    tr("Die Datei „%1“ gibt es schon. Ersetzen?").arg(FileName(path)),
                                    QMessageBox::Yes | QMessageBox::No, this);
        ask->setDefaultButton(QMessageBox::No);
        ask->setAttribute(Qt::WA_DeleteOnClose);
        connect(ask, &QMessageBox::accepted, this, [this, write, path] { (this->*write)(path); });
        ask->open();
    });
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
    if (curves_.MeasuredShown().empty())
        measure::WriteCurveCsv(csv, curves_.Simulated());
    else
        measure::WriteCurveCsvWithMeasured(csv, curves_.Simulated(), curves_.MeasuredCurvesShown(),
                                           curves_.MeasuredUnit().value_or(analysis::CurrentUnit::Arbitrary));
    return Save(path, QByteArray::fromStdString(csv.str()));
}

figure::Size CurveWindow::FigureSize() const
{
    return actions_.a5->isChecked() ? figure::A5At300Dpi : figure::Landscape;
}

void CurveWindow::SetFigureSize(figure::Size size)
{
    (size == figure::A5At300Dpi ? actions_.a5 : actions_.landscape)->setChecked(true);
}

// The title's ΔU, and of a measured curve the excitation energy where it holds.
QByteArray CurveWindow::FigureSvg() const
{
    figure::Figure figure = chart_->ForFigure(FigureSize());
    if (const auto curve = curves_.TitleCurve(); curve && curve->kind == measure::CurveSet::CurveRef::Kind::Measured) {
        const measure::CurveSet::Measured& measured = curves_.MeasuredShown()[curve->index];
        const QString excitation =
            measured.minima ? SpacingPanel::ExcitationText(*measured.minima, measure::GasOf(measured)) : QString();
        if (!excitation.isEmpty())
            figure.note += (figure.note.empty() ? "" : "; ") + excitation.toStdString();
    }
    return QByteArray::fromStdString(figure::FigureSvg(figure));
}

// The pictures are made in memory first: a file is then only ever written
// whole or not at all.
bool CurveWindow::WritePng(const QString& path)
{
    return WriteRendered(path, FigureKind::Png);
}

bool CurveWindow::WritePdf(const QString& path)
{
    return WriteRendered(path, FigureKind::Pdf);
}

bool CurveWindow::WriteRendered(const QString& path, FigureKind kind)
{
    QString reason;
    const QByteArray contents = RenderFigure(FigureSvg(), FigureSize(), kind, reason);
    if (contents.isEmpty()) {
        ShowError(tr("Das Bild der Kennlinie ließ sich nicht erzeugen: %1.").arg(reason));
        return false;
    }
    return Save(path, contents);
}

bool CurveWindow::WriteSvg(const QString& path)
{
    return Save(path, FigureSvg());
}

// The measured curve chosen in the panel, else the first with its minima found.
std::optional<size_t> CurveWindow::ResultsCurve() const
{
    const auto& measured = curves_.MeasuredShown();
    if (const auto& chosen = curves_.Chosen(); chosen && chosen->kind == measure::CurveSet::CurveRef::Kind::Measured)
        return measured[chosen->index].minima ? std::optional(chosen->index) : std::nullopt;
    for (size_t k = 0; k < measured.size(); ++k) {
        if (measured[k].minima)
            return k;
    }
    return std::nullopt;
}

bool CurveWindow::WriteResults(const QString& path)
{
    const std::optional<size_t> index = ResultsCurve();
    if (!index) {
        ShowError(tr("Es gibt noch keine Messkurve mit gefundenen Minima."));
        return false;
    }
    const measure::Results results = measure::ResultsOf(curves_.MeasuredShown()[*index]);
    std::ostringstream csv;
    measure::WriteResultsCsv(csv, results);
    return Save(path, QByteArray::fromStdString(csv.str()));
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

void CurveWindow::TakeMeasured(const QString& file, MeasuredImport chosen)
{
    curves_.AddMeasured(file.toStdString(), std::move(chosen.curves), chosen.unit);
    ShowMeasured();
    ShowMinima();
    if (!searching_)
        SearchNext();
}

void CurveWindow::SearchNext()
{
    if (const auto next = curves_.ImportToSearch()) {
        searching_ = next->first;
        import_->FindMinima(next->second);
    }
}

std::optional<measure::CurveSet::CurveRef> CurveWindow::CurveOf(int entry) const
{
    using Ref = measure::CurveSet::CurveRef;
    for (size_t k = 0; k < sweptShown_.size(); ++k) {
        if (sweptShown_[k].entry == entry)
            return Ref{Ref::Kind::Swept, k};
    }
    for (size_t k = 0; k < measuredShown_.size() && k < curves_.MeasuredShown().size(); ++k) {
        if (measuredShown_[k].entry == entry)
            return Ref{Ref::Kind::Measured, k};
    }
    return std::nullopt;
}

void CurveWindow::ShowOrHide(int entry, bool shown)
{
    const std::optional<measure::CurveSet::CurveRef> found = CurveOf(entry);
    if (!found)
        return;
    const measure::CurveSet::CurveRef curve = *found;
    if (curve.kind == measure::CurveSet::CurveRef::Kind::Swept) {
        curves_.SetSweptHidden(curve.index, !shown);
        ShowSwept(curve.index);
    } else {
        curves_.SetMeasuredHidden(curve.index, !shown);
        ShowMeasured();
        ShowMinima();
    }
    ShowFalls();
    EnableBeside();
}

void CurveWindow::Remove(int entry)
{
    const auto curve = CurveOf(entry);
    if (!curve)
        return;
    // The quick look at contact 0 goes beside a measured curve by its place.
    if (queue_.LookingBeside())
        queue_.Cancel();
    if (curve->kind == measure::CurveSet::CurveRef::Kind::Swept) {
        // A sweep going on would bring the curve back.
        if (queue_.Running())
            queue_.Cancel();
        curves_.RemoveSwept(curve->index);
    } else {
        // Its simulation would come back as a curve of no measurement.
        if (SweepingBeside(curve->index))
            queue_.Cancel();
        curves_.RemoveMeasured(curve->index);
    }
    for (size_t k = 0; k < sweptShown_.size(); ++k) {
        spacing_->SetShown(sweptShown_[k].entry, !curves_.SweptCurves()[k].hidden);
        ShowSwept(k);
    }
    ShowMeasured();
    ShowMinima();
    // The row that follows takes the place of the one removed.
    const auto& chosen = curves_.Chosen();
    spacing_->Select(chosen ? (chosen->kind == measure::CurveSet::CurveRef::Kind::Swept
                                   ? sweptShown_[chosen->index].entry
                                   : measuredShown_[chosen->index].entry)
                            : -1);
    ShowFalls();
    EnableBeside();
}

void CurveWindow::ShowMeasured()
{
    const auto& measured = curves_.MeasuredShown();
    if (!measured.empty())
        chart_->SetMeasuredTitle(MeasuredAxisTitle(curves_.MeasuredUnit()));
    while (measuredShown_.size() < measured.size()) {
        const QRgb colour = Colour(measure::MeasuredColour(measuredShown_.size()));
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
        spacing_->SetShown(shown.entry, !measured[k].hidden);
        chart_->SetPoints(shown.curve, measured[k].hidden ? measure::Curve{} : PointsOf(measured[k].curve));
    }
    NameCurves();
}

// The minima as found, or that they are looked for.
void CurveWindow::ShowMinima()
{
    const auto& measured = curves_.MeasuredShown();
    for (size_t k = 0; k < measured.size(); ++k) {
        const auto& found = measured[k].minima;
        std::vector<double> places;
        if (found && !measured[k].hidden) {
            for (const analysis::Minimum& minimum : *found)
                places.push_back(minimum.volts);
        }
        chart_->SetFalls(measuredShown_[k].curve, places);
        spacing_->SetMinima(measuredShown_[k].entry, Name(curves_.MeasuredName(k)), found,
                            measured[k].curve.voltageFactor, measured[k].curve.ovenSaid.has_value());
    }
    EnableBeside();
}

void CurveWindow::ShowError(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Kennlinie"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
