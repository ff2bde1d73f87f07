#include "HashingMarks.h"
#include "ScriptedHost.h"

#include "experiment/Experiment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The golden run driven through the experiment, as the window drives it:
// the same marks, the same electrons, the same hash as the bare run's.
TEST(GoldenExperiment, ThreeThousandFramesHashToTheBareRunsConstant)
{
    const std::vector<uint32_t> picture(size_t(display::RasterWidth) * display::RasterHeight, 0xFFFFFFFFu);
    auto experiment = std::make_unique<experiment::Experiment>(picture);
    experiment->Seed(GoldenSeed);
    HashingMarks marks;
    experiment->DrawMarksThrough(marks);
    ScriptedHost host;
    host.voltage = 200;
    host.speed = 300;
    host.betweenFrames = [&](int64_t frame) {
        if (frame == 1500)
            host.voltage = 300;
        if (frame == 3000)
            experiment->Stop();
    };
    ASSERT_TRUE(experiment->Run(host, host));

    const sim::ElectronTable& table = sim::SimplifiedOf(experiment->Simulation())->table;
    marks.FoldTable(table);
    EXPECT_EQ(experiment->FramesRun(), 3000);
    EXPECT_EQ(table.ElectronCount, GoldenElectrons);
    EXPECT_EQ(marks.toggles, GoldenToggles);
    EXPECT_EQ(marks.hash, GoldenHash);
}
