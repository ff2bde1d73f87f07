#pragma once

#include "Precision.h"

#include <cstdint>

namespace sim {

// The apparatus' two voltages are set in tenths of a volt: the accelerating
// voltage 0.0 .. 30.0 V, the retarding voltage 0.0 .. 3.0 V. Slider, knob,
// command line, sweeps and meter all count in these positions.
inline constexpr int32_t HighestVoltagePosition = 300;
inline constexpr int32_t HighestRetardingPosition = 30;

// The standard retarding voltage, 1.5 V, where a tube without kept settings starts.
inline constexpr int32_t StandardRetardingPosition = 15;

// Volts of a voltage setting's position, the accelerating and the retarding
// voltage alike.
constexpr Extended VoltsOfPosition(int32_t position)
{
    return static_cast<Extended>(position) / 10.0L;
}

// Lengths of the accelerating field (cathode to grid) and of the retarding
// field (grid to collector), m. Doubles, not extended: the step works with
// the doubles nearest 0.05 and 0.01.
inline constexpr double AcceleratingLength = 0.05;
inline constexpr double RetardingLength = 0.01;

// Where the tube's parts lie, m, along it from the cathode (X) and across it
// from the raster's top edge (Y): the grid's plane, the gap behind it and the
// retarding field's start, the bounds where an electron has left on the
// cathode side or reached the collector, and the walls.
inline constexpr Extended GridPlaneX = 0.0499L;
inline constexpr Extended GapStartX = 0.05L;
inline constexpr Extended RetardingStartX = 0.05015L;
inline constexpr Extended CathodeSideX = -0.0033L;
inline constexpr Extended CollectorX = 0.05978L;
inline constexpr Extended TopWallY = -0.001L;
inline constexpr Extended BottomWallY = 0.0173L;
// The grid takes out this share in per cent of the electrons that reach its
// plane going in, and of those coming back, by putting them here, on the
// collector's side of its bound: their next step removes them.
inline constexpr int32_t TakeOutGoingIn = 60;
inline constexpr int32_t TakeOutComingBack = 70;
inline constexpr Extended TakenOutX = 0.0601L;
// The energy the simplified model's atoms take from an electron, eV.
inline constexpr double SimplifiedLevelElectronVolts = 4.9;

// Raster pixels of positions: column X * PixelsPerMetre + ColumnOfCathode.
inline constexpr Extended PixelsPerMetre = 13160.0L;
inline constexpr int32_t ColumnOfCathode = 38;

} // namespace sim
