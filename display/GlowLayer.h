#pragma once

#include "TubeBitmap.h"

#include <cstdint>
#include <vector>

namespace display {

// The glow of the gas where its atoms keep being excited: each excitation
// adds to the cell of raster pixels it lies in, and the whole layer halves
// every HalfLifeNs of wall time, aged only when it is about to be shown, so
// that it costs nothing while nothing is shown.
class GlowLayer {
public:
    static constexpr int32_t Cell = 6; // raster pixels per side
    static constexpr int32_t Columns = (RasterWidth + Cell - 1) / Cell;
    static constexpr int32_t Rows = (RasterHeight + Cell - 1) / Cell;
    static constexpr int64_t HalfLifeNs = 100'000'000;

    GlowLayer() : cells_(size_t(Columns) * Rows, 0.0f) {}

    void Add(int32_t col, int32_t row)
    {
        if (col < 0 || row < 0 || col >= RasterWidth || row >= RasterHeight)
            return;
        // A few hundred excitations a second of wall time fall on a zone's
        // thousand cells: each lights its neighbours a little too.
        const int32_t x = col / Cell;
        const int32_t y = row / Cell;
        cells_[size_t(y) * Columns + size_t(x)] += 1;
        if (x > 0)
            cells_[size_t(y) * Columns + size_t(x - 1)] += 0.5f;
        if (x + 1 < Columns)
            cells_[size_t(y) * Columns + size_t(x + 1)] += 0.5f;
        if (y > 0)
            cells_[size_t(y - 1) * Columns + size_t(x)] += 0.5f;
        if (y + 1 < Rows)
            cells_[size_t(y + 1) * Columns + size_t(x)] += 0.5f;
        lit_ = true;
    }
    // The glow as it is at `nowNs` of wall time.
    void AgeTo(int64_t nowNs);
    void Clear();

    // Whether any cell glows at all.
    bool Lit() const { return lit_; }
    // The cells, row by row, and the brightest of them when last aged.
    const std::vector<float>& Cells() const { return cells_; }
    float Brightest() const { return brightest_; }

private:
    std::vector<float> cells_;
    int64_t agedNs_ = -1;
    float brightest_ = 0;
    bool lit_ = false;
};

} // namespace display
