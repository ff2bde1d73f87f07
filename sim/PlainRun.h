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

// What a plain run needs of the frame and the tube: the accelerating field's
// change of speed in one frame, the time step, and the limits within which a
// step is plain. The compares take the doubles on the safe side of the exact
// thresholds; a value between them is left to the whole step. The x87 kernel
// reads these by their offsets, checked below.
struct PlainRunLimits {
    Extended deltaV;
    Extended timeStep;
    double gapBelow;        // x0 below this: in the accelerating field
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

// The plain step: an electron in the accelerating field that is not excited
// and stays well inside the tube, with a next slot that the grid rule leaves
// alone, and with no flash to draw should it change its pixel. A plain run
// steps slots first .. end - 1 while each one's step is plain, with the whole
// step's operations in its order, and returns the first slot not stepped;
// that slot is untouched. The mark moves go to moves (room for end - first),
// in order, counted in moveCount. FrameStep.cpp has it in portable C++.
//
// The plain run as a small x87 kernel written by hand (PlainRunX87.S), where
// it is built: x86-64 Linux. It keeps the values in the FPU's registers
// throughout and tests for zero and moves marks in integer registers; every
// rounding is the same operation on the same values as in the portable loop.
#if defined(KOLVANE_X87_KERNEL)
inline constexpr bool HasPlainRunKernel = true;
extern "C" int32_t kolvane_step_plain_run_x87(TElectron* electrons, int32_t first, int32_t end,
                                              const PlainRunLimits* limits, MarkMove* moves, int32_t* moveCount);
#else
inline constexpr bool HasPlainRunKernel = false;
#endif

// The kernel's view of the two structures.
static_assert(sizeof(TElectron) == 80 && offsetof(TElectron, X) == 0 && offsetof(TElectron, Y) == 16 &&
              offsetof(TElectron, VX) == 32 && offsetof(TElectron, VY) == 48 && offsetof(TElectron, DrawnX) == 64 &&
              offsetof(TElectron, DrawnY) == 68 && offsetof(TElectron, Flash) == 72 &&
              offsetof(TElectron, GridPassed) == 73);
static_assert(sizeof(MarkMove) == 16);
static_assert(offsetof(PlainRunLimits, deltaV) == 0 && offsetof(PlainRunLimits, timeStep) == 16 &&
              offsetof(PlainRunLimits, gapBelow) == 32 && offsetof(PlainRunLimits, excitationBelow) == 40 &&
              offsetof(PlainRunLimits, gridBelow) == 48 && offsetof(PlainRunLimits, gridAbove) == 56 &&
              offsetof(PlainRunLimits, pixelsPerMetre) == 64 && offsetof(PlainRunLimits, columnOfCathode) == 72 &&
              offsetof(PlainRunLimits, safeLeftColumn) == 76 && offsetof(PlainRunLimits, safeColumns) == 80 &&
              offsetof(PlainRunLimits, safeTopRow) == 84 && offsetof(PlainRunLimits, safeRows) == 88);

} // namespace sim
