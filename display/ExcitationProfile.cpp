/*
 * Keeps a sliding count of excitations per raster column and finds the zones where they cluster.
 * Advance turns a ring of time slices and takes expired counts out of the running totals. Smoothed
 * spreads those totals over neighbouring columns, and Zones searches the result. The free
 * functions convert between columns and distances from the cathode and predict where zones should
 * lie.
 */
#include "ExcitationProfile.h"

#include "sim/Apparatus.h"

#include <algorithm>
#include <cstdlib>

namespace display {

namespace {

constexpr double BucketSeconds = ExcitationProfile::Window / ExcitationProfile::Buckets;
constexpr auto Pixels = static_cast<double>(sim::PixelsPerMetre);
constexpr auto Grid = static_cast<double>(sim::GridPlaneX);

} // namespace

void ExcitationProfile::Advance(double seconds)
{
    // Slices last 5e-10 s, so a frame of 1.2e-9 s passes two and carries 2e-10 s over.
    filled_ += seconds;
    // A long frame passes several slices at once; no more than all of them.
    for (int passed = 0; filled_ >= BucketSeconds && passed < Buckets; ++passed) {
        filled_ -= BucketSeconds;
        current_ = (current_ + 1) % Buckets;
        // The slot after the newest holds the oldest slice. Its counts leave totals_ before it is
        // zeroed, which keeps totals_ the sum of all buckets.
        auto& oldest = buckets_[static_cast<size_t>(current_)];
        for (size_t col = 0; col < totals_.size(); ++col)
            totals_[col] -= oldest[col];
        oldest.fill(0);
    }
    // The whole ring is empty by now, so leftover time has nothing more to expire.
    if (filled_ >= BucketSeconds)
        filled_ = 0;
}

void ExcitationProfile::Clear()
{
    for (auto& bucket : buckets_)
        bucket.fill(0);
    totals_.fill(0);
    filled_ = 0;
}

std::array<double, RasterWidth> ExcitationProfile::Smoothed() const
{
    std::array<double, RasterWidth> smoothed{};
    for (int32_t col = 0; col < RasterWidth; ++col) {
        const int32_t count = totals_[static_cast<size_t>(col)];
        if (count == 0)
            continue;
        // Weights fall from 12/12 at the column itself to 1/12 at 11 columns away. They add up to
        // 12, not 1, which the relative thresholds in Zones cancel out.
        const int32_t from = std::max(0, col - Spread + 1);
        const int32_t to = std::min(RasterWidth - 1, col + Spread - 1);
        for (int32_t near = from; near <= to; ++near)
            smoothed[static_cast<size_t>(near)] += count * static_cast<double>(Spread - std::abs(near - col)) / Spread;
    }
    return smoothed;
}

std::vector<ExcitationProfile::Zone> ExcitationProfile::Zones() const
{
    const std::array<double, RasterWidth> smoothed = Smoothed();
    const double largest = *std::max_element(smoothed.begin(), smoothed.end());
    std::vector<Zone> zones;
    if (largest == 0)
        return zones;
    // Two thresholds keep ripples from splitting a zone: with a peak of 90, one opens above 30 and
    // survives a dip to 15, ending only below 9.
    const double high = largest / 3.0;
    const double low = largest / 10.0;
    // A zone's centre is weighed over all of it, both flanks down to a tenth.
    const auto centreOf = [&](int32_t from, int32_t to) {
        double weighted = 0;
        double weights = 0;
        for (int32_t col = from; col < to; ++col) {
            weighted += smoothed[static_cast<size_t>(col)] * col;
            weights += smoothed[static_cast<size_t>(col)];
        }
        return weighted / weights;
    };
    bool inside = false;
    int32_t rise = 0; // where the run of columns above a tenth began
    int32_t zoneRise = 0;
    // The extra step past the last column counts as zero, closing a zone that reaches the right
    // edge so that its centre is set.
    for (int32_t col = 0; col <= RasterWidth; ++col) {
        const double count = col < RasterWidth ? smoothed[static_cast<size_t>(col)] : 0;
        if (count < low) {
            if (inside)
                zones.back().centre = centreOf(zoneRise, col);
            inside = false;
            rise = col + 1;
            continue;
        }
        if (!inside && count > high) {
            inside = true;
            zoneRise = rise;
            zones.push_back({col, col, 0});
        }
        if (inside && count > high)
            zones.back().last = col;
    }
    return zones;
}

std::vector<double> ZoneColumns(double levelElectronVolts, double effectiveVolts)
{
    std::vector<double> columns;
    if (effectiveVolts <= 0)
        return columns;
    // The level must be positive for the loop to end. 4.9 eV at 15 V gives three columns, as 14.7
    // is still below 15.
    for (int k = 1; k * levelElectronVolts < effectiveVolts; ++k)
        columns.push_back(k * levelElectronVolts / effectiveVolts * Grid * Pixels + sim::ColumnOfCathode);
    return columns;
}

double CentimetresOf(double column)
{
    return (column - sim::ColumnOfCathode) / Pixels * 100;
}

double ColumnAt(double centimetres)
{
    return centimetres / 100 * Pixels + sim::ColumnOfCathode;
}

} // namespace display
