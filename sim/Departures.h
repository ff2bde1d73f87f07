#pragma once

#include <cstdint>

namespace sim {

// How the electrons removed so far left the tube, counted by the frame step.
// The counts only grow; a reader takes differences between two moments.
struct Departures {
    int64_t collector = 0; // reached the collector by their own motion
    int64_t grid = 0;      // taken out by the grid rule
    int64_t cathode = 0;   // left on the cathode side
    int64_t wall = 0;      // through the top or bottom wall
};

} // namespace sim
