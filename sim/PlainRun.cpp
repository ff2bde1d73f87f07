#include "PlainRun.h"

#include <cmath>

namespace sim {

namespace {

int32_t Pixel(Extended v, const PlainRunLimits& limits)
{
    return static_cast<int32_t>(std::lrint(v * static_cast<Extended>(limits.pixelsPerMetre)));
}

// v < first or v > first + count, in one compare.
bool Outside(int32_t v, int32_t first, int32_t count)
{
    return static_cast<uint32_t>(v) - static_cast<uint32_t>(first) > static_cast<uint32_t>(count);
}

} // namespace

// Kept out of line and free of calls, so that the loop holds its values in
// the FPU's registers: they keep all 64 bits there, as in memory, and the
// slow 80-bit loads and stores are left only for the electrons' own values.
[[gnu::noinline]] int32_t StepPlainRunPortable(TElectron* electrons, int32_t first, int32_t end,
                                               const PlainRunLimits& limits, MarkMove* moves, int32_t& moveCount)
{
    const Extended deltaV = limits.deltaV;
    const Extended TimeStep = limits.timeStep;
    int32_t i = first;
    int32_t n = 0;
    Extended x0 = electrons[i].X;
    for (; i < end; ++i) {
        TElectron& e = electrons[i];
        const TElectron& next = electrons[i + 1];
        if (!(x0 < limits.gapBelow))
            break;
        const Extended vx = deltaV + e.VX;
        const Extended vy = e.VY;
        if (!(vx * vx + vy * vy <= limits.excitationBelow))
            break;
        const Extended x = vx * TimeStep + x0;
        Extended y = e.Y;
        if (vy != 0)
            y = vy * TimeStep + y;
        const int32_t col = Pixel(x, limits) + limits.columnOfCathode;
        const int32_t row = Pixel(y, limits);
        const bool moved = col != e.DrawnX || row != e.DrawnY;
        if (moved && e.Flash != 0)
            break;
        if (Outside(col, limits.safeLeftColumn, limits.safeColumns) || Outside(row, limits.safeTopRow, limits.safeRows))
            break;
        const Extended nextX = next.X;
        if (next.GridPassed ? !(nextX > limits.gridAbove) : next.Flash <= 1 && !(nextX < limits.gridBelow))
            break;
        e.VX = vx;
        e.X = x;
        if (vy != 0)
            e.Y = y;
        // Written whether or not the pixel changed, and counted only if it
        // did: no branch to mispredict on the one electron in ten that moves.
        moves[n] = {e.DrawnX, e.DrawnY, col, row};
        n += moved;
        e.DrawnX = col;
        e.DrawnY = row;
        x0 = nextX;
    }
    moveCount = n;
    return i;
}

} // namespace sim
