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
    return static_cast<Extended>(position) / Extended(10);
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
inline constexpr Extended GridPlaneX = ExtendedConstant(0.0499L, 0x3ffa, 0xcc63f141205bc01au);
inline constexpr Extended GapStartX = ExtendedConstant(0.05L, 0x3ffa, 0xcccccccccccccccdu);
inline constexpr Extended RetardingStartX = ExtendedConstant(0.05015L, 0x3ffa, 0xcd6a161e4f765fd9u);
inline constexpr Extended CathodeSideX = ExtendedConstant(-0.0033L, 0xbff6, 0xd844d013a92a3055u);
inline constexpr Extended CollectorX = ExtendedConstant(0.05978L, 0x3ffa, 0xf4dbdf8f4730403au);
inline constexpr Extended TopWallY = ExtendedConstant(-0.001L, 0xbff5, 0x83126e978d4fdf3bu);
inline constexpr Extended BottomWallY = ExtendedConstant(0.0173L, 0x3ff9, 0x8db8bac710cb295fu);
// The grid takes out this share in per cent of the electrons that reach its
// plane going in, and of those coming back, by putting them here, on the
// collector's side of its bound: their next step removes them.
inline constexpr int32_t TakeOutGoingIn = 60;
inline constexpr int32_t TakeOutComingBack = 70;
inline constexpr Extended TakenOutX = ExtendedConstant(0.0601L, 0x3ffa, 0xf62b6ae7d566cf42u);
// The energy the simplified model's atoms take from an electron, eV.
inline constexpr double SimplifiedLevelElectronVolts = 4.9;

// Raster pixels of positions: column X * PixelsPerMetre + ColumnOfCathode.
inline constexpr Extended PixelsPerMetre = 13160.0L;
inline constexpr int32_t ColumnOfCathode = 38;

} // namespace sim
