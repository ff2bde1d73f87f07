/*
 * Runs the experiment's frames in step with the page's clock and composes the tube as RGBA bytes.
 * Start sets the time from which frames are counted, Advance runs those that have fallen due, and
 * Pixels draws the state they left.
 */
#include "PageExperiment.h"

#include "sim/FrameClock.h"
#include "sim/SimulationRun.h"

#include <chrono>
#include <cmath>

namespace web {

namespace {

std::vector<uint32_t> TubePicture(std::span<const uint8_t> rgba)
{
    std::vector<uint32_t> words(size_t(display::RasterWidth) * display::RasterHeight, 0xFFFFFFFFu);
    if (rgba.size() != display::RgbaBytes)
        return words;
    // The alpha byte is dropped for full opacity: bytes 16, 32, 48 become 0xFF102030.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = 0xFF000000u | uint32_t(rgba[4 * i]) << 16 | uint32_t(rgba[4 * i + 1]) << 8 | rgba[4 * i + 2];
    return words;
}

int64_t Nanoseconds(double ms)
{
    return std::llround(ms * 1e6);
}

} // namespace

PageExperiment::PageExperiment(std::span<const uint8_t> tubeRgba)
    : experiment_(TubePicture(tubeRgba)), pixels_(display::RgbaBytes)
{
}

void PageExperiment::SetSpeed(int32_t position)
{
    host_.speedPosition = position;
    experiment_.SetSpeed(position);
}

void PageExperiment::SetTube(const sim::TubeSettings& tube)
{
    const sim::TubeSettings before = host_.tube;
    host_.tube = tube;
    // A new model or gas ends the run and empties the tube at once: the page
    // shows the run's end with its next drawing.
    const bool newTube = tube.model != before.model || tube.gas != before.gas;
    // A new tube can only end a run, never start one.
    running_ = running_ && !newTube;
    experiment_.TubeChanged(newTube);
}

void PageExperiment::Start(double nowMs)
{
    experiment_.Start(host_);
    running_ = true;
    startNs_ = Nanoseconds(nowMs);
    framesDue_ = 0;
}

void PageExperiment::Stop()
{
    experiment_.Stop();
    running_ = false;
}

int64_t PageExperiment::Advance(double nowMs, double budgetMs)
{
    if (!running_)
        return 0;
    // Counted from the start, not from the last call, so rounding does not add up over many
    // refreshes.
    const int64_t due = (Nanoseconds(nowMs) - startNs_) / sim::FrameClock::NominalPeriodNs;
    const auto until = std::chrono::steady_clock::now() + std::chrono::nanoseconds(Nanoseconds(budgetMs));
    int64_t run = 0;
    for (; framesDue_ < due; ++framesDue_, ++run) {
        // The clock is read every few frames: a frame takes microseconds.
        if (run % 8 == 0 && run > 0 && std::chrono::steady_clock::now() >= until) {
            // The backlog counts as done: with 20 frames due and the budget gone at the first
            // check, 8 are run and 12 dropped.
            framesDue_ = due;
            break;
        }
        Frame();
    }
    return run;
}

void PageExperiment::Frame()
{
    experiment_.Frame(host_);
}

// The span points into pixels_, which the next call overwrites.
std::span<const uint8_t> PageExperiment::Pixels(double nowMs)
{
    const std::optional<gases::Gas> gas = experiment_.GlowingGas();
    if (!gas) {
        display::ComposeTube(pixels_, experiment_.Raster(), {});
        return pixels_;
    }
    display::GlowLayer& glow = experiment_.Glow();
    // The glow is aged to the drawing time before the overlay is drawn from it.
    glow.AgeTo(Nanoseconds(nowMs));
    overlay_.Draw(glow, experiment_.Flashes().Shown(), gases::RowOf(*gas).glow);
    display::ComposeTube(pixels_, experiment_.Raster(), overlay_.Pixels());
    return pixels_;
}

int64_t PageExperiment::LiveElectrons() const
{
    return sim::LiveElectrons(experiment_.Simulation());
}

} // namespace web
