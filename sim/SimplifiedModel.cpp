#include "SimplifiedModel.h"

namespace sim {

namespace {

constexpr Extended EmissionFraction = ExtendedConstant(0.6L, 0x3ffe, 0x999999999999999au);

} // namespace

SimplifiedModel::SimplifiedModel()
{
    ClearElectrons(table);
}

int32_t SimplifiedModel::Frame(const FrameSettings& frame, TubeMarks& marks, RandomSource& random)
{
    const int32_t stepped = StepFrame(table, work, departures, VoltsOfPosition(frame.voltagePosition),
                                      VoltsOfPosition(frame.retardingPosition), frame.timeStep, marks, random);
    ++frameCounter;
    // The extended 0.6 lies a hair above 0.6, so where 0.6 * spawnPeriod is
    // a whole number n the test may first pass at n + 1.
    if (frameCounter >= EmissionFraction * frame.spawnPeriod && stepped < EmissionCap) {
        const ElectronState s = NewElectronState(random);
        frameCounter = 0;
        AddElectron(table, s.X, s.Y, s.VX, s.VY, 1, 1);
    }
    return stepped;
}

} // namespace sim
