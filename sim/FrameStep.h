#pragma once

#include "Apparatus.h"
#include "Departures.h"
#include "Electron.h"
#include "ElectronTable.h"
#include "Precision.h"
#include "Random.h"
#include "TubeMarks.h"

#include <cstdint>

namespace sim {

// Working values of the frame step, left as the last stepped electron set
// them. FieldLength alone is a double: its two values are the doubles nearest
// 0.05 and 0.01, not the extended ones. FieldLength carries over from one
// electron to the next, so the step needs it; Voltage, Force and Acceleration
// are only read by the tests, which check through them the field each region
// of the tube applies.
struct FrameWork {
    Extended Voltage = 0;
    double FieldLength = AcceleratingLength;
    Extended Force = 0;
    Extended Acceleration = 0;
};

// Advances the live electrons by one frame of TimeStep seconds in the
// accelerating voltage U and the retarding voltage UR (both in volts; the
// retarding field behind the grid pushes the electrons back), moving their
// marks and removing those that leave the tube, each counted in departures by
// the way it left. Returns the number of electrons stepped (Iterations).
int32_t StepFrame(ElectronTable& table, FrameWork& work, Departures& departures, Extended U, Extended UR,
                  Extended TimeStep, TubeMarks& marks, RandomSource& random);

// The same frame with every electron through the whole step, none through
// the plain one: the reference StepFrame is checked against, bit for bit.
int32_t StepFrameReference(ElectronTable& table, FrameWork& work, Departures& departures, Extended U, Extended UR,
                           Extended TimeStep, TubeMarks& marks, RandomSource& random);

// The frame with the plain steps in portable C++, where StepFrame runs them
// in the x87 kernel: checked against the reference like StepFrame.
int32_t StepFramePortable(ElectronTable& table, FrameWork& work, Departures& departures, Extended U, Extended UR,
                          Extended TimeStep, TubeMarks& marks, RandomSource& random);

// Raster pixel of a position: column Round(X * 13160) + 38, row Round(Y * 13160),
// halves to even.
int32_t PixelColumn(Extended X);
int32_t PixelRow(Extended Y);

} // namespace sim
