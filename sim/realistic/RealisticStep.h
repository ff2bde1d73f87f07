#pragma once

#include "CollisionTable.h"
#include "Xoshiro.h"
#include "sim/Departures.h"
#include "sim/TubeMarks.h"

#include <cstdint>
#include <vector>

namespace sim {

// An electron of the realistic model, in doubles: position (m) and velocity
// (m/s) as in the simplified model, the mark's pixel, the free path it has
// left before its next trial collision (in mean free paths at the table's
// most collisions per second, used up step by step so that no logarithm is
// taken and no rate looked up per step), when it was emitted, and the
// collisions it has made.
struct RealElectron {
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    double vz = 0; // across the strip: the wide tube leaves it free, so it carries energy and no place
    double pathLeft = 0;
    double emittedAt = 0;
    int32_t drawnX = 1;
    int32_t drawnY = 1;
    int32_t elastic = 0;
    int32_t excitations = 0;
    bool gridPassed = false;
};

// What happened to the electrons collected so far: counted as they arrive.
struct CollectedStats {
    int64_t electrons = 0;
    double elastic = 0;     // elastic collisions of the collected ones, summed
    double excitations = 0; // likewise
    double transit = 0;     // their time from emission to the collector, summed, s
};

// The live electrons of a realistic run, oldest first.
struct RealisticTable {
    std::vector<RealElectron> electrons;
};

// The fields of one frame: the accelerating voltage less the contact
// potential acts between cathode and grid, the retarding one behind it.
struct RealisticFields {
    double acceleratingVolts;
    double retardingVolts;
    double timeStep;   // s
    double now;        // the time at the frame's start, s
    bool drawn = true; // whether the marks and excitations are reported; a measuring run draws none
};

// Advances every live electron by one frame: the field, then a collision
// where its free path runs out (a trial at the table's most collisions per
// second, kept as a collision in the share of that the electron's energy
// has, so that the collisions come at the energy's rate), its move, the walls (which reflect: the strip
// is a slice of a wide tube), the grid rule, and its departure through the
// cathode side or onto the collector, counted in departures (and the
// collected ones in stats). Marks move as in the simplified model, and each
// excitation is reported to marks.Excitation.
void StepRealisticFrame(RealisticTable& table, const RealisticFields& fields, const CollisionTable& collisions,
                        const gases::GasRow& gas, Departures& departures, CollectedStats& stats, TubeMarks& marks,
                        Xoshiro& random);

// Appends an electron in the start state the simplified model draws.
void EmitRealElectron(RealisticTable& table, double now, Xoshiro& random);

// How an electron of energy `electronVolts` leaves a collision drawn by
// `share` (0 .. 1) at that energy: elastically in a direction drawn
// uniformly over the sphere, or exciting a level, again in any direction. Its velocity is changed in place; returns the
// level excited, or -1 for an elastic collision. Exposed for the tests.
int CollideRealElectron(RealElectron& e, double electronVolts, const CollisionTable::Bin& bin, double share,
                        const gases::GasRow& gas, Xoshiro& random);

} // namespace sim
