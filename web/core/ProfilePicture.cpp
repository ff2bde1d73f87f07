/*
 * Turns a smoothed excitation profile into an RGBA picture of bars with dashed marks over them.
 * MarksOf works out the mark columns and the bar colour from the tube and voltage; DrawProfile
 * paints the bars first, then the marks, so that a mark stays visible on a bar.
 */
#include "ProfilePicture.h"

#include "sim/Apparatus.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace {

constexpr gases::Rgb Ground{24, 24, 32};
constexpr gases::Rgb Mark{250, 230, 90};
constexpr int32_t DashRows = 3; // dash and gap alike

void Put(std::span<uint8_t> rgba, int32_t col, int32_t row, gases::Rgb colour)
{
    // Rows run from the top, four bytes a pixel: column 2 of row 1 starts at (RasterWidth + 2) *
    // 4.
    const size_t at = (size_t(row) * display::RasterWidth + size_t(col)) * 4;
    rgba[at] = colour.red;
    rgba[at + 1] = colour.green;
    rgba[at + 2] = colour.blue;
    rgba[at + 3] = 255;
}

} // namespace

ProfileMarks MarksOf(const sim::TubeSettings& tube, double volts)
{
    if (tube.model == sim::Model::Simplified)
        return {display::ZoneColumns(sim::SimplifiedLevelElectronVolts, volts), gases::RowOf(gases::Gas::Mercury).glow};
    const double contact = static_cast<double>(sim::VoltsOfPosition(tube.contactTenths));
    const gases::GasRow& row = gases::RowOf(tube.gas);
    return {display::ZoneColumns(row.MainLevel().electronVolts, volts - contact), row.glow};
}

void DrawProfile(std::span<uint8_t> rgba, const display::ExcitationProfile& profile, const ProfileMarks& marks)
{
    if (rgba.size() != ProfileBytes)
        return;
    const std::array<double, display::RasterWidth> columns = profile.Smoothed();
    const double largest = *std::max_element(columns.begin(), columns.end());
    for (int32_t col = 0; col < display::RasterWidth; ++col) {
        // A profile with no excitations gives no bars instead of a division by zero. Half the
        // largest gives 22 of 44 rows, so rows 22 to 43 are painted.
        const double share = largest > 0 ? columns[size_t(col)] / largest : 0;
        const auto high = static_cast<int32_t>(std::lround(share * ProfileRows));
        for (int32_t row = 0; row < ProfileRows; ++row)
            Put(rgba, col, row, row >= ProfileRows - high ? marks.colour : Ground);
    }
    for (const double column : marks.columns) {
        // The middle of the raster's 2 x 2 mark.
        const auto col = static_cast<int32_t>(std::floor(column + 1));
        if (col < 0 || col >= display::RasterWidth)
            continue;
        // Rows 0 to 2 are painted, 3 to 5 left as they are, 6 to 8 painted again.
        for (int32_t row = 0; row < ProfileRows; ++row)
            if (row / DashRows % 2 == 0)
                Put(rgba, col, row, Mark);
    }
}

} // namespace web
