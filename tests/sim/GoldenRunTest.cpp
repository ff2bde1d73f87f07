#include "ScriptedHost.h"

#include "sim/SimulationRun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace sim;

namespace {

// Folds every drawing call into a 64-bit FNV-1a hash.
class HashingMarks final : public TubeMarks {
public:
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
            hash ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
            hash *= 0x100000001B3u;
        }
    }

    uint64_t hash = 0xCBF29CE484222325u;
    int64_t toggles = 0;
    int64_t flashes = 0;
};

} // namespace

// A fixed seed, voltage and speed give one path for every electron. Any change
// in the arithmetic, its precision or its order moves some mark and changes
// the hash.
TEST(GoldenRun, ThreeThousandFramesHashToAConstant)
{
    auto sim = std::make_unique<Simulation>();
    ScriptedHost host;
    HashingMarks marks;
    SplitMixRandom random(20261215);
    host.voltage = 200; // 20 V: excitations before the grid
    host.speed = 300;
    host.betweenFrames = [&](int64_t frame) {
        if (frame == 1500)
            host.voltage = 300;
        if (frame == 3000)
            sim->run.StopRequested = true;
    };
    RunSimulation(*sim, host, host, marks, random);

    // The state left in the table joins the hash, bit for bit.
    for (int32_t i = 1; i <= sim->table.ElectronCount; ++i) {
        const TElectron& e = sim->table.Electrons[i];
        for (const Extended v : {e.X, e.Y, e.VX, e.VY}) {
            uint64_t mantissa;
            uint16_t exponent;
            std::memcpy(&mantissa, &v, 8);
            std::memcpy(&exponent, reinterpret_cast<const char*>(&v) + 8, 2);
            marks.Fold(static_cast<int32_t>(mantissa));
            marks.Fold(static_cast<int32_t>(mantissa >> 32));
            marks.Fold(exponent);
        }
        marks.Fold(e.Flash);
        marks.Fold(e.GridPassed);
    }

    EXPECT_GT(marks.flashes, 100) << "the run must excite electrons to be a useful check";
    EXPECT_EQ(sim->table.ElectronCount, 143);
    EXPECT_EQ(marks.toggles, 31568);
    EXPECT_EQ(marks.hash, 9300462201114953980u);
}
