#pragma once

#include "sim/RunHost.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Stands in for the window during a run: counts the outside operations and
// lets a test act between frames, where the window would handle its events.
class ScriptedHost final : public sim::RunHost {
public:
    // Called from PumpEvents with the number of the frame about to be stepped
    // (1 for the first frame of the outermost run).
    std::function<void(int64_t frame)> betweenFrames;

    void ResetTubeRaster() override { log.push_back("reset"); ++resets; }
    void PresentTubeRaster() override { ++presents; }
    void PumpEvents() override
    {
        ++pumps;
        if (betweenFrames)
            betweenFrames(pumps);
    }
    void ShowVoltage(sim::Extended volts) override
    {
        log.push_back("voltage");
        shown.push_back(volts);
    }
    int32_t VoltagePosition() const override { return voltage; }
    int32_t SpeedPosition() const override { return speed; }

    int32_t voltage = 0;
    int32_t speed = 160;
    int64_t resets = 0;
    int64_t presents = 0;
    int64_t pumps = 0;
    std::vector<std::string> log;
    std::vector<sim::Extended> shown;
};
