#pragma once

#include "sim/ElectronTable.h"
#include "sim/FrameStep.h"
#include "sim/Random.h"

#include <cstdint>

// Tops the table up to `live` electrons, spread over the tube as a long run
// leaves them: most in the accelerating field, moving either way. Measuring
// programs call it once a frame to hold the load steady.
inline void TopUpElectrons(sim::ElectronTable& table, int32_t live, sim::RandomSource& random)
{
    while (table.ElectronCount < live) {
        const sim::Extended x = random.Random(5000) / 100000.0L;
        const sim::Extended y = 0.001L + random.Random(1500) / 100000.0L;
        const sim::Extended vx = random.Random(600000) - 300000;
        const sim::Extended vy = random.Random(60000) - 30000;
        sim::AddElectron(table, x, y, vx, vy, sim::PixelColumn(x), sim::PixelRow(y));
    }
}
