#pragma once

#include <cstdint>

namespace sim {

// What a paced run needs from outside: the time, and a wait between frames
// in which the window goes on handling its events while the processor sleeps.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Nanoseconds on a steady clock.
    virtual int64_t NowNs() = 0;
    // Handles window events for about `ns` at most; may return sooner, after
    // any event. Handlers may set StopRequested or start a run, as in
    // PumpEvents.
    virtual void WaitForEvents(int64_t ns) = 0;
};

} // namespace sim
