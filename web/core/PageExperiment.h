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
    // The most frames owed after the page was busy or hidden: beyond them
    // the run goes on from now rather than racing to catch up.
    static constexpr int64_t MostOwedFrames = 250;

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
    int64_t Advance(double nowMs);
    // One frame now, whatever the clock.
    void Frame();

    // What the tube shows at `nowMs`, RGBA8, RgbaBytes long.
    std::span<const uint8_t> Pixels(double nowMs);
    std::optional<measure::Current> Reading() const { return experiment_.Reading(); }
    int64_t FramesRun() const { return experiment_.FramesRun(); }
    int64_t LiveElectrons() const;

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
