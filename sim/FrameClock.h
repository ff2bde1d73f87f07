#pragma once

#include <cstdint>

namespace sim {

// Paces a run's frames at a nominal rate of wall time. Frames that fall due
// while the run waits are run back to back at the next tick; when the machine
// is behind, frames follow each other as fast as they can, and no more than
// MaxBacklogNs worth of them is owed afterwards.
struct FrameClock {
    static constexpr int64_t NominalPeriodNs = 200'000; // 5,000 frames per second
    static constexpr int64_t MaxBacklogNs = 5'000'000;

    // 0 turns the clock off: every frame is due at once.
    int64_t periodNs = NominalPeriodNs;
    bool started = false;
    int64_t nextDueNs = 0;

    // Before a frame at time now: 0 when the frame is due, and it is then
    // booked; otherwise how long to wait for it.
    int64_t Claim(int64_t nowNs);

    // A new run starts its frames from the moment of its first one.
    void Restart() { started = false; }
};

} // namespace sim
