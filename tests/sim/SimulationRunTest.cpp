#include "RecordingMarks.h"
#include "ScriptedHost.h"

#include "sim/SimulationRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace sim;
using gases::Gas;

namespace {

struct RunFixture {
    std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    ScriptedHost host;
    NullMarks marks;
    SplitMixRandom random{42};

    void Start() { RunSimulation(*sim, host, host, marks, random); }
    // The run's model where it is the simplified one.
    SimplifiedModel& Plain() { return *SimplifiedOf(*sim); }
    // Starts a run that is stopped in the pump before frame `frames`, so it
    // completes exactly that many frames.
    void StartFor(int64_t frames)
    {
        auto before = host.betweenFrames;
        host.betweenFrames = [this, frames, before](int64_t frame) {
            if (before)
                before(frame);
            if (frame == frames)
                sim->run.StopRequested = true;
        };
        Start();
    }
};

} // namespace

// The spawn period is 16000 / position rounded to the nearest whole number: 300 gives 53.3 and so
// 53, while 256 gives 62.5 and so 63.
TEST(SetSpeed, TimeStepAndSpawnPeriod)
{
    const struct {
        int32_t position;
        Extended timeStep;
        int32_t spawnPeriod;
    } rows[] = {
        {1, 2.5e-14L, 16000}, {3, 7.5e-14L, 5333}, {10, 2.5e-13L, 1600}, {100, 2.5e-12L, 160},
        {160, 4e-12L, 100},   {256, 6.4e-12L, 63}, {300, 7.5e-12L, 53},  {400, 1e-11L, 40},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.position);
        RunState run;
        run.TimeStep = 123;
        SetSpeed(run, r.position);
        EXPECT_EQ(run.PendingTimeStep, r.position * 2.5e-14L);
        // The product can round differently from the decimal literal in the table, so this check
        // allows a small tolerance where the one above is exact.
        EXPECT_NEAR(static_cast<double>(run.PendingTimeStep), static_cast<double>(r.timeStep), 1e-26);
        EXPECT_EQ(run.SpawnPeriod, r.spawnPeriod);
        EXPECT_EQ(run.TimeStep, 123) << "SetSpeed leaves the time step in use alone";
    }
}

TEST(RunSimulation, StartSequenceThenFrames)
{
    RunFixture r;
    r.host.voltage = 125;
    r.host.speed = 400;
    r.Plain().work.FieldLength = 0.01;
    r.sim->run.StopRequested = true;
    r.StartFor(3);

    EXPECT_EQ(r.host.log, (std::vector<std::string>{"voltage"}));
    EXPECT_EQ(r.Plain().work.FieldLength, AcceleratingLength) << "a Start steps a fresh table";
    EXPECT_EQ(r.host.shown.at(0), 12.5L);
    EXPECT_EQ(r.host.pumps, 3);
    EXPECT_EQ(r.host.presents, 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.sim->run.PendingTimeStep), 1e-11);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.sim->run.TimeStep), 1e-11);
    EXPECT_EQ(r.Plain().frameCounter, 3);
    EXPECT_EQ(r.sim->run.Iterations, 49) << "the last of the 50 seeded electrons waits";
    EXPECT_EQ(r.sim->run.AcceleratingVoltage, 12.5L);
}

TEST(RunSimulation, StopInTheFirstPumpStillCompletesOneFrame)
{
    RunFixture r;
    r.StartFor(1);
    EXPECT_EQ(r.host.pumps, 1);
    EXPECT_EQ(r.host.presents, 1);
    EXPECT_EQ(r.Plain().frameCounter, 1);
    EXPECT_EQ(r.sim->run.Iterations, 49);
}

TEST(RunSimulation, EmissionPeriodFollowsTheSpeed)
{
    const struct {
        int32_t speed;
        int64_t frames;
    } rows[] = {
        {1, 9600}, {3, 3200}, {10, 961}, {100, 96}, {160, 61}, {256, 38}, {300, 32}, {400, 24},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.speed);
        RunFixture r;
        r.host.speed = row.speed;
        int64_t emittedAfter = 0;
        r.host.betweenFrames = [&](int64_t frame) {
            // An emission resets the counter at the end of the frame before.
            if (frame > 1 && r.Plain().frameCounter == 0 && emittedAfter == 0)
                emittedAfter = frame - 1;
            if (emittedAfter != 0)
                r.sim->run.StopRequested = true;
        };
        r.Start();
        EXPECT_EQ(emittedAfter, row.frames);
    }
}

TEST(RunSimulation, NoEmissionWhileAFrameStepsEightHundred)
{
    RunFixture r;
    r.host.speed = 400; // an electron every 24 frames
    r.host.betweenFrames = [&](int64_t frame) {
        ElectronTable& t = r.Plain().table;
        if (frame == 1) {
            // 801 electrons at rest in the middle of the tube, no field.
            t.ElectronCount = 0;
            for (int32_t n = 0; n < 801; ++n)
                AddElectron(t, 0.02L, 0.008L, 0, 0, PixelColumn(0.02L), PixelRow(0.008L));
        }
        if (frame == 40) {
            EXPECT_EQ(r.sim->run.Iterations, 800);
            EXPECT_EQ(r.Plain().frameCounter, 39) << "the counter goes on counting";
            EXPECT_EQ(t.ElectronCount, 801);
            t.ElectronCount = 800; // this frame steps 799
        }
        if (frame == 41) {
            EXPECT_EQ(t.ElectronCount, 801) << "emitted at the end of the first frame below the cap";
            EXPECT_EQ(r.Plain().frameCounter, 0);
            r.sim->run.StopRequested = true;
        }
    };
    r.Start();
    EXPECT_EQ(r.host.pumps, 41);
}

TEST(RunSimulation, SpeedChangeMidRun)
{
    RunFixture r;
    std::vector<Extended> timeSteps;
    r.host.betweenFrames = [&](int64_t frame) {
        timeSteps.push_back(r.sim->run.TimeStep);
        if (frame == 31) {
            // What the speed slider's change handler does.
            r.host.speed = 400;
            SetSpeed(r.sim->run, 400);
            EXPECT_EQ(r.sim->run.SpawnPeriod, 40);
            EXPECT_EQ(r.Plain().frameCounter, 30);
        }
        if (frame == 32) {
            EXPECT_EQ(r.Plain().frameCounter, 0) << "31 >= 24: emitted at the end of frame 31";
            r.sim->run.StopRequested = true;
        }
    };
    r.Start();
    ASSERT_EQ(timeSteps.size(), 32u);
    EXPECT_DOUBLE_EQ(static_cast<double>(timeSteps[30]), 4e-12) << "frame 31 still steps with the old time step";
    EXPECT_DOUBLE_EQ(static_cast<double>(timeSteps[31]), 1e-11);
}

// A realistic run steps on its own clock by the run's time step: a new speed
// acts from the frame after the one that follows the change, as in the
// simplified model.
TEST(RunSimulation, SpeedChangeMidRunOfTheRealisticModel)
{
    RunFixture r;
    r.host.tube = {.model = Model::Realistic, .gas = Gas::Neon, .temperatureC = 180, .contactTenths = 25};
    r.host.voltage = 300;
    std::vector<double> times; // the run's clock before each frame
    r.host.betweenFrames = [&](int64_t frame) {
        times.push_back(RealisticOf(*r.sim)->Now());
        if (frame == 5) {
            r.host.speed = 400;
            SetSpeed(r.sim->run, 400);
        }
        if (frame == 8)
            r.sim->run.StopRequested = true;
    };
    r.Start();
    times.push_back(RealisticOf(*r.sim)->Now());
    ASSERT_EQ(times.size(), 9u);
    for (size_t frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(times[frame] - times[frame - 1], frame <= 5 ? 4e-12 : 1e-11, 1e-20);
    }
}

TEST(RunSimulation, VoltageSliderActsOnTheNextFrame)
{
    RunFixture r;
    r.host.betweenFrames = [&](int64_t frame) {
        if (frame == 5)
            r.host.voltage = 300;
        if (frame == 6) {
            EXPECT_EQ(r.sim->run.AcceleratingVoltage, 30.0L);
            r.sim->run.StopRequested = true;
        }
    };
    r.Start();
    EXPECT_EQ(r.host.shown.size(), 1u) << "the run itself writes the readout only at Start";
}

// The step takes the retarding voltage the host gives at Start, and a new one
// from the frame after the change on; each frame reads it once.
TEST(RunSimulation, RetardingVoltageActsOnTheNextFrame)
{
    RunFixture r;
    r.host.retarding = 5;
    std::vector<Extended> used; // by the frame before each pump
    r.host.betweenFrames = [&](int64_t frame) {
        used.push_back(r.sim->run.RetardingVoltage);
        if (frame == 3)
            r.host.retarding = 30;
        if (frame == 5)
            r.sim->run.StopRequested = true;
    };
    r.Start();
    // The five pumps give five entries, and this adds what the last frame used. Position 5 is 0.5
    // V and 30 is 3.0 V; the change made in pump 3 first shows in the fourth entry.
    used.push_back(r.sim->run.RetardingVoltage);
    EXPECT_EQ(used, (std::vector<Extended>{0.5L, 0.5L, 0.5L, 3.0L, 3.0L, 3.0L}));
}

// A realistic Start runs the realistic model on its own table; the oven and
// the contact potential act from the next frame, while the gas stays the
// run's (the window ends the run to change it); a Start in the simplified
// model leaves no realistic electron behind. The oven shows in the collision
// rates, which set the step a measuring run of the tube takes.
TEST(RunSimulation, RealisticRunTakesTheTubeAtStartAndTheOvenEachFrame)
{
    RunFixture r;
    const TubeSettings warm{.model = Model::Realistic, .gas = Gas::Mercury, .temperatureC = 180, .contactTenths = 20};
    TubeSettings cooler = warm;
    cooler.temperatureC = 150;
    r.host.tube = warm;
    r.host.voltage = 200;
    r.host.speed = 400;
    std::vector<double> measuringSteps; // as each frame before a pump left them
    std::vector<int64_t> live;
    r.host.betweenFrames = [&](int64_t frame) {
        ASSERT_NE(RealisticOf(*r.sim), nullptr);
        measuringSteps.push_back(RealisticOf(*r.sim)->MeasuringTimeStep());
        live.push_back(LiveElectrons(*r.sim));
        if (frame == 3) {
            r.host.tube.temperatureC = 150;
            r.host.tube.contactTenths = 0;
        }
        if (frame == 4)
            r.host.tube.gas = Gas::Neon;
        if (frame == 60)
            r.sim->run.StopRequested = true;
    };
    r.Start();
    EXPECT_EQ(r.host.shown.size(), 1u);
    const double at180 = RealisticRun(warm, 1).MeasuringTimeStep();
    const double at150 = RealisticRun(cooler, 1).MeasuringTimeStep();
    ASSERT_NE(at150, at180);
    EXPECT_EQ(measuringSteps[2], at180);
    EXPECT_EQ(measuringSteps[3], at150) << "the oven acts from the frame after the change, as a fresh run at it";
    EXPECT_EQ(measuringSteps.back(), at150) << "a new gas leaves the run's collisions alone";
    EXPECT_EQ(RealisticOf(*r.sim)->Tube().contactTenths, 0);
    EXPECT_EQ(RealisticOf(*r.sim)->Tube().gas, Gas::Mercury) << "a gas is the run's for good";
    EXPECT_EQ(live.front(), 50);
    EXPECT_GT(DeparturesOf(*r.sim).collector + DeparturesOf(*r.sim).cathode + DeparturesOf(*r.sim).grid +
                  LiveElectrons(*r.sim),
              50)
        << "it emits on its own clock";

    r.host.tube = {};
    r.host.betweenFrames = [&](int64_t) { r.sim->run.StopRequested = true; };
    r.Start();
    EXPECT_EQ(RealisticOf(*r.sim), nullptr);
    ASSERT_NE(SimplifiedOf(*r.sim), nullptr);
    EXPECT_EQ(LiveElectrons(*r.sim), r.Plain().table.ElectronCount);
    EXPECT_GT(r.Plain().table.ElectronCount, 0);
}

// Start pressed during a run restarts the simulation; one stop then ends
// every level, each completing one more frame.
TEST(RunSimulation, StartDuringARunNestsWithoutGrowingTheStack)
{
    for (const int64_t presses : {1, 2, 10000}) {
        SCOPED_TRACE(presses);
        RunFixture r;
        r.host.betweenFrames = [&](int64_t frame) {
            if (frame == 3) {
                for (int64_t n = 0; n < presses; ++n)
                    r.Start();
                EXPECT_EQ(r.Plain().table.ElectronCount, 50);
                EXPECT_EQ(r.Plain().frameCounter, 0);
            }
            if (frame == 10)
                r.sim->run.StopRequested = true;
        };
        r.Start();
        EXPECT_EQ(r.host.shown.size(), static_cast<size_t>(1 + presses)) << "each Start shows its voltage";
        EXPECT_EQ(r.host.presents, 10 + presses);
        EXPECT_EQ(r.sim->run.RunLevels, 0);
    }
}

TEST(RunSimulation, StartAfterStopInTheSamePumpKeepsRunning)
{
    RunFixture r;
    r.host.betweenFrames = [&](int64_t frame) {
        if (frame == 2) {
            r.sim->run.StopRequested = true; // Stopp ...
            r.Start();                       // ... then Start, in one pump
        }
        if (frame == 6)
            r.sim->run.StopRequested = true;
    };
    r.Start();
    // The second start cancels the stop, or the run would end at frame 2. Five frames come before
    // the stop in frame 6, then the two levels complete one each.
    EXPECT_EQ(r.host.presents, 7);
}

TEST(RunSimulation, FramesFollowTheClockAndAStopEndsTheWait)
{
    RunFixture r;
    std::vector<int64_t> frameTimes;
    r.host.betweenFrames = [&](int64_t) { frameTimes.push_back(r.host.now); };
    r.StartFor(4);
    const int64_t period = FrameClock::NominalPeriodNs;
    // The simulated clock moves only in waits, so the first frame comes at time 0 and each later
    // one exactly a period after the last. Four frames thus need three waits.
    EXPECT_EQ(frameTimes, (std::vector<int64_t>{0, period, 2 * period, 3 * period}));
    EXPECT_EQ(r.host.waits, 3);

    // Stopp pressed while the run waits: the frame that ends the run follows
    // at once, without waiting out its time.
    RunFixture s;
    s.host.whileWaiting = [&] { s.sim->run.StopRequested = true; };
    s.Start();
    // Frame 1 runs, the one wait after it brings the stop, and frame 2 ends the run.
    EXPECT_EQ(s.host.pumps, 2);
    EXPECT_EQ(s.host.waits, 1);
}
