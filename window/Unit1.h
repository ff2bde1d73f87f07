#pragma once

// The main window. How the program fits together:
//   sim (electron table, frame step, run)  --marks-->  display (tube raster)
//   --presented onto PaintBox1-->  this window.
// The window's handlers start a run; the run calls back into the window once
// per frame to pump events and to present the raster.
//
// The layout is data (ui/Unit1.ui). Its controls keep their designer names
// and sit on FormClient, a fixed-size widget inside a frameless scroll area
// that fills the window, so that a window smaller than the layout scrolls
// and a larger one shows the form colour around it.

#include "display/TubeBitmap.h"
#include "measure/LiveMeter.h"
#include "sim/Random.h"
#include "sim/RunHost.h"
#include "sim/SimulationRun.h"
#include "sim/WallClock.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}

class CurveWindow;
class InstrumentBar;
class RasterPresenter;

class TForm1 : public QWidget, private sim::RunHost, private sim::WallClock {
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
    void PaintBox1Paint();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();
    void Button4Click();
    void Button3Click();
    void Button2Click();
    void Button5Click();

    // Every pending window event is handled, each to completion; never waits.
    void PumpEvents() override;

    // The simulation state and the raster, for tests and measurements.
    sim::Simulation& Simulation() { return *simulation; }
    display::TubeBitmap& TubeBitmap() { return *tubeBitmap; }
    // Frames run, times the raster reached the screen, and raster resets,
    // since the window was made.
    int64_t FramesRun() const { return framesRun; }
    int64_t Presentations() const;
    int64_t RasterResets() const { return rasterResets; }
    // Runs draw their marks through `marks` from now on instead of straight
    // onto the raster; a test puts a recorder here that passes them on.
    void DrawMarksThrough(sim::TubeMarks& marks) { runMarks = &marks; }

    // The controls under their designer names (form().Button1, ...).
    Ui::TForm1& form() { return *ui; }
    const Ui::TForm1& form() const { return *ui; }

    // Image4's tube picture in 32-bit RGB, the source of the tube raster;
    // a null image if the picture is missing.
    QImage TubePicture() const;

    // The instruments: the bar with the live meter, and the curve's window,
    // made when it is first shown.
    InstrumentBar& Instruments() { return *instruments; }
    CurveWindow& Curve();
    void ShowCurve();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What a run needs from the window.
    void ResetTubeRaster() override;
    void PresentTubeRaster() override;
    void ShowVoltage(sim::Extended volts) override;
    int32_t VoltagePosition() const override;
    int32_t SpeedPosition() const override;
    // How a run waits for its next frame.
    int64_t NowNs() override;
    void WaitForEvents(int64_t ns) override;

    sim::Extended AcceleratingVoltage() const;
    void ReadNumberFormat();
    void BindEvents();
    void ShowInformationPicture();
    void ApplyFonts();
    void FitClientToControls();
    void FirstShow();
    void FillScreenUnlessMaximized();
    void UpdateInstruments();
    void RunStarts();
    void RunEnded();
    void InformationShown(bool shown);
    void LayOutAreas();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<sim::Simulation> simulation = std::make_unique<sim::Simulation>();
    std::unique_ptr<display::TubeBitmap> tubeBitmap;
    sim::TubeMarks* runMarks = nullptr;
    sim::SplitMixRandom random;
    QImage rasterView; // TubeBitmap's pixels, shared, not copied
    std::unique_ptr<RasterPresenter> presenter;
    QTimer frameTick; // wakes a run that waits for its next frame
    measure::LiveMeter meter;
    InstrumentBar* instruments;
    CurveWindow* curveWindow = nullptr;
    QTimer instrumentTick; // a few updates a second while a run goes on
    bool curveWasShown = false;
    QString decimalSeparator;
    bool shown = false;
    bool activated = false;
    int64_t framesRun = 0;
    int64_t rasterResets = 0;
};
