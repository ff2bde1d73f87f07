#pragma once

#include "PageHost.h"
#include "display/TubeLayers.h"
#include "experiment/Experiment.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace web {

// The experiment as a page drives it: the page's clock paces the frames at
// the desktop's rate, the browser's drawing asks for the tube as RGBA.
class PageExperiment {
public:
    // tubeRgba: the tube picture as RGBA8, RasterWidth x RasterHeight; a
    // picture of another size leaves the tube white.
    explicit PageExperiment(std::span<const uint8_t> tubeRgba);

    void Seed(uint64_t seed) { experiment_.Seed(seed); }
    PageHost& Host() { return host_; }
    // The speed setting, 1 .. 400, acts from the next frame.
    void SetSpeed(int32_t position);
    // See experiment::Experiment::TubeChanged.
    void SetTube(const sim::TubeSettings& tube);

    // Start at the page's time `nowMs`; the frames follow as Advance finds them due.
    void Start(double nowMs);
    void Stop();
    bool Running() const { return running_; }
    void ClearTube() { experiment_.ClearTube(); }
    // The frames due by `nowMs` at the desktop's rate, run now; how many.
    // The page gives each refresh `budgetMs` of wall time for them, so that
    // it stays smooth and its input answered: frames still due then, after
    // the page was busy or hidden or where the machine cannot keep the pace,
    // are given up, as the desktop gives up a backlog.
    int64_t Advance(double nowMs, double budgetMs);
    // One frame now, whatever the clock.
    void Frame();

    // What the tube shows at `nowMs`, RGBA8, RgbaBytes long.
    std::span<const uint8_t> Pixels(double nowMs);
    std::optional<measure::Current> Reading() const { return experiment_.Reading(); }
    int64_t FramesRun() const { return experiment_.FramesRun(); }
    int64_t LiveElectrons() const;
    // The experiment itself, for measuring programs that load it as a user's run would.
    experiment::Experiment& Core() { return experiment_; }

private:
    PageHost host_;
    experiment::Experiment experiment_;
    display::TubeOverlay overlay_;
    std::vector<uint8_t> pixels_;
    bool running_ = false;
    int64_t startNs_ = 0;   // the page's time the frames are counted from
    int64_t framesDue_ = 0; // since then
};

} // namespace web
