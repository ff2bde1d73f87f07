#pragma once

#include "display/ExcitationProfile.h"
#include "gases/GasTable.h"
#include "sim/TubeSettings.h"

#include <cstdint>
#include <span>
#include <vector>

namespace web {

// The excitation profile below the tube as the page shows it, column for
// column under the raster: RGBA8, RasterWidth x ProfileRows.
inline constexpr int32_t ProfileRows = 44;
inline constexpr size_t ProfileBytes = size_t(display::RasterWidth) * ProfileRows * 4;

// Where the simple picture puts the zones at `volts` in this tube, and the
// colour its atoms glow in, as the desktop's strip marks them.
struct ProfileMarks {
    std::vector<double> columns;
    gases::Rgb colour;
};
ProfileMarks MarksOf(const sim::TubeSettings& tube, double volts);

// The smoothed excitations per column as bars of the glow's colour, scaled
// to the largest, on a dark ground; the zone columns as dashed lines.
void DrawProfile(std::span<uint8_t> rgba, const display::ExcitationProfile& profile, const ProfileMarks& marks);

} // namespace web
