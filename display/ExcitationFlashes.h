#pragma once

#include "ExcitationProfile.h"
#include "GlowLayer.h"
#include "TubeBitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace display {

// The realistic model's excitations, kept beside the raster rather than in
// it: the presentation draws those of the last frame as flashes in the gas's
// colour, so that each shows for a frame, as a simplified flash does.
class ExcitationFlashes {
public:
    struct Flash {
        int32_t col;
        int32_t row;
        int32_t level;
    };
    // More in one frame than anyone could tell apart are not kept.
    static constexpr size_t MostPerFrame = 4096;

    void Add(int32_t col, int32_t row, int32_t level)
    {
        if (frame_.size() < MostPerFrame)
            frame_.push_back({col, row, level});
    }
    // A frame has ended: its flashes are shown until the next one ends.
    void EndFrame()
    {
        shown_.swap(frame_);
        frame_.clear();
    }
    void Clear()
    {
        frame_.clear();
        shown_.clear();
    }
    const std::vector<Flash>& Shown() const { return shown_; }

private:
    std::vector<Flash> frame_;
    std::vector<Flash> shown_;
};

// What a run draws: the marks into the raster, the excitations beside it,
// as flashes, as the glow (where `glowing`, the realistic model's) and as the
// profile along the tube.
class MarksAndFlashes final : public sim::TubeMarks {
public:
    MarksAndFlashes(TubeBitmap& raster, ExcitationFlashes& flashes, GlowLayer& glow, ExcitationProfile& profile)
        : raster_(raster), flashes_(flashes), glow_(glow), profile_(profile)
    {
    }

    void SetGlowing(bool glowing) { glowing_ = glowing; }

    void SelectNotXor() override { raster_.SelectNotXor(); }
    void ToggleMark(int32_t col, int32_t row) override { raster_.ToggleMark(col, row); }
    void ToggleFlash(int32_t left, int32_t top, int32_t right, int32_t bottom) override
    {
        raster_.ToggleFlash(left, top, right, bottom);
    }
    void Excitation(int32_t col, int32_t row, int32_t level) override
    {
        flashes_.Add(col, row, level);
        profile_.Add(col);
        if (glowing_)
            glow_.Add(col, row);
    }

private:
    TubeBitmap& raster_;
    ExcitationFlashes& flashes_;
    GlowLayer& glow_;
    ExcitationProfile& profile_;
    bool glowing_ = false;
};

} // namespace display
