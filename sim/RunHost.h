#pragma once

#include "Apparatus.h"
#include "Precision.h"
#include "TubeSettings.h"

#include <cstdint>

namespace sim {

// The three operations a run needs from outside the simulation, and the
// setting positions it reads. The window provides the real ones; tests and
// benchmarks plug in stand-ins.
class RunHost {
public:
    virtual ~RunHost() = default;
    // The frame's raster is shown; nothing else happens here.
    virtual void PresentTubeRaster() = 0;
    // Every pending window event is handled; never waits.
    virtual void PumpEvents() = 0;
    // The voltage readout shows the given voltage.
    virtual void ShowVoltage(Extended volts) = 0;
    // Position of the accelerating-voltage slider, 0 .. HighestVoltagePosition.
    virtual int32_t VoltagePosition() const = 0;
    // Position of the speed slider, 1 .. 400.
    virtual int32_t SpeedPosition() const = 0;
    // Position of the retarding voltage, 0 .. HighestRetardingPosition. A
    // host with no such setting keeps the tube at the standard 1.5 V.
    virtual int32_t RetardingPosition() const { return StandardRetardingPosition; }
    // The model, and in the realistic one the gas, oven and contact
    // potential. A host with no such settings keeps the simplified model.
    virtual TubeSettings Tube() const { return {}; }
};

} // namespace sim
