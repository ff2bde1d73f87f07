#include "Unit1.h"

#include "CurveWindow.h"
#include "InstrumentBar.h"
#include "RasterPresenter.h"
#include "VoltageText.h"
#include "WindowFonts.h"
#include "jpeg/JpegDecoder.h"
#include "ui_Unit1.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <span>

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    // The pictures live in this static library; make sure they are linked in.
    Q_INIT_RESOURCE(resources);

    ReadNumberFormat();
    ui->setupUi(this);
    instruments = new InstrumentBar(this);
    // Restored placement; the outer frame then spans about 955 x 628.
    move(56, 190);
    ApplyFonts();
    ui->PaintBox1->SetPicture(ui->Image4->pixmap());
    ShowInformationPicture();
    FitClientToControls();
    ui->Panel2->installEventFilter(this);
    for (QLabel* picture : {ui->Image1, ui->Image2, ui->Image3, ui->Image4})
        picture->installEventFilter(this);
    // Bound only now, so the designed slider positions raise no change event.
    BindEvents();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BindEvents()
{
    // Enter clicks the focused button, as Space does.
    for (QPushButton* button : {ui->Button1, ui->Button2, ui->Button3, ui->Button4, ui->Button5})
        button->setAutoDefault(true);
    ui->PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    connect(ui->ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ui->ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(&instruments->CurveButton(), &QPushButton::clicked, this, &TForm1::ShowCurve);
    instrumentTick.setInterval(250);
    connect(&instrumentTick, &QTimer::timeout, this, &TForm1::UpdateInstruments);
    // Logging off or shutting down asks the same question as closing.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        bool CanClose = true;
        FormCloseQuery(CanClose);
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
    tubeBitmap = std::make_unique<display::TubeBitmap>(pixels);
    runMarks = tubeBitmap.get();
    rasterView = QImage(reinterpret_cast<const uchar*>(tubeBitmap->Pixels()), display::RasterWidth,
                        display::RasterHeight, display::RasterWidth * 4, QImage::Format_RGB32);
    presenter = std::make_unique<RasterPresenter>(*ui->PaintBox1, rasterView);
    frameTick.setSingleShot(true);
    frameTick.setTimerType(Qt::PreciseTimer);
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    random.Seed(static_cast<uint32_t>(ticks));
    simulation->work.FieldLength = 0.05;
}

void TForm1::FormActivate()
{
    ui->Edit2->setText(VoltageText(AcceleratingVoltage(), decimalSeparator));
    ui->Button1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    simulation->run.StopRequested = true;
    CanClose = true;
}

void TForm1::PaintBox1Paint()
{
    simulation->run.StopRequested = true;
}

void TForm1::ScrollBar1Change()
{
    ui->Edit2->setText(VoltageText(AcceleratingVoltage(), decimalSeparator));
}

void TForm1::ScrollBar2Change()
{
    sim::SetSpeed(simulation->run, ui->ScrollBar2->value());
}

void TForm1::Button1Click()
{
    RunStarts();
    sim::RunSimulation(*simulation, *this, *this, *runMarks, random);
    // The run is over unless this Start only restarted one that goes on.
    if (simulation->run.RunLevels == 0)
        RunEnded();
}

void TForm1::RunStarts()
{
    // Electrons in flight are new: the meter counts only after they settle.
    meter.Restart();
    instrumentTick.start();
    if (curveWindow)
        curveWindow->SetAnimating(true);
}

void TForm1::RunEnded()
{
    presenter->Flush();
    instrumentTick.stop();
    UpdateInstruments();
    if (curveWindow)
        curveWindow->SetAnimating(false);
}

void TForm1::UpdateInstruments()
{
    instruments->ShowCurrent(meter.Reading());
    // A hidden plot is brought up to date when it shows.
    if (curveWindow && curveWindow->isVisible())
        curveWindow->SetRunPoints(meter.Points().ToCurve());
}

CurveWindow& TForm1::Curve()
{
    if (!curveWindow) {
        curveWindow = new CurveWindow(this);
        curveWindow->onCleared = [this] { meter.ClearPoints(); };
        curveWindow->SetAnimating(simulation->run.RunLevels > 0);
    }
    return *curveWindow;
}

void TForm1::ShowCurve()
{
    Curve().SetRunPoints(meter.Points().ToCurve());
    curveWindow->show();
    curveWindow->raise();
    curveWindow->activateWindow();
}

// The information panel shows its text alone: the instruments step aside
// while it shows and come back with "Zurück".
void TForm1::InformationShown(bool shown)
{
    instruments->setVisible(!shown);
    if (shown) {
        curveWasShown = curveWindow && curveWindow->isVisible();
        if (curveWasShown)
            curveWindow->hide();
    } else if (curveWasShown) {
        curveWindow->SetRunPoints(meter.Points().ToCurve());
        curveWindow->show();
    }
    LayOutAreas();
}

void TForm1::Button4Click()
{
    simulation->run.StopRequested = true;
}

void TForm1::Button3Click()
{
    ui->Panel2->show();
    simulation->run.StopRequested = true;
}

void TForm1::Button2Click()
{
    simulation->run.StopRequested = true;
    close();
}

void TForm1::Button5Click()
{
    // Hiding the focused "Zurück" leaves the focus with the window itself,
    // not with the next control.
    const bool hadFocus = ui->Button5->hasFocus();
    ui->Panel2->hide();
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
    tubeBitmap->ResetTubeRaster();
    ++rasterResets;
}

void TForm1::PresentTubeRaster()
{
    ++framesRun;
    meter.Frame(VoltagePosition(), static_cast<double>(simulation->run.TimeStep),
                simulation->departures.collector);
    presenter->FrameDrawn();
}

int64_t TForm1::Presentations() const
{
    return presenter->Presentations();
}

int64_t TForm1::NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TForm1::WaitForEvents(int64_t ns)
{
    // Qt's timers count whole milliseconds, and every wake-up costs the
    // processor more than a frame does: the run wakes every two milliseconds
    // and then catches up on the ten frames that fell due in the meantime.
    constexpr int64_t NsPerMs = 1'000'000;
    constexpr int64_t TickMs = 2;
    frameTick.start(static_cast<int>(std::max(TickMs, (ns + NsPerMs - 1) / NsPerMs)));
    QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents |
                                                        QEventLoop::WaitForMoreEvents);
}

void TForm1::ShowVoltage(sim::Extended volts)
{
    ui->Edit2->setText(VoltageText(volts, decimalSeparator));
}

int32_t TForm1::VoltagePosition() const
{
    return ui->ScrollBar1->value();
}

int32_t TForm1::SpeedPosition() const
{
    return ui->ScrollBar2->value();
}

sim::Extended TForm1::AcceleratingVoltage() const
{
    return sim::VoltsOfPosition(VoltagePosition());
}

void TForm1::ReadNumberFormat()
{
    decimalSeparator = QLocale::system().decimalPoint();
}

bool TForm1::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Only the first activation: later ones give the focus back to the
        // control that had it.
        if (!activated) {
            activated = true;
            FormActivate();
        }
        break;
    case QEvent::Show:
        if (!shown) {
            shown = true;
            FirstShow();
        }
        break;
    case QEvent::LocaleChange:
        QLocale::setDefault(QLocale::system());
        ReadNumberFormat();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// The readout shows its value from the start, also where the window is never
// activated (a display without a window manager).
void TForm1::FirstShow()
{
    ui->Edit2->setText(VoltageText(AcceleratingVoltage(), decimalSeparator));
    // On X11 without a window manager nothing honours the request to
    // maximize; the window then takes the screen's available area itself. A
    // manager has done its part well within the second. (Wayland compositors
    // and the offscreen platform always answer it.)
    if (isMaximized() && QGuiApplication::platformName() == QLatin1String("xcb"))
        QTimer::singleShot(1000, this, &TForm1::FillScreenUnlessMaximized);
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
}

QImage TForm1::TubePicture() const
{
    return ui->Image4->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding the information panel changes how much room the
    // controls need, and so when the window scrolls.
    if (watched == ui->Panel2 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        FitClientToControls();
        InformationShown(event->type() == QEvent::ShowToParent);
    }
    // The pictures are drawn here, 1:1 at their top-left corner: QLabel
    // scales them smoothly on a high-density screen, which blurs them, where
    // the painter scales them crisply, each pixel a block of its colour.
    if (event->type() == QEvent::Paint) {
        auto* picture = qobject_cast<QLabel*>(watched);
        if (picture && !picture->pixmap().isNull()) {
            QPainter(picture).drawPixmap(0, 0, picture->pixmap());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    LayOutAreas();
    QWidget::resizeEvent(event);
}

// The form keeps the window's top-left corner; the instrument bar takes the
// bottom edge below it.
void TForm1::LayOutAreas()
{
    const int bar = instruments->isVisibleTo(this) ? instruments->sizeHint().height() : 0;
    ui->FormScroll->setGeometry(0, 0, width(), height() - bar);
    instruments->setGeometry(0, height() - bar, width(), bar);
}

// Image3 shows the information picture, decoded by our own JPEG layer. If it
// cannot be read the panel simply shows without it.
void TForm1::ShowInformationPicture()
{
    QFile file(QStringLiteral(":/info.jpg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray bytes = file.readAll();
    const auto image = jpeg::DecodeJpeg(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    if (!image) {
        return;
    }
    const QImage picture(image->rgb.data(), image->width, image->height, image->width * 3,
                         QImage::Format_RGB888);
    ui->Image3->setPixmap(QPixmap::fromImage(picture));
}

void TForm1::ApplyFonts()
{
    setFont(WindowFonts::FormDefault());
    const std::initializer_list<QWidget*> captions = {ui->Button1, ui->Button2, ui->Button3,
                                                      ui->Button4, ui->Button5, ui->Label1};
    for (QWidget* control : captions) {
        control->setFont(WindowFonts::Caption());
    }
    ui->Edit2->setFont(WindowFonts::Readout());
}

// The client reaches exactly to the right and bottom edges of the visible
// controls: 929 x 537, or 929 x 577 while the information panel is shown.
void TForm1::FitClientToControls()
{
    const QRect used = ui->FormClient->childrenRect();
    ui->FormClient->resize(used.right() + 1, used.bottom() + 1);
}
