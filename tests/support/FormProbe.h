#pragma once

// The one door through which tests and measuring programs look inside the
// main window: its experiment (simulation, raster and what it has counted). Controls
// are found by their object names (FormControls.h).
#include "RasterPresenter.h"
#include "Unit1.h"
#include "curve/CurveWindow.h"
#include "instruments/InstrumentBar.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

class FormProbe {
public:
    explicit FormProbe(TForm1& form) : form_(form) {}

    experiment::Experiment& Experiment() { return *form_.experiment_; }
    sim::Simulation& Simulation() { return form_.experiment_->Simulation(); }
    sim::RunState& Run() { return Simulation().run; }
    display::TubeBitmap& Raster() { return form_.experiment_->Raster(); }
    // Image4's tube picture in 32-bit RGB, the source of the raster.
    QImage TubePicture() const { return form_.TubePicture(); }

    // Runs draw their marks through `marks` from now on instead of straight
    // onto the raster; a recorder put here passes them on.
    void DrawMarksThrough(sim::TubeMarks& marks) { form_.experiment_->DrawMarksThrough(marks); }
    // Where runs draw unless told otherwise: the raster, and the realistic
    // model's excitations beside it.
    sim::TubeMarks& Marks() { return form_.experiment_->Marks(); }

    // The realistic model's excitations the presentation draws as flashes.
    const display::ExcitationFlashes& Flashes() const { return form_.experiment_->Flashes(); }
    // Where the atoms were excited lately, as the profile strip shows it.
    const display::ExcitationProfile& Profile() const { return form_.experiment_->Profile(); }
    // The points the runs have gathered so far.
    measure::Curve RunPoints() { return form_.experiment_->Meter().Points().ToCurve(); }

    int64_t FramesRun() const { return form_.experiment_->FramesRun(); }
    int64_t RasterResets() const { return form_.experiment_->RasterResets(); }
    int64_t Presentations() const { return form_.presenter_->Presentations(); }

    InstrumentBar& Instruments() { return *form_.instruments_; }
    QString MeterText() const { return form_.findChild<QLabel*>(QStringLiteral("meter"))->text(); }
    // Every curve the curve shows.
    const measure::CurveSet& Curves() const { return form_.experiment_->Curves(); }
    // The curve's dock content, shown or not.
    CurveWindow& Curve() { return *form_.curveWindow_; }
    // The curve's window, shown as by its button.
    CurveWindow& ShowCurve()
    {
        form_.findChild<QPushButton*>(QStringLiteral("curveButton"))->click();
        return Curve();
    }

private:
    TForm1& form_;
};
