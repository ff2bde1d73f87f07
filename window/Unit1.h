#pragma once

// The main window. How the program fits together:
//   experiment (sim's run --marks--> display's raster, the meter)
//   --presented onto PaintBox1-->  this window.
// The window's handlers start a run of the experiment; the run calls back
// into the window once per frame to pump events and to present the raster.
//
// The layout is data (ui/Unit1.ui). Its controls keep their designer names:
//   Image1 apparatus picture, Image4 tube picture, PaintBox1 the raster over
//   it, ScrollBar1 accelerating voltage, Edit2 its readout, Panel1 the
//   controls' panel with Image2 (credit) and Label1 (speed caption),
//   Button1 Start, Button4 Stopp, Button3 INFO, Button2 Ende, ScrollBar2
//   speed, Panel2 the information panel with Image3 (its sheet) and Button5
//   Zurück.
// The other controls are named for what they do (retardingBox, meter,
// curveButton, zoomControl, ...). All of them sit on FormClient, a fixed-size widget inside a frameless scroll area
// that fills the central area, so that a window smaller than the layout
// scrolls and a larger one shows the form colour around it. The meter stands
// below the form; the curve beside or below them where the layout rule finds
// it readable room, else in the curve view.
// Zoomed, the form is laid out again at the new size and every font of the
// window follows (WindowZoom); the raster stays 825 x 227 and is scaled only
// where it is presented. Whether a repaint ends a run is RepaintRule's say.

#include "RepaintRule.h"
#include "display/TubeLayers.h"
#include "experiment/Experiment.h"
#include "language/UiLanguage.h"
#include "sim/RunHost.h"
#include "sim/WallClock.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class TForm1;
}

class CurveWindow;
class InstrumentBar;
class RasterPresenter;
class RetardingSlider;
class QPainter;
class QPushButton;
class ProfileStrip;
class TubeControls;
class ViewChoice;
class WindowZoom;
class ZoomControl;

class TForm1 : public QMainWindow, private sim::RunHost, private sim::WallClock {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The handlers, one per bound event. They only set StopRequested, show
    // or hide the information panel, update the readout, derive the speed
    // settings, or start a run.
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& CanClose);
    bool PaintBox1Paint();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void RetardingBoxChange();
    void TubeChange(const sim::TubeSettings& tube, bool newTube);
    void Button1Click();
    void Button4Click();
    void Button3Click();
    void Button2Click();
    void Button5Click();

    // Every pending window event is handled, each to completion; never waits.
    void PumpEvents() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What a run needs from the window.
    void PresentTubeRaster() override;
    void ShowVoltage(sim::Extended volts) override;
    int32_t VoltagePosition() const override;
    int32_t RetardingPosition() const override;
    int32_t SpeedPosition() const override;
    sim::TubeSettings Tube() const override;
    // How a run waits for its next frame.
    int64_t NowNs() override;
    void WaitForEvents(int64_t ns) override;

    // Tests and measuring programs look inside through this one door.
    friend class FormProbe;

    // The handlers bound to their events; the first show places the curve.
    void BindEvents();
    void FirstShow();
    // Around a run: the meter and the curve follow it.
    void RunStarts();
    void RunEnded();
    void UpdateInstruments();
    // The view chosen: the curve beside the form, or large above a compact bar.
    void ShowView(bool curveLarge);
    void LayOutView(bool curveLarge);
    // The curve asked for: beside the form where it is readable there, else large.
    void ShowCurve();
    void PutCurveAway();
    // The raster's source and the voltage it runs at.
    QImage TubePicture() const;
    std::vector<uint32_t> TubePixels() const;
    sim::Extended AcceleratingVoltage() const;
    // The accelerating voltage's slider over the model's range.
    void ApplyVoltageRange();
    // The tube emptied after a change of model or gas, and shown so.
    void ClearTube();
    void ShowClearedTube();
    // The realistic model's glow and flashes over the raster, in its gas's colour.
    void DrawFlashes(QPainter& painter);
    // Where the simple picture puts the zones at the present settings.
    void ShowZoneMarks();

    // What the window hosts.

    // The language of the pictures with words, as the translators chose it.
    const UiLanguage language_ = SystemLanguage();
    std::unique_ptr<Ui::TForm1> ui_;
    QWidget* client_; // the designed form and the meter below it
    std::unique_ptr<experiment::Experiment> experiment_;
    QImage rasterView_;            // the experiment's raster, shared, not copied
    display::TubeOverlay overlay_; // the glow and flashes over it
    std::unique_ptr<RasterPresenter> presenter_;
    QTimer frameTick_; // wakes a run that waits for its next frame
    InstrumentBar* instruments_ = nullptr;
    ZoomControl* zoomControl_ = nullptr;
    ViewChoice* viewChoice_ = nullptr;
    QPushButton* compactStart_ = nullptr; // Start, Stopp and INFO on the bar in the curve view
    QPushButton* compactStop_ = nullptr;
    QPushButton* compactInfo_ = nullptr;
    RetardingSlider* retardingSlider_ = nullptr;
    TubeControls* tubeControls_ = nullptr;
    ProfileStrip* profileStrip_ = nullptr;
    sim::TubeSettings tube_; // as chosen
    std::unique_ptr<WindowZoom> zoom_;
    CurveWindow* curveWindow_ = nullptr;
    QTimer instrumentTick_; // a few updates a second while a run goes on
    RepaintRule repaintRule_{[this] { return experiment_->Running(); }, [this] { return NowNs(); }};
    QString decimalSeparator_;
    bool shown_ = false;
    bool infoFromCurveView_ = false; // "Zurück" returns to the curve view
    bool activated_ = false;
};
