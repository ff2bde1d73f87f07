#pragma once

#include "ElectronTable.h"
#include "Precision.h"

#include <cstddef>
#include <cstdint>

namespace sim {

// A mark move of an electron without a flash, left for the caller to draw:
// its old pixel's mark goes, its new pixel's comes.
struct MarkMove {
    int32_t fromCol, fromRow, toCol, toRow;
};

// The three regions of the tube, as the frame step tells them apart.
enum Region : int32_t { Accelerating, Gap, Retarding };

// What a plain run needs of the frame and the tube: each region's change of
// speed in one frame, the time step, and the limits within which a step is
// plain. The compares take the doubles on the safe side of the exact
// thresholds; a value between them is left to the whole step. The x87 kernel
// reads these by their offsets, checked below.
struct PlainRunLimits {
    Extended deltaV[3]; // by region
    Extended timeStep;
    double gapBelow;        // x0 below this: in the accelerating field
    double gapAbove;        // x0 at or above this and below retardingBelow:
    double retardingBelow;  // in the gap
    double retardingAbove;  // x0 at or above this: in the retarding field
    double excitationBelow; // speed squared at or below this: no excitation
    double gridBelow;       // the grid plane's neighbouring doubles
    double gridAbove;
    double pixelsPerMetre;
    int32_t columnOfCathode;
    int32_t safeLeftColumn;
    int32_t safeColumns; // safe right column - safe left column
    int32_t safeTopRow;
    int32_t safeRows; // safe bottom row - safe top row
};

// What a plain run leaves besides the electrons: the mark moves counted, the
// region of the last electron stepped, and that of the last one stepped
// outside the gap (Gap if none was), which the frame's field length follows.
struct PlainRunResult {
    int32_t moveCount;
    int32_t lastRegion;
    int32_t fieldRegion;
};

// The plain step: an electron surely within one region, in either field or
// the gap, that is not excited and stays well inside the tube, with a next
// slot that the grid rule leaves alone, and with no flash to draw should it
// change its pixel. A plain run steps slots first .. end - 1 while each one's step is plain, with the whole
// step's operations in its order, and returns the first slot not stepped;
// that slot is untouched. The mark moves go to moves (room for end - first),
// in order; the rest goes to result. FrameStep.cpp has it in portable C++.
//
// The plain run as a small x87 kernel written by hand (PlainRunX87.S), where
// it is built: x86-64 Linux. It keeps the values in the FPU's registers
// throughout and tests for zero and moves marks in integer registers; every
// rounding is the same operation on the same values as in the portable loop.
#if defined(KOLVANE_X87_KERNEL)
inline constexpr bool HasPlainRunKernel = true;
extern "C" int32_t kolvane_step_plain_run_x87(TElectron* electrons, int32_t first, int32_t end,
                                              const PlainRunLimits* limits, MarkMove* moves, PlainRunResult* result);
#else
inline constexpr bool HasPlainRunKernel = false;
#endif

// The kernel's view of the structures.
#if defined(KOLVANE_X87_KERNEL)
static_assert(sizeof(TElectron) == 80 && offsetof(TElectron, X) == 0 && offsetof(TElectron, Y) == 16 &&
              offsetof(TElectron, VX) == 32 && offsetof(TElectron, VY) == 48 && offsetof(TElectron, DrawnX) == 64 &&
              offsetof(TElectron, DrawnY) == 68 && offsetof(TElectron, Flash) == 72 &&
              offsetof(TElectron, GridPassed) == 73);
static_assert(sizeof(MarkMove) == 16);
static_assert(offsetof(PlainRunLimits, deltaV) == 0 && sizeof(Extended) == 16 &&
              offsetof(PlainRunLimits, timeStep) == 48 && offsetof(PlainRunLimits, gapBelow) == 64 &&
              offsetof(PlainRunLimits, gapAbove) == 72 && offsetof(PlainRunLimits, retardingBelow) == 80 &&
              offsetof(PlainRunLimits, retardingAbove) == 88 && offsetof(PlainRunLimits, excitationBelow) == 96 &&
              offsetof(PlainRunLimits, gridBelow) == 104 && offsetof(PlainRunLimits, gridAbove) == 112 &&
              offsetof(PlainRunLimits, pixelsPerMetre) == 120 && offsetof(PlainRunLimits, columnOfCathode) == 128 &&
              offsetof(PlainRunLimits, safeLeftColumn) == 132 && offsetof(PlainRunLimits, safeColumns) == 136 &&
              offsetof(PlainRunLimits, safeTopRow) == 140 && offsetof(PlainRunLimits, safeRows) == 144);
#endif
static_assert(sizeof(PlainRunResult) == 12 && offsetof(PlainRunResult, lastRegion) == 4 &&
              offsetof(PlainRunResult, fieldRegion) == 8 && Gap == 1 && Retarding == 2);

} // namespace sim
