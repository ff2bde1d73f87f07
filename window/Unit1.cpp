#include "Unit1.h"

#include "FormLook.h"
#include "RasterPresenter.h"
#include "curve/CurveWindow.h"
#include "gases/GasTable.h"
#include "instruments/InstrumentBar.h"
#include "instruments/RetardingBox.h"
#include "instruments/RetardingSlider.h"
#include "profile/ProfileStrip.h"
#include "shared/Settings.h"
#include "shared/VoltageText.h"
#include "tube/FlashPainter.h"
#include "tube/TubeControls.h"
#include "ui_Unit1.h"
#include "view/CompactButton.h"
#include "view/ViewChoice.h"
#include "zoom/WindowZoom.h"
#include "zoom/ZoomControl.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), client_(new QWidget(this))
{
    // The pictures live in this static library; make sure they are linked in.
    Q_INIT_RESOURCE(resources);

    decimalSeparator_ = QLocale::system().decimalPoint();
    // The designed form is the window's central area; the window takes its
    // title, icon and colour.
    ui_->setupUi(client_);
    ShowWordedPictures(*ui_, language_);
    experiment_ = std::make_unique<experiment::Experiment>(TubePixels());
    const QSize designed = client_->size();
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    resize(designed);
    setWindowTitle(client_->windowTitle());
    setWindowIcon(client_->windowIcon());
    setPalette(client_->palette());
    instruments_ = new InstrumentBar(client_);
    retardingSlider_ = new RetardingSlider(instruments_);
    instruments_->Add(retardingSlider_);
    tubeControls_ = new TubeControls(instruments_);
    instruments_->AddBelow(tubeControls_);
    // On the apparatus picture right under the tube, before the zoom records the form's controls.
    profileStrip_ = new ProfileStrip(experiment_->Profile(), ui_->Image1);
    profileStrip_->setGeometry(ProfileStrip::DesignedUnder(ui_->PaintBox1->geometry()).translated(-ui_->Image1->pos()));
    profileStrip_->setVisible(settings::ProfileShown());
    auto* profileButton = new QPushButton(tr("Anregungs&profil"), instruments_);
    profileButton->setObjectName(QStringLiteral("profileButton"));
    profileButton->setAccessibleDescription(tr("Zeigt unter der Röhre, wo die Atome zuletzt angeregt wurden"));
    profileButton->setCheckable(true);
    profileButton->setChecked(profileStrip_->isVisibleTo(ui_->Image1));
    profileButton->setFocusPolicy(Qt::NoFocus);
    instruments_->AddBelow(profileButton);
    connect(profileButton, &QPushButton::toggled, this, [this](bool shown) {
        profileStrip_->setVisible(shown);
        settings::SetProfileShown(shown);
    });
    zoomControl_ = new ZoomControl(instruments_);
    instruments_->Add(zoomControl_);
    // The window answers to the zoom's keys also where the bar is hidden.
    addActions(zoomControl_->actions());
    viewChoice_ = new ViewChoice(instruments_);
    instruments_->Add(viewChoice_);
    addActions(viewChoice_->actions());
    // The curve view keeps Start, Stopp and INFO on its bar, the form's own buttons clicked; on
    // the lower row, which leaves the meter its room on a small screen.
    compactStart_ = new CompactButton(*ui_->Button1, instruments_);
    compactStop_ = new CompactButton(*ui_->Button4, instruments_);
    compactInfo_ = new CompactButton(*ui_->Button3, instruments_);
    compactStart_->setObjectName(QStringLiteral("compactStart"));
    compactStop_->setObjectName(QStringLiteral("compactStop"));
    compactInfo_->setObjectName(QStringLiteral("compactInfo"));
    for (QPushButton* compact : {compactStart_, compactStop_, compactInfo_}) {
        compact->hide();
        instruments_->AddBelowRight(compact);
    }
    curveWindow_ = new CurveWindow(experiment_->Curves());
    curveWindow_->setParent(client_);
    curveWindow_->setObjectName(QStringLiteral("curve"));
    curveWindow_->setAccessibleName(tr("Kennlinie"));
    curveWindow_->hide();
    // The window resized, and the curve shown or put away, uncover the tube.
    repaintRule_.Watch(*client_);
    // The bar grows and shrinks with what it holds, and the form's area with it.
    repaintRule_.Watch(*instruments_);
    repaintRule_.Watch(*ui_->FormScroll);
    // Restored placement; the outer frame then spans about 955 x 628.
    move(56, 190);
    ApplyFormFonts(*this, *ui_);
    ui_->PaintBox1->SetPicture(ui_->Image4->pixmap());
    ui_->retardingBox->SetDecimalSeparator(decimalSeparator_);
    ui_->retardingBox->SetTenths(settings::RetardingTenths());
    retardingSlider_->ShowTenths(ui_->retardingBox->Tenths());
    curveWindow_->SetPresentRetarding(ui_->retardingBox->Tenths());
    tube_ = settings::Tube();
    tubeControls_->Show(tube_, settings::ContactTenths());
    curveWindow_->SetPresentTube(Tube());
    ApplyVoltageRange();
    ShowZoneMarks();
    // The tube's settings come after the speed slider; the chain before them is the designed one.
    QWidget* before = ui_->ScrollBar2;
    for (QWidget* control : tubeControls_->Controls()) {
        setTabOrder(before, control);
        before = control;
    }
    // Every font is set by now: recorded at 100 %, then shown at the remembered size.
    zoom_ = std::make_unique<WindowZoom>(*this, *client_, *ui_->FormScroll, *ui_->FormClient, *instruments_,
                                         *ui_->Panel2, *zoomControl_);
    for (TImage* picture : {ui_->Image1, ui_->Image2, ui_->Image3, ui_->Image4})
        picture->Shown = [this](const QLabel& shown) { return zoom_->Shown(shown); };
    // Bound only now, so the designed slider positions raise no change event.
    BindEvents();
    FormCreate();
    zoom_->ApplyChosen();
}

// The curve goes first: it shows the experiment's curves, which would
// otherwise go before the window's children.
TForm1::~TForm1()
{
    delete curveWindow_;
}

void TForm1::BindEvents()
{
    // Enter clicks the focused button, as Space does.
    for (QPushButton* button : {ui_->Button1, ui_->Button2, ui_->Button3, ui_->Button4, ui_->Button5})
        button->setAutoDefault(true);
    ui_->PaintBox1->OnPaint = [this] { return PaintBox1Paint(); };
    connect(ui_->ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ui_->ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ui_->retardingBox, &RetardingBox::TenthsChanged, this, &TForm1::RetardingBoxChange);
    connect(retardingSlider_, &RetardingSlider::TenthsChosen, ui_->retardingBox, &RetardingBox::SetTenths);
    connect(tubeControls_, &TubeControls::TubeChanged, this, &TForm1::TubeChange);
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // Escape closes the information panel too; only while it shows.
    auto* back = new QShortcut(QKeySequence(Qt::Key_Escape), ui_->Panel2);
    connect(back, &QShortcut::activated, this, &TForm1::Button5Click);
    connect(&instruments_->CurveButton(), &QPushButton::clicked, this, &TForm1::ShowCurve);
    connect(viewChoice_, &ViewChoice::Chosen, this, &TForm1::ShowView);
    connect(zoom_.get(), &WindowZoom::Zoomed, this, [this](double factor) {
        curveWindow_->SetZoom(factor);
        ui_->PaintBox1->SetPicture(zoom_->Shown(*ui_->Image4));
        repaintRule_.NoteLayoutMove();
    });
    connect(curveWindow_, &CurveWindow::Cleared, this, [this] { experiment_->Meter().ClearPoints(); });
    connect(curveWindow_, &CurveWindow::CloseAsked, this, &TForm1::PutCurveAway);
    // The slider keeps a voltage chosen on the curve within its range.
    connect(curveWindow_, &CurveWindow::VoltageChosen, this,
            [this](double volts) { ui_->ScrollBar1->setValue(static_cast<int>(std::lround(volts * 10))); });
    // The one path of the runs' points to the curve: it pulls them.
    curveWindow_->SetRunPointsSource([this] { return experiment_->Meter().Points().ToCurve(); });
    instrumentTick_.setInterval(250);
    connect(&instrumentTick_, &QTimer::timeout, this, &TForm1::UpdateInstruments);
    // Logging off or shutting down asks the same question as closing, and
    // the session manager hears the answer.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        bool CanClose = true;
        FormCloseQuery(CanClose);
        if (!CanClose)
            manager.cancel();
    });
}

void TForm1::FormCreate()
{
    ui_->PaintBox1->Overlay = [this](QPainter& painter) { DrawFlashes(painter); };
    rasterView_ = QImage(reinterpret_cast<const uchar*>(experiment_->Raster().Pixels()), display::RasterWidth,
                         display::RasterHeight, display::RasterWidth * 4, QImage::Format_RGB32);
    presenter_ = std::make_unique<RasterPresenter>(*ui_->PaintBox1, rasterView_);
    frameTick_.setSingleShot(true);
    frameTick_.setTimerType(Qt::PreciseTimer);
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    experiment_->Seed(static_cast<uint32_t>(ticks));
}

// Image4's picture where it has the raster's size; white otherwise.
std::vector<uint32_t> TForm1::TubePixels() const
{
    const QImage picture = TubePicture();
    std::vector<uint32_t> pixels(size_t(display::RasterWidth) * display::RasterHeight, 0xFFFFFFFFu);
    if (picture.size() == QSize(display::RasterWidth, display::RasterHeight)) {
        for (int row = 0; row < display::RasterHeight; ++row) {
            const auto* line = reinterpret_cast<const uint32_t*>(picture.constScanLine(row));
            std::copy(line, line + display::RasterWidth, pixels.begin() + row * display::RasterWidth);
        }
    }
    return pixels;
}

void TForm1::FormActivate()
{
    ui_->Edit2->setText(VoltageText(AcceleratingVoltage(), decimalSeparator_));
    ui_->Button1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    experiment_->Stop();
    CanClose = true;
}

// A repaint the window system asks for ends a run; one our own layout brings
// does not (RepaintRule).
bool TForm1::PaintBox1Paint()
{
    sim::RunState& run = experiment_->Simulation().run;
    if (!run.StopRequested && repaintRule_.LayoutCaused())
        return true;
    experiment_->Stop();
    return false;
}

void TForm1::ScrollBar1Change()
{
    ui_->Edit2->setText(VoltageText(AcceleratingVoltage(), decimalSeparator_));
    curveWindow_->SetPresentVoltage(static_cast<double>(AcceleratingVoltage()));
    ShowZoneMarks();
}

// Acts on a run from its next frame; the meter settles again, as after a
// change of the accelerating voltage.
void TForm1::RetardingBoxChange()
{
    const int tenths = ui_->retardingBox->Tenths();
    settings::SetRetardingTenths(tenths);
    retardingSlider_->ShowTenths(tenths);
    curveWindow_->SetPresentRetarding(tenths);
}

// The oven and the contact potential act on a run from its next frame, and
// the meter settles again; a new model or gas ends the run and empties the
// tube. The curve's points stay.
void TForm1::TubeChange(const sim::TubeSettings& tube, bool newTube)
{
    tube_ = tube;
    settings::SetTube(tube);
    curveWindow_->SetPresentTube(Tube());
    ApplyVoltageRange();
    ShowZoneMarks();
    const bool running = experiment_->Running();
    experiment_->TubeChanged(newTube);
    if (newTube && !running)
        ShowClearedTube();
}

void TForm1::ClearTube()
{
    experiment_->ClearTube();
    ShowClearedTube();
}

void TForm1::ShowClearedTube()
{
    profileStrip_->update();
    UpdateInstruments();
    // Shown as a frame is, not by a repaint: a repaint would end the run a
    // Start right after this begins.
    presenter_->FrameDrawn();
    presenter_->Flush();
}

// Above 30.0 V the simplified model's slider gives way to its end, and the
// readout, the meter and the curve's marker follow it there.
void TForm1::ApplyVoltageRange()
{
    const int32_t highest = sim::HighestVoltagePositionOf(tube_.model);
    ui_->ScrollBar1->setMaximum(highest);
    ui_->ScrollBar1->setAccessibleDescription(
        tr("Stellt die Beschleunigungsspannung von 0,0 V bis %1 in Schritten von 0,1 V ein")
            .arg(VoltageText(sim::VoltsOfPosition(highest), decimalSeparator_)));
}

void TForm1::DrawFlashes(QPainter& painter)
{
    const std::optional<gases::Gas> gas = experiment_->GlowingGas();
    if (!gas)
        return;
    display::GlowLayer& glow = experiment_->Glow();
    glow.AgeTo(NowNs());
    overlay_.Draw(glow, experiment_->Flashes().Shown(), gases::RowOf(*gas).glow);
    PaintOverlay(painter, overlay_);
}

void TForm1::ShowZoneMarks()
{
    const sim::TubeSettings tube = Tube();
    const double volts = static_cast<double>(AcceleratingVoltage());
    if (tube.model == sim::Model::Simplified) {
        profileStrip_->SetMarks(display::ZoneColumns(sim::SimplifiedLevelElectronVolts, volts),
                                GlowColour(gases::Gas::Mercury));
        return;
    }
    const double contact = static_cast<double>(sim::VoltsOfPosition(tube.contactTenths));
    profileStrip_->SetMarks(display::ZoneColumns(gases::RowOf(tube.gas).MainLevel().electronVolts, volts - contact),
                            GlowColour(tube.gas));
}

void TForm1::ScrollBar2Change()
{
    experiment_->SetSpeed(ui_->ScrollBar2->value());
}

void TForm1::Button1Click()
{
    RunStarts();
    // The run is over unless this Start only restarted one that goes on.
    if (experiment_->Run(*this, *this))
        RunEnded();
}

void TForm1::RunStarts()
{
    instrumentTick_.start();
    curveWindow_->SetAnimating(true);
}

void TForm1::RunEnded()
{
    presenter_->Flush();
    instrumentTick_.stop();
    UpdateInstruments();
    curveWindow_->SetAnimating(false);
    if (experiment_->ClearPending())
        ClearTube();
}

void TForm1::UpdateInstruments()
{
    if (profileStrip_->isVisible())
        profileStrip_->Describe();
    instruments_->ShowCurrent(experiment_->Reading(), experiment_->Running());
    curveWindow_->PullRunPoints();
}

void TForm1::Button4Click()
{
    experiment_->Stop();
}

void TForm1::Button3Click()
{
    // From the curve view the sheet shows on the form, and "Zurück" goes back.
    if (zoom_->CurveShownLarge()) {
        infoFromCurveView_ = true;
        LayOutView(false);
    }
    ShowInformationSheet(*ui_, language_, tube_.model);
    ui_->Panel2->show();
    experiment_->Stop();
}

void TForm1::Button2Click()
{
    experiment_->Stop();
    close();
}

void TForm1::Button5Click()
{
    // Hiding the focused "Zurück" leaves the focus with the window itself,
    // not with the next control.
    const bool hadFocus = ui_->Button5->hasFocus();
    // The uncovered tube shows the bare picture and the run ends, even where
    // the curve coming back moves the layout.
    experiment_->Stop();
    ui_->Panel2->hide();
    if (std::exchange(infoFromCurveView_, false))
        LayOutView(true);
    if (hadFocus && focusWidget())
        focusWidget()->clearFocus();
}

void TForm1::PumpEvents()
{
    // Each pass handles what is pending, including what the last pass raised.
    // The bound keeps a stream of self-renewing events from holding up a frame;
    // what is left is handled at the top of the next one.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 16 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

void TForm1::PresentTubeRaster()
{
    const int64_t presented = presenter_->Presentations();
    presenter_->FrameDrawn();
    // The profile follows the raster to the screen.
    if (presenter_->Presentations() != presented && profileStrip_->isVisible())
        profileStrip_->update();
}

int64_t TForm1::NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TForm1::WaitForEvents(int64_t ns)
{
    // Qt's timers count whole milliseconds, and every wake-up costs the
    // processor more than a frame does: the run wakes every two milliseconds
    // and then catches up on the ten frames that fell due in the meantime.
    constexpr int64_t NsPerMs = 1'000'000;
    constexpr int64_t TickMs = 2;
    frameTick_.start(static_cast<int>(std::max(TickMs, (ns + NsPerMs - 1) / NsPerMs)));
    QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TForm1::ShowVoltage(sim::Extended volts)
{
    ui_->Edit2->setText(VoltageText(volts, decimalSeparator_));
}

int32_t TForm1::VoltagePosition() const
{
    return ui_->ScrollBar1->value();
}

int32_t TForm1::RetardingPosition() const
{
    return ui_->retardingBox->Tenths();
}

sim::TubeSettings TForm1::Tube() const
{
    return sim::InForce(tube_);
}

int32_t TForm1::SpeedPosition() const
{
    return ui_->ScrollBar2->value();
}

sim::Extended TForm1::AcceleratingVoltage() const
{
    return sim::VoltsOfPosition(VoltagePosition());
}

bool TForm1::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Only the first activation: later ones give the focus back to the
        // control that had it.
        if (!activated_) {
            activated_ = true;
            FormActivate();
        }
        break;
    case QEvent::Show:
        if (!shown_) {
            shown_ = true;
            FirstShow();
        }
        break;
    case QEvent::LocaleChange:
        QLocale::setDefault(QLocale::system());
        decimalSeparator_ = QLocale::system().decimalPoint();
        ui_->retardingBox->SetDecimalSeparator(decimalSeparator_);
        break;
    default: break;
    }
    return QMainWindow::event(event);
}

// The readout shows its value from the start, also where the window is never
// activated (a display without a window manager).
void TForm1::FirstShow()
{
    ui_->Edit2->setText(VoltageText(AcceleratingVoltage(), decimalSeparator_));
    if (settings::CurveShown())
        zoom_->ShowCurveBeside(curveWindow_);
    ShowView(viewChoice_->CurveLarge());
    FillTheScreenWhereUnmanaged(*this);
}

// A view chosen while INFO shows closes it first.
void TForm1::ShowView(bool curveLarge)
{
    if (!ui_->Panel2->isHidden()) {
        infoFromCurveView_ = false;
        Button5Click();
    }
    LayOutView(curveLarge);
}

void TForm1::LayOutView(bool curveLarge)
{
    if (curveLarge == zoom_->CurveShownLarge())
        return;
    for (QPushButton* compact : {compactStart_, compactStop_, compactInfo_})
        compact->setVisible(curveLarge);
    if (curveLarge) {
        curveWindow_->show();
        zoom_->ShowCurveLarge(curveWindow_);
        return;
    }
    zoom_->ShowCurveLarge(nullptr);
    zoom_->ShowCurveBeside(settings::CurveShown() ? curveWindow_ : nullptr);
}

// Where no readable curve fits beside the form at its zoom, the curve view shows it.
void TForm1::ShowCurve()
{
    settings::SetCurveShown(true);
    if (viewChoice_->CurveLarge())
        return;
    zoom_->ShowCurveBeside(curveWindow_);
    if (!zoom_->CurveFindsRoom())
        viewChoice_->Choose(true);
}

// Closed in the curve view, the curve gives the window back to the form.
void TForm1::PutCurveAway()
{
    settings::SetCurveShown(false);
    viewChoice_->Choose(false);
    zoom_->ShowCurveBeside(nullptr);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool CanClose = true;
    FormCloseQuery(CanClose);
    event->setAccepted(CanClose);
}

QImage TForm1::TubePicture() const
{
    return ui_->Image4->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}
