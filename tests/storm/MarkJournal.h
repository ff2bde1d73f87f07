#pragma once

#include "FormProbe.h"

#include "sim/TubeMarks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

// Stands between the runs and the window's raster: passes every mark
// operation on to the raster and keeps the toggles drawn since the raster was
// last reset, so that the raster can be rebuilt on its own and compared.
class MarkJournal final : public sim::TubeMarks {
public:
    explicit MarkJournal(TForm1& form);

    void SelectNotXor() override;
    void ToggleMark(int32_t col, int32_t row) override;
    void ToggleFlash(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

    // Whether the window's raster is `tubePicture` with the toggles since the
    // last reset drawn again on a fresh raster.
    testing::AssertionResult MatchesRaster(std::span<const uint32_t> tubePicture);

private:
    struct Toggle {
        bool flash;
        int32_t left;
        int32_t top;
        int32_t right;
        int32_t bottom;
    };

    // A reset of the raster since we last looked wipes what the journal holds.
    void FollowResets();

    FormProbe form_;
    int64_t resetsSeen_;
    std::vector<Toggle> toggles_;
};
