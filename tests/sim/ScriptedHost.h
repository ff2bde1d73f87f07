#pragma once

#include "sim/RunHost.h"
#include "sim/WallClock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Stands in for the window during a run: counts the outside operations and
// lets a test act between frames, where the window would handle its events.
// Its clock is simulated: a wait moves it on by the time asked for.
class ScriptedHost final : public sim::RunHost, public sim::WallClock {
public:
    // Called from PumpEvents with the number of the frame about to be stepped
    // (1 for the first frame of the outermost run).
    std::function<void(int64_t frame)> betweenFrames;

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
    int64_t NowNs() override { return now; }
    void WaitForEvents(int64_t ns) override
    {
        ++waits;
        now += ns;
        if (whileWaiting)
            whileWaiting();
    }
    int32_t VoltagePosition() const override { return voltage; }
    int32_t SpeedPosition() const override { return speed; }
    int32_t RetardingPosition() const override { return retarding; }
    sim::TubeSettings Tube() const override { return tube; }

    int32_t voltage = 0;
    int32_t speed = 160;
    int32_t retarding = sim::StandardRetardingPosition;
    sim::TubeSettings tube{};
    int64_t presents = 0;
    int64_t pumps = 0;
    int64_t now = 0;
    int64_t waits = 0;
    // Called in every wait between frames, where the window handles events too.
    std::function<void()> whileWaiting;
    std::vector<std::string> log;
    std::vector<sim::Extended> shown;
};
