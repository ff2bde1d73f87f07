/*
 * Boils a run down to one 64-bit number that a test can compare with a constant. The drawing calls
 * fold in as the run makes them, and FoldTable adds the final electron state afterwards, so the
 * order of folds is part of the result.
 */
#pragma once

#include "sim/ElectronTable.h"
#include "sim/TubeMarks.h"

#include <cstdint>
#include <cstring>

// What the golden run leaves: 3000 frames from seed 20261215 at 20 V, then
// 30 V from frame 1500, at speed 300.
inline constexpr uint64_t GoldenSeed = 20261215;
inline constexpr int32_t GoldenElectrons = 143;
inline constexpr int64_t GoldenToggles = 31568;
inline constexpr uint64_t GoldenHash = 9300462201114953980u;

// Folds every drawing call into a 64-bit FNV-1a hash.
class HashingMarks final : public sim::TubeMarks {
public:
    // The leading 0, 1 or 2 keeps the kinds of call apart in the hash.
    void SelectNotXor() override { Fold(0); }
    void ToggleMark(int32_t col, int32_t row) override
    {
        Fold(1);
        Fold(col);
        Fold(row);
        ++toggles;
    }
    void ToggleFlash(int32_t l, int32_t t, int32_t r, int32_t b) override
    {
        Fold(2);
        Fold(l);
        Fold(t);
        Fold(r);
        Fold(b);
        ++flashes;
    }

    void Fold(int32_t v)
    {
        for (int k = 0; k < 4; ++k) {
            // Shifting takes the low byte first on any host: 258 folds as 2, 1, 0, 0.
            hash ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
            hash *= 0x100000001B3u;
        }
    }

    // The state of every live electron, bit for bit.
    void FoldTable(const sim::ElectronTable& table)
    {
        // Live electrons sit in slots 1 to ElectronCount; slot 0 is not folded.
        for (int32_t i = 1; i <= table.ElectronCount; ++i) {
            const sim::TElectron& e = table.Electrons[i];
            for (const sim::Extended v : {e.X, e.Y, e.VX, e.VY}) {
                uint64_t mantissa;
                uint16_t exponent;
                // Only the ten value bytes are read, since padding after them may hold anything.
                std::memcpy(&mantissa, &v, 8);
                std::memcpy(&exponent, reinterpret_cast<const char*>(&v) + 8, 2);
                Fold(static_cast<int32_t>(mantissa));
                Fold(static_cast<int32_t>(mantissa >> 32));
                Fold(exponent);
            }
            Fold(e.Flash);
            Fold(e.GridPassed);
        }
    }

    uint64_t hash = 0xCBF29CE484222325u;
    int64_t toggles = 0;
    int64_t flashes = 0;
};
