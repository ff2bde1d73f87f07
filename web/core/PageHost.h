#pragma once

#include "sim/RunHost.h"

#include <cstdint>

namespace web {

// The settings the page gives a run; its events are its own, and it shows
// the raster when the browser draws, not when a frame ends.
class PageHost final : public sim::RunHost {
public:
    void PresentTubeRaster() override {}
    void PumpEvents() override {}
    void ShowVoltage(sim::Extended volts) override { shownVolts = static_cast<double>(volts); }
    int32_t VoltagePosition() const override { return voltagePosition; }
    int32_t SpeedPosition() const override { return speedPosition; }
    int32_t RetardingPosition() const override { return retardingPosition; }
    sim::TubeSettings Tube() const override { return tube; }

    int32_t voltagePosition = 0;
    int32_t speedPosition = 1;
    int32_t retardingPosition = sim::StandardRetardingPosition;
    sim::TubeSettings tube{};
    double shownVolts = 0;
};

} // namespace web
