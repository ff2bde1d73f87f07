#include "ScriptedHost.h"

#include "experiment/Experiment.h"
#include "sim/realistic/RealisticRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// At the highest speed a frame is 1e-11 s: the meter settles for 10,000
// frames and reads after 3,000 more.
constexpr int64_t FramesToAReading = 13'000;

struct ExperimentFixture : ::testing::Test {
    ExperimentFixture()
    {
        for (size_t i = 0; i < picture.size(); ++i)
            picture[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u) >> 8;
        experiment = std::make_unique<experiment::Experiment>(picture);
        experiment->Seed(7);
        host.voltage = 170; // 17 V: electrons pass the 1.5 V against them after three excitations
        host.speed = 400;
        experiment->SetSpeed(host.speed);
    }

    // A run stopped in the pump before frame `frames`, so it completes that
    // many; `at` is called in every pump with the frame about to be stepped.
    void RunFor(int64_t frames, std::function<void(int64_t)> at = {})
    {
        host.pumps = 0;
        host.betweenFrames = [this, frames, at](int64_t frame) {
            if (at)
                at(frame);
            if (frame == frames)
                experiment->Stop();
        };
        ASSERT_TRUE(experiment->Run(host, host));
    }

    bool RasterIsBare() const
    {
        return std::memcmp(experiment->Raster().Pixels(), picture.data(), picture.size() * 4) == 0;
    }

    std::vector<uint32_t> picture = std::vector<uint32_t>(size_t(display::RasterWidth) * display::RasterHeight);
    std::unique_ptr<experiment::Experiment> experiment;
    ScriptedHost host;
};

} // namespace

// A run from Start: a fresh raster, frames each stepped, measured and then
// presented, the marks drawn over the picture; once settled, the meter reads.
TEST_F(ExperimentFixture, StartThenFramesAreMeasuredAndPresented)
{
    EXPECT_FALSE(experiment->Running());
    bool runningInAFrame = false;
    RunFor(FramesToAReading, [&](int64_t) { runningInAFrame = runningInAFrame || experiment->Running(); });
    EXPECT_TRUE(runningInAFrame);
    EXPECT_FALSE(experiment->Running());
    EXPECT_EQ(experiment->FramesRun(), FramesToAReading);
    EXPECT_EQ(host.presents, FramesToAReading);
    EXPECT_EQ(experiment->RasterResets(), 1);
    EXPECT_FALSE(RasterIsBare()) << "the electrons' marks";
    EXPECT_GT(sim::LiveElectrons(experiment->Simulation()), 50);
    ASSERT_TRUE(experiment->Reading().has_value());
    EXPECT_GT(experiment->Reading()->picoamperes, 0) << "electrons reach the collector";
    EXPECT_FALSE(experiment->Meter().Points().ToCurve().empty());

    // A second Start begins on a bare raster and a meter that settles again.
    bool bareAtFirstFrame = false;
    RunFor(1, [&](int64_t) { bareAtFirstFrame = RasterIsBare(); });
    EXPECT_TRUE(bareAtFirstFrame);
    EXPECT_EQ(experiment->RasterResets(), 2);
    EXPECT_FALSE(experiment->Reading().has_value());
}

// After a change of either voltage or of the tube's settings the meter
// reads nothing until the electrons of before have left and a new count
// has run, as long as after a Start.
TEST_F(ExperimentFixture, MeterSettlesAgainAfterEachChangeOfSettings)
{
    const struct {
        const char* change;
        std::function<void(ScriptedHost&)> apply;
    } rows[] = {
        {"accelerating voltage", [](ScriptedHost& h) { h.voltage = 250; }},
        {"retarding voltage", [](ScriptedHost& h) { h.retarding = 5; }},
        {"contact potential", [](ScriptedHost& h) { h.tube.contactTenths = 10; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        host = {};
        host.tube = {.model = sim::Model::Realistic};
        host.voltage = 200;
        host.speed = 400;
        experiment->SetSpeed(host.speed);
        std::vector<bool> readings; // before each pump from the change on
        const int64_t change = FramesToAReading + 10;
        RunFor(change + FramesToAReading + 10, [&](int64_t frame) {
            if (frame == change) {
                EXPECT_TRUE(experiment->Reading().has_value());
                row.apply(host);
            }
            if (frame > change)
                readings.push_back(experiment->Reading().has_value());
        });
        const auto firstAgain = std::find(readings.begin(), readings.end(), true) - readings.begin();
        EXPECT_EQ(firstAgain + 1, FramesToAReading) << "as long as after a Start";
    }
}

// Clearing empties the tube and shows the bare picture, drops the flashes,
// the glow and the profile, and the meter starts again, with or without a
// run before it.
TEST_F(ExperimentFixture, ClearTubeEmptiesItAndRestartsTheMeter)
{
    experiment->ClearTube();
    EXPECT_TRUE(RasterIsBare());
    EXPECT_FALSE(experiment->Reading().has_value());
    EXPECT_EQ(experiment->RasterResets(), 1);

    // Frame by frame until the meter reads and the last frame flashed.
    host.tube = {.model = sim::Model::Realistic};
    host.voltage = 250;
    experiment->Start(host);
    for (int64_t frame = 0; frame < 10 * FramesToAReading; ++frame) {
        experiment->Frame(host);
        if (experiment->Reading() && !experiment->Flashes().Shown().empty())
            break;
    }
    ASSERT_TRUE(experiment->Reading().has_value());
    ASSERT_FALSE(RasterIsBare());
    ASSERT_FALSE(experiment->Flashes().Shown().empty());
    const auto& columns = experiment->Profile().Columns();
    ASSERT_GT(std::accumulate(columns.begin(), columns.end(), 0), 0);
    ASSERT_TRUE(experiment->Glow().Lit());

    experiment->ClearTube();
    EXPECT_EQ(sim::LiveElectrons(experiment->Simulation()), 0);
    EXPECT_TRUE(RasterIsBare());
    EXPECT_TRUE(experiment->Flashes().Shown().empty());
    EXPECT_EQ(std::accumulate(columns.begin(), columns.end(), 0), 0);
    EXPECT_FALSE(experiment->Glow().Lit());
    EXPECT_FALSE(experiment->Reading().has_value());
}

// A new model or gas during a run ends it and leaves the tube to be emptied
// once the run has ended; an oven or contact change, or one while no run
// goes on, does not wait.
TEST_F(ExperimentFixture, NewModelOrGasEndsTheRunAndTheTubeEmptiesAfterIt)
{
    host.betweenFrames = [this](int64_t frame) {
        if (frame == 5)
            experiment->TubeChanged(false);
        if (frame == 10)
            experiment->TubeChanged(true);
        if (frame == 1000)
            experiment->Stop(); // bounds a run the change failed to end
    };
    ASSERT_TRUE(experiment->Run(host, host));
    EXPECT_EQ(experiment->FramesRun(), 10) << "ended by the new model, not by the oven";
    EXPECT_TRUE(experiment->ClearPending());
    EXPECT_FALSE(RasterIsBare()) << "the last frame stays until the front end has shown it";
    experiment->ClearTube();
    EXPECT_FALSE(experiment->ClearPending());
    EXPECT_TRUE(RasterIsBare());

    RunFor(3);
    experiment->TubeChanged(true);
    EXPECT_FALSE(experiment->ClearPending());
    EXPECT_TRUE(RasterIsBare()) << "emptied at once while no run goes on";
}

// The model is the one the tube's settings name at Start: the realistic
// run glows in its gas's colour and flashes where it excites; back in the
// simplified model the glow of before is gone.
TEST_F(ExperimentFixture, ModelChangeTakesEffectAtTheNextStart)
{
    RunFor(200);
    EXPECT_EQ(sim::RealisticOf(experiment->Simulation()), nullptr);
    EXPECT_EQ(experiment->GlowingGas(), std::nullopt);

    host.tube = {.model = sim::Model::Realistic, .gas = gases::Gas::Neon, .contactTenths = 0};
    host.voltage = 300;
    bool flashed = false;
    RunFor(FramesToAReading, [&](int64_t) { flashed = flashed || !experiment->Flashes().Shown().empty(); });
    ASSERT_NE(sim::RealisticOf(experiment->Simulation()), nullptr);
    EXPECT_EQ(sim::RealisticOf(experiment->Simulation())->Tube().gas, gases::Gas::Neon);
    EXPECT_EQ(experiment->GlowingGas(), gases::Gas::Neon);
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(experiment->Glow().Lit());

    host.tube = {};
    RunFor(200);
    EXPECT_NE(sim::SimplifiedOf(experiment->Simulation()), nullptr);
    EXPECT_EQ(experiment->GlowingGas(), std::nullopt);
    EXPECT_FALSE(experiment->Glow().Lit()) << "the realistic run's glow does not carry over";
}
