#pragma once

#include "Precision.h"
#include "Random.h"

#include <array>
#include <cstdint>

namespace sim {

// One electron. Positions in metres (X along the tube from the cathode, Y
// across it from the top edge of the raster), velocities in m/s.
struct TElectron {
    Extended X = 0;
    Extended Y = 0;
    Extended VX = 0;
    Extended VY = 0;
    // Raster pixel where the electron's mark was last drawn; the next mark
    // move takes the mark back there.
    int32_t DrawnX = 0;
    int32_t DrawnY = 0;
    // 0 no flash; 1 an excitation whose flash is not drawn yet; 2 the flash
    // is drawn and goes at the next mark move.
    uint8_t Flash = 0;
    // The electron has been found at or behind the grid plane going in.
    bool GridPassed = false;
};

inline constexpr int32_t MaxElectrons = 1000;

// Start state of a new electron, made from four random draws.
struct ElectronState {
    Extended X;
    Extended Y;
    Extended VX;
    Extended VY;
};

// The fixed table of electrons, indexed from 1; the live ones are slots
// 1 .. ElectronCount, oldest first. Slot 0 is never used.
struct ElectronTable {
    std::array<TElectron, MaxElectrons + 1> Electrons{};
    int32_t ElectronCount = 0;
};

// Puts every slot, live or not, into the rest state; the count stays.
void ClearElectrons(ElectronTable& table);

// Appends one electron behind the live ones. A full table is left untouched
// and false returned; no caller fills it that far.
bool AddElectron(ElectronTable& table, Extended X, Extended Y, Extended VX, Extended VY, int32_t DrawnX,
                 int32_t DrawnY);

// Removes slot i (1 <= i <= ElectronCount) and closes the gap; the others
// keep their order.
void RemoveElectron(ElectronTable& table, int32_t i);

// Exactly four draws, in the order VX, VY, X, Y.
ElectronState NewElectronState(RandomSource& random);

// Empties the table and appends 50 new electrons at the cathode, each with
// its mark position at (1, 1).
void SeedElectrons(ElectronTable& table, RandomSource& random);

} // namespace sim
