#pragma once

#include "display/ExcitationFlashes.h"
#include "display/ExcitationProfile.h"
#include "display/GlowLayer.h"
#include "display/TubeBitmap.h"
#include "measure/CollectorCurrent.h"
#include "measure/CurveSet.h"
#include "measure/LiveMeter.h"
#include "sim/Random.h"
#include "sim/RunHost.h"
#include "sim/SimulationRun.h"
#include "sim/TubeMarks.h"
#include "sim/WallClock.h"

#include <cstdint>
#include <optional>
#include <span>

namespace experiment {

// The experiment a front end drives: the simulation in either model, the
// raster and its marks, the excitations as flashes, glow and profile, the
// live meter, the curves gathered and the random source. A host pumps the front end's events,
// paces the frames, gives the settings' positions and presents the raster;
// what a frame produced is read from here.
class Experiment {
public:
    // The raster starts as, and is reset to, `tubePicture` (RasterWidth x RasterHeight).
    explicit Experiment(std::span<const uint32_t> tubePicture);

    void Seed(uint64_t seed) { random_.Seed(seed); }

    // What the Start button does: Start, then frames as the clock says, until
    // a stop is requested. Called while a run goes on, it restarts the
    // simulation and returns at once. False where it only restarted a run
    // that goes on.
    bool Run(sim::RunHost& host, sim::WallClock& clock);
    // The Start sequence: a fresh raster, model and meter, the glow and the
    // profile begin again.
    void Start(sim::RunHost& host);
    // One frame: the host's events, the model's step, the meter, the flashes
    // and the profile; then the host presents the raster.
    void Frame(sim::RunHost& host);
    // The run ends after its frame.
    void Stop() { simulation_.run.StopRequested = true; }
    bool Running() const { return simulation_.run.RunLevels > 0; }

    // The speed setting, 1 .. 400, acts from the next frame.
    void SetSpeed(int32_t position) { sim::SetSpeed(simulation_.run, position); }
    // The tube's settings have changed (the oven and the contact potential
    // act from the next frame, and the meter settles again by itself). A new
    // model or gas empties the tube at once, or ends a run and leaves the
    // tube to be emptied once the front end has shown the run's end.
    void TubeChanged(bool newModelOrGas);
    bool ClearPending() const { return clearTubeWhenStopped_; }
    // The bare tube: no electron, no flash, glow or profile, the raster reset
    // and the meter starting again.
    void ClearTube();

    const display::TubeBitmap& Raster() const { return raster_; }
    display::TubeBitmap& Raster() { return raster_; }
    const display::ExcitationFlashes& Flashes() const { return flashes_; }
    display::GlowLayer& Glow() { return glow_; }
    const display::ExcitationProfile& Profile() const { return profile_; }
    // The current at the present settings, once counted long enough.
    std::optional<measure::Current> Reading() const { return meter_.Reading(); }
    measure::LiveMeter& Meter() { return meter_; }
    // What the curve shows: the runs' points, the sweeps and the measured curves.
    measure::CurveSet& Curves() { return curves_; }
    const measure::CurveSet& Curves() const { return curves_; }
    // The gas of the realistic model's run, whose glow and flashes show; none in the simplified model.
    std::optional<gases::Gas> GlowingGas() const;

    sim::Simulation& Simulation() { return simulation_; }
    const sim::Simulation& Simulation() const { return simulation_; }

    // Runs draw through `marks` instead of onto the raster and beside it: a
    // recorder put here passes them on to Marks().
    void DrawMarksThrough(sim::TubeMarks& marks) { runMarks_ = &marks; }
    sim::TubeMarks& Marks() { return marks_; }

    // Frames run and raster resets since the experiment was made: what tests
    // and measuring programs count a run by.
    int64_t FramesRun() const { return framesRun_; }
    int64_t RasterResets() const { return rasterResets_; }

private:
    void ResetRaster();

    sim::Simulation simulation_;
    display::TubeBitmap raster_;
    display::ExcitationFlashes flashes_; // the excitations of the last frame
    display::GlowLayer glow_;            // the realistic model's glow
    display::ExcitationProfile profile_; // where the atoms were excited lately
    display::MarksAndFlashes marks_{raster_, flashes_, glow_, profile_};
    sim::TubeMarks* runMarks_ = &marks_;
    sim::SplitMixRandom random_;
    measure::LiveMeter meter_;
    measure::CurveSet curves_;
    bool clearTubeWhenStopped_ = false; // a new model or gas waits for the run to end
    int64_t framesRun_ = 0;
    int64_t rasterResets_ = 0;
};

} // namespace experiment
