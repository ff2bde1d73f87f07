/*
 * Forwards mark calls to the form's raster while logging the toggles, then replays the log on a
 * fresh bitmap to check the picture. Resets are not announced but noticed by comparing a counter,
 * so each drawing call and the check itself call FollowResets first; otherwise toggles from before
 * a reset would be replayed too.
 */
#include "MarkJournal.h"

#include "Unit1.h"
#include "display/TubeBitmap.h"

#include <cstring>
#include <sstream>

// Reads the counter through form_, which must stay declared before resetsSeen_ because members are
// initialised in that order.
MarkJournal::MarkJournal(TForm1& form) : form_(form), resetsSeen_(form_.RasterResets()) {}

void MarkJournal::FollowResets()
{
    if (form_.RasterResets() != resetsSeen_) {
        resetsSeen_ = form_.RasterResets();
        toggles_.clear();
    }
}

void MarkJournal::SelectNotXor()
{
    FollowResets();
    form_.Raster().SelectNotXor();
}

void MarkJournal::ToggleMark(int32_t col, int32_t row)
{
    FollowResets();
    toggles_.push_back({false, col, row, col + 2, row + 2});
    form_.Raster().ToggleMark(col, row);
}

void MarkJournal::ToggleFlash(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    FollowResets();
    toggles_.push_back({true, left, top, right, bottom});
    form_.Raster().ToggleFlash(left, top, right, bottom);
}

testing::AssertionResult MarkJournal::MatchesRaster(std::span<const uint32_t> tubePicture)
{
    FollowResets();
    display::TubeBitmap rebuilt(tubePicture);
    // The journal doesn't log this call, so the replay makes it once before the first toggle.
    rebuilt.SelectNotXor();
    for (const Toggle& t : toggles_) {
        if (t.flash)
            rebuilt.ToggleFlash(t.left, t.top, t.right, t.bottom);
        else
            rebuilt.ToggleMark(t.left, t.top);
    }
    const uint32_t* shown = form_.Raster().Pixels();
    const size_t pixels = size_t(display::RasterWidth) * display::RasterHeight;
    if (std::memcmp(shown, rebuilt.Pixels(), pixels * sizeof(uint32_t)) == 0)
        return testing::AssertionSuccess();
    // Needs no bound, since the compare above has found a difference.
    size_t at = 0;
    while (shown[at] == rebuilt.Pixels()[at])
        ++at;
    // Unpacks red from the third byte down to blue in the lowest: 0xFF8000 prints as (255, 128,
    // 0).
    const auto rgb = [](uint32_t pixel) {
        std::ostringstream text;
        text << '(' << (pixel >> 16 & 0xFF) << ", " << (pixel >> 8 & 0xFF) << ", " << (pixel & 0xFF) << ')';
        return text.str();
    };
    return testing::AssertionFailure() << "raster pixel (" << at % display::RasterWidth << ", "
                                       << at / display::RasterWidth << ") is " << rgb(shown[at]) << ", rebuilt "
                                       << rgb(rebuilt.Pixels()[at]) << ", from " << toggles_.size()
                                       << " toggles since reset " << resetsSeen_;
}
