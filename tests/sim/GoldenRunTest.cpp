#include "HashingMarks.h"
#include "ScriptedHost.h"

#include "sim/SimulationRun.h"

#include <gtest/gtest.h>

#include <memory>

using namespace sim;

// A fixed seed, voltage and speed give one path for every electron. Any change
// in the arithmetic, its precision or its order moves some mark and changes
// the hash.
TEST(GoldenRun, ThreeThousandFramesHashToAConstant)
{
    auto sim = std::make_unique<Simulation>();
    ScriptedHost host;
    HashingMarks marks;
    SplitMixRandom random(GoldenSeed);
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
    const ElectronTable& table = SimplifiedOf(*sim)->table;
    marks.FoldTable(table);

    EXPECT_GT(marks.flashes, 100) << "the run must excite electrons to be a useful check";
    EXPECT_EQ(table.ElectronCount, GoldenElectrons);
    EXPECT_EQ(marks.toggles, GoldenToggles);
    EXPECT_EQ(marks.hash, GoldenHash);
}
