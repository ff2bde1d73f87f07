#include "Unit1.h"

#include "RasterPresenter.h"
#include "Settings.h"
#include "VoltageText.h"
#include "WindowFonts.h"
#include "curve/CurveDockPlacement.h"
#include "curve/CurveWindow.h"
#include "instruments/InstrumentBar.h"
#include "instruments/RetardingBox.h"
#include "instruments/RetardingSlider.h"
#include "jpeg/JpegDecoder.h"
#include "language/UiLanguage.h"
#include "ui_Unit1.h"
#include "zoom/FormZoom.h"
#include "zoom/ZoomControl.h"
#include "zoom/ZoomSteps.h"
#include "zoom/ZoomedFonts.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>

#include <algorithm>
#include <chrono>
#include <span>
#include <utility>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), client_(new QWidget(this))
{
    // The pictures live in this static library; make sure they are linked in.
    Q_INIT_RESOURCE(resources);

    ReadNumberFormat();
    // The designed form is the window's central area; the window takes its
    // title, icon and colour.
    ui_->setupUi(client_);
    // The apparatus picture carries the supplies' names.
    ui_->Image1->setPixmap(QPixmap(PictureIn(language_, QStringLiteral("apparatus.bmp"))));
    const QSize designed = client_->size();
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    resize(designed);
    setWindowTitle(client_->windowTitle());
    setWindowIcon(client_->windowIcon());
    setPalette(client_->palette());
    client_->installEventFilter(this);
    instruments_ = new InstrumentBar(client_);
    retardingSlider_ = new RetardingSlider(instruments_);
    instruments_->Add(retardingSlider_);
    zoomControl_ = new ZoomControl(instruments_);
    instruments_->Add(zoomControl_);
    // The window answers to the zoom's keys also where the bar is hidden.
    addActions(zoomControl_->actions());
    curveWindow_ = new CurveWindow(curves_);
    curveDock_ = new QDockWidget(tr("Kennlinie"), this);
    curveDock_->setObjectName(QStringLiteral("curveDock"));
    curveDock_->setAccessibleName(tr("Kennlinie"));
    curveDock_->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    curveDock_->setWidget(curveWindow_);
    // The window resized, and a floating curve moved off the tube, uncover it.
    repaintRule_.Watch(*client_);
    repaintRule_.Watch(*curveDock_);
    addDockWidget(Qt::RightDockWidgetArea, curveDock_);
    curveDock_->hide();
    curvePlacement_ = std::make_unique<CurveDockPlacement>(
        *this, *curveDock_, [this] { return RoomBesideTheForm(); }, [this] { return ui_->Image1->geometry(); });
    // Restored placement; the outer frame then spans about 955 x 628.
    move(56, 190);
    ApplyFonts();
    ui_->PaintBox1->SetPicture(ui_->Image4->pixmap());
    ShowInformationPicture();
    ui_->retardingBox->SetDecimalSeparator(decimalSeparator_);
    ui_->retardingBox->SetTenths(settings::RetardingTenths());
    retardingSlider_->ShowTenths(ui_->retardingBox->Tenths());
    curveWindow_->SetPresentRetarding(ui_->retardingBox->Tenths());
    formZoom_ = std::make_unique<FormZoom>(*ui_->FormClient);
    FitClientToControls();
    ui_->Panel2->installEventFilter(this);
    for (TImage* picture : {ui_->Image1, ui_->Image2, ui_->Image3, ui_->Image4})
        picture->Shown = [this](const QLabel& shown) { return formZoom_->Shown(shown); };
    // Bound only now, so the designed slider positions raise no change event.
    BindEvents();
    FormCreate();
    // Every font is set by now: recorded at 100 %, then at the remembered size.
    zoomedFonts_ = std::make_unique<ZoomedFonts>(*this);
    meterHeight_ = instruments_->sizeHint().height();
    ApplyChosenZoom();
}

// The curve's dock goes first: it shows curves_, which would otherwise go
// before the window's children.
TForm1::~TForm1()
{
    delete curveDock_;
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
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(&instruments_->CurveButton(), &QPushButton::clicked, this, &TForm1::ShowCurve);
    connect(zoomControl_, &ZoomControl::ChoiceMade, this, &TForm1::ApplyChosenZoom);
    connect(curveWindow_, &CurveWindow::Cleared, this, [this] { meter_.ClearPoints(); });
    connect(curveWindow_, &CurveWindow::CloseAsked, curveDock_, &QDockWidget::close);
    // The one path of the runs' points to the curve: it pulls them.
    curveWindow_->SetRunPointsSource([this] { return meter_.Points().ToCurve(); });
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
    const QImage picture = TubePicture();
    std::vector<uint32_t> pixels(size_t(display::RasterWidth) * display::RasterHeight, 0xFFFFFFFFu);
    if (picture.size() == QSize(display::RasterWidth, display::RasterHeight)) {
        for (int row = 0; row < display::RasterHeight; ++row) {
            const auto* line = reinterpret_cast<const uint32_t*>(picture.constScanLine(row));
            std::copy(line, line + display::RasterWidth, pixels.begin() + row * display::RasterWidth);
        }
    }
    tubeBitmap_ = std::make_unique<display::TubeBitmap>(pixels);
    runMarks_ = tubeBitmap_.get();
    rasterView_ = QImage(reinterpret_cast<const uchar*>(tubeBitmap_->Pixels()), display::RasterWidth,
                         display::RasterHeight, display::RasterWidth * 4, QImage::Format_RGB32);
    presenter_ = std::make_unique<RasterPresenter>(*ui_->PaintBox1, rasterView_);
    frameTick_.setSingleShot(true);
    frameTick_.setTimerType(Qt::PreciseTimer);
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    random_.Seed(static_cast<uint32_t>(ticks));
    simulation_->work.FieldLength = sim::AcceleratingLength;
}

void TForm1::FormActivate()
{
    ui_->Edit2->setText(VoltageText(AcceleratingVoltage(), decimalSeparator_));
    ui_->Button1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    simulation_->run.StopRequested = true;
    CanClose = true;
}

// A repaint the window system asks for ends a run; one our own layout brings
// does not (RepaintRule).
bool TForm1::PaintBox1Paint()
{
    sim::RunState& run = simulation_->run;
    if (!run.StopRequested && repaintRule_.LayoutCaused())
        return true;
    run.StopRequested = true;
    return false;
}

void TForm1::ScrollBar1Change()
{
    ui_->Edit2->setText(VoltageText(AcceleratingVoltage(), decimalSeparator_));
    curveWindow_->SetPresentVoltage(static_cast<double>(AcceleratingVoltage()));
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

void TForm1::ScrollBar2Change()
{
    sim::SetSpeed(simulation_->run, ui_->ScrollBar2->value());
}

void TForm1::Button1Click()
{
    RunStarts();
    sim::RunSimulation(*simulation_, *this, *this, *runMarks_, random_);
    // The run is over unless this Start only restarted one that goes on.
    if (simulation_->run.RunLevels == 0)
        RunEnded();
}

void TForm1::RunStarts()
{
    // Electrons in flight are new: the meter counts only after they settle.
    meter_.Restart();
    instrumentTick_.start();
    curveWindow_->SetAnimating(true);
}

void TForm1::RunEnded()
{
    presenter_->Flush();
    instrumentTick_.stop();
    UpdateInstruments();
    curveWindow_->SetAnimating(false);
}

void TForm1::UpdateInstruments()
{
    instruments_->ShowCurrent(meter_.Reading(), simulation_->run.RunLevels > 0);
    curveWindow_->PullRunPoints();
}

void TForm1::ShowCurve()
{
    curveDock_->show();
    curveDock_->raise();
    if (curveDock_->isFloating())
        curveDock_->activateWindow();
}

// The information panel shows its text alone: the instruments step aside
// while it shows and come back with "Zurück".
void TForm1::InformationShown(bool shown)
{
    instruments_->setVisible(!shown);
    if (shown) {
        curveWasShown_ = curveDock_->isVisible();
        if (curveWasShown_)
            curveDock_->hide();
    } else if (curveWasShown_) {
        curveDock_->show();
    }
    FollowFit();
    LayOutAreas();
}

void TForm1::Button4Click()
{
    simulation_->run.StopRequested = true;
}

void TForm1::Button3Click()
{
    ui_->Panel2->show();
    simulation_->run.StopRequested = true;
}

void TForm1::Button2Click()
{
    simulation_->run.StopRequested = true;
    close();
}

void TForm1::Button5Click()
{
    // Hiding the focused "Zurück" leaves the focus with the window itself,
    // not with the next control.
    const bool hadFocus = ui_->Button5->hasFocus();
    // The uncovered tube shows the bare picture and the run ends, even where
    // the curve coming back moves the layout.
    simulation_->run.StopRequested = true;
    ui_->Panel2->hide();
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

void TForm1::ResetTubeRaster()
{
    tubeBitmap_->ResetTubeRaster();
    ++rasterResets_;
}

void TForm1::PresentTubeRaster()
{
    ++framesRun_;
    meter_.Frame({VoltagePosition(), RetardingPosition()}, static_cast<double>(simulation_->run.TimeStep),
                 simulation_->departures.collector);
    presenter_->FrameDrawn();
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

int32_t TForm1::SpeedPosition() const
{
    return ui_->ScrollBar2->value();
}

sim::Extended TForm1::AcceleratingVoltage() const
{
    return sim::VoltsOfPosition(VoltagePosition());
}

void TForm1::ReadNumberFormat()
{
    decimalSeparator_ = QLocale::system().decimalPoint();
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
        ReadNumberFormat();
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
    curvePlacement_->Place();
    // On X11 without a window manager nothing honours the request to
    // maximize; the window then takes the screen's available area itself. A
    // manager has done its part well within the second. (Wayland compositors
    // and the offscreen platform always answer it.)
    if (isMaximized() && QGuiApplication::platformName() == QLatin1String("xcb"))
        QTimer::singleShot(1000, this, &TForm1::FillScreenUnlessMaximized);
}

// The screen's width right of the form, and its height below the form and
// the meter, where the window fills the screen. A form fitted to the window
// takes the room the curve leaves it, so there the room is measured beside
// the form at 100 %.
QSize TForm1::RoomBesideTheForm() const
{
    const QRect screenArea = screen()->availableGeometry();
    const bool fitted = zoomControl_->Chosen().fit;
    const QSize form = fitted ? formZoom_->DesignedSize() : ui_->FormClient->size();
    const int formHeight = form.height() + (fitted ? meterHeight_ : instruments_->sizeHint().height());
    return {screenArea.width() - form.width(), screenArea.height() - CurveDockPlacement::FrameAllowance - formHeight};
}

void TForm1::FillScreenUnlessMaximized()
{
    const QRect available = screen()->availableGeometry();
    if (isMaximized() && !frameGeometry().contains(available))
        setGeometry(available);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool CanClose = true;
    FormCloseQuery(CanClose);
    event->setAccepted(CanClose);
    if (CanClose)
        curvePlacement_->Remember();
}

QImage TForm1::TubePicture() const
{
    return ui_->Image4->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding the information panel changes how much room the
    // controls need, and so when the window scrolls.
    if (watched == ui_->Panel2 && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        FitClientToControls();
        InformationShown(event->type() == QEvent::ShowToParent);
    }
    if (watched == client_ && event->type() == QEvent::Resize) {
        FollowFit();
        LayOutAreas();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The form keeps the window's top-left corner; the meter stands right below
// it, next to the apparatus it measures, or at the bottom edge where the
// window is too low for both.
void TForm1::LayOutAreas()
{
    const int bar = instruments_->isVisibleTo(client_) ? instruments_->sizeHint().height() : 0;
    const int width = client_->width();
    const int height = client_->height();
    ui_->FormScroll->setGeometry(0, 0, width, height - bar);
    // Over the form colour below the form, where the window has room for it.
    instruments_->setGeometry(0, std::min(ui_->FormClient->height(), height - bar), width, bar);
}

// Image3 shows the information picture in the window's language, decoded by our own JPEG layer. If it
// cannot be read the panel simply shows without it.
void TForm1::ShowInformationPicture()
{
    QFile file(PictureIn(language_, QStringLiteral("info.jpg")));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray bytes = file.readAll();
    const auto image =
        jpeg::DecodeJpeg(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    if (!image) {
        return;
    }
    const QImage picture(image->rgb.data(), image->width, image->height, image->width * 3, QImage::Format_RGB888);
    ui_->Image3->setPixmap(QPixmap::fromImage(picture));
}

void TForm1::ApplyFonts()
{
    setFont(WindowFonts::FormDefault());
    const std::initializer_list<QWidget*> captions = {ui_->Button1, ui_->Button2, ui_->Button3,
                                                      ui_->Button4, ui_->Button5, ui_->Label1};
    for (QWidget* control : captions) {
        control->setFont(WindowFonts::Caption());
    }
    ui_->Edit2->setFont(WindowFonts::Readout());
}

// The client reaches exactly to the right and bottom edges of the visible
// controls: 929 x 537, or 929 x 577 while the information panel is shown,
// at 100 %.
void TForm1::FitClientToControls()
{
    ui_->FormClient->resize(formZoom_->Size());
}

namespace {

// A fitted form stays legible in a small window, and grows no larger than
// the largest step.
constexpr double LeastFit = 0.5;
constexpr double MostFit = zoom::Steps.back() / 100.0;

} // namespace

void TForm1::ApplyChosenZoom()
{
    const ZoomControl::Choice chosen = zoomControl_->Chosen();
    if (!chosen.fit) {
        ApplyZoom(chosen.percent / 100.0);
        return;
    }
    // The meter below the form grows with the zoom: the form is fitted above
    // the meter at 100 %, then above the meter at the fitted size, which is
    // no taller. The same room always gives the same size.
    ApplyZoom(FitFactor(meterHeight_));
    ApplyZoom(std::min(formZoom_->Factor(), FitFactor(instruments_->sizeHint().height())));
}

// A form fitted to the window follows the room it has.
void TForm1::FollowFit()
{
    if (zoomControl_->Chosen().fit)
        ApplyChosenZoom();
}

double TForm1::FitFactor(int meterHeight) const
{
    const int meter = instruments_->isVisibleTo(client_) ? meterHeight : 0;
    const double fits = FormZoom::FitFactor(formZoom_->DesignedSize(), client_->size() - QSize(0, meter));
    return std::clamp(fits, LeastFit, MostFit);
}

void TForm1::ApplyZoom(double factor)
{
    zoomControl_->ShowFactor(factor);
    if (factor == formZoom_->Factor())
        return;
    formZoom_->Apply(factor);
    zoomedFonts_->Apply(factor);
    curveWindow_->SetZoom(factor);
    ui_->PaintBox1->SetPicture(formZoom_->Shown(*ui_->Image4));
    FitClientToControls();
    repaintRule_.NoteLayoutMove();
    LayOutAreas();
}
