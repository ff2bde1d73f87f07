#pragma once

#include "TubeBitmap.h"

#include <array>
#include <cstdint>
#include <vector>

namespace display {

// Where the atoms were excited lately: excitations per raster column over
// the last Window seconds of simulated time, kept in Buckets slices so that
// the oldest drop out as time goes on, whatever the time step.
class ExcitationProfile {
public:
    static constexpr double Window = 2e-8; // s
    static constexpr int Buckets = 40;

    void Add(int32_t col)
    {
        if (col < 0 || col >= RasterWidth)
            return;
        ++buckets_[current_][static_cast<size_t>(col)];
        ++totals_[static_cast<size_t>(col)];
    }
    // A frame of `seconds` of simulated time has ended.
    void Advance(double seconds);
    void Clear();

    // Excitations per column, summed over the window.
    const std::array<int32_t, RasterWidth>& Columns() const { return totals_; }
    // The same, each column with its neighbours within Spread columns
    // (triangle weights): a few hundred excitations over 650 columns are
    // too few to show a zone column by column.
    static constexpr int32_t Spread = 12;
    std::array<double, RasterWidth> Smoothed() const;

    // A run of columns of the smoothed profile above a third of the largest,
    // apart from the next by columns below a tenth of it.
    struct Zone {
        int32_t first;
        int32_t last;
        double centre; // column, weighted by the excitations
    };
    std::vector<Zone> Zones() const;

private:
    std::array<std::array<int32_t, RasterWidth>, Buckets> buckets_{};
    std::array<int32_t, RasterWidth> totals_{};
    int current_ = 0;
    double filled_ = 0; // seconds in the current bucket
};

// The columns where the simple picture puts the zones: an electron gains
// the level's energy over each k * level / effective volts of the gap from
// the cathode, k = 1, 2, ...; none at no field.
std::vector<double> ZoneColumns(double levelElectronVolts, double effectiveVolts);

// A column's distance from the cathode, in centimetres, and the column at a distance.
double CentimetresOf(double column);
double ColumnAt(double centimetres);

} // namespace display
