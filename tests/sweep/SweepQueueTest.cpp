#include "sweep/SweepQueue.h"
#include "HeldExecutor.h"
#include "RecordingListener.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sweep;

namespace {

using Lines = std::vector<std::string>;

// Three points, 0, 0.5 and 1 V, at the given retarding voltage.
Plan Short(int32_t tenths = 15, measure::Pass lastPass = measure::Pass::Refined)
{
    return CurveSweep{measure::SweepPlan{.toPosition = 10, .retardingPosition = tenths}, lastPass};
}

class SweepQueueTest : public testing::Test {
protected:
    HeldExecutor executor{2};
    RecordingListener listener;
    SweepQueue queue{executor, listener};
};

TEST_F(SweepQueueTest, ACurveIsItsCoarsePassThenItsRefinedOneEachPointOnTheWorkerThatCountedIt)
{
    queue.Start({Short()});
    ASSERT_EQ(executor.held.size(), 2u) << "one point for each worker";
    EXPECT_EQ(executor.held[0].position, 0);
    EXPECT_EQ(executor.held[1].position, 5);
    // The second worker finishes first and takes the next voltage.
    executor.Finish(1);
    ASSERT_EQ(executor.held.back().position, 10);
    EXPECT_EQ(executor.held.back().worker, 1);
    executor.FinishAll();

    EXPECT_EQ(listener.log, (Lines{"point 15 0.5", "point 15 0.0", "point 15 1.0", "coarse 15", "point 15 0.0",
                                   "point 15 0.5", "point 15 1.0", "refined 15", "curve 15", "all"}));
    EXPECT_EQ(executor.handedToBusy, 0);
    for (const PointTask& task : executor.handed) {
        if (task.pass == measure::Pass::Refined) {
            EXPECT_EQ(task.worker, task.position == 0 ? 0 : 1) << task.position;
        }
        EXPECT_EQ(task.last, task.pass == measure::Pass::Refined);
        EXPECT_EQ(task.seed, measure::PointSeed(0, task.position, 15));
    }
    ASSERT_EQ(listener.passes.size(), 2u);
    ASSERT_EQ(listener.passes[1].size(), 3u);
    for (const measure::CurvePoint& point : listener.passes[1])
        EXPECT_EQ(point.collector, 2) << "the refined pass carries on the coarse pass's run at " << point.voltage;
    EXPECT_FALSE(queue.Running());
}

// Fewer workers at once (the animation started) from the next point on, in
// either pass; the refined points still go to the workers that counted them.
TEST_F(SweepQueueTest, FewerWorkersCountFromTheNextPointOn)
{
    queue.Start({Short()});
    executor.workers = 1;
    executor.Finish();
    EXPECT_EQ(executor.handed.size(), 2u) << "nothing new while the other worker still counts";
    while (!executor.held.empty()) {
        ASSERT_EQ(executor.busy.size(), 1u);
        executor.Finish();
    }
    EXPECT_EQ(executor.handedToBusy, 0);
    EXPECT_EQ(listener.passes.back().at(2).collector, 2);
}

TEST_F(SweepQueueTest, ProgressCountsThePassesDone)
{
    queue.Start({Short()});
    EXPECT_EQ(queue.Progress(), 0.0);
    double before = 0;
    while (executor.held.size() > 1 || executor.handed.size() < 6) {
        executor.Finish();
        const double progress = queue.Progress();
        EXPECT_GT(progress, before);
        EXPECT_LT(progress, 1.0);
        before = progress;
    }
    const double coarse =
        double(measure::WarmUpFrames + measure::CoarseFrames) / double(measure::WarmUpFrames + measure::RefinedFrames);
    EXPECT_DOUBLE_EQ(before, (2 + coarse) / 3) << "two points refined, one coarse";
    executor.Finish();
    EXPECT_EQ(queue.Progress(), 0.0) << "nothing runs";
}

TEST_F(SweepQueueTest, PlansRunInTheirOrder)
{
    const sim::TubeSettings mercury{sim::Model::Realistic, gases::Gas::Mercury, 170, 12};
    const struct {
        const char* name;
        std::vector<Plan> plans;
        std::vector<measure::SweepPlan> curves;
    } rows[] = {
        {"Kennlinienschar",
         FamilyPlans({}),
         {PlanAt(0, {}), PlanAt(5, {}), PlanAt(10, {}), PlanAt(15, {}), PlanAt(20, {}), PlanAt(25, {}),
          PlanAt(30, {})}},
        {"Temperaturschar at the present mercury's contact",
         TemperaturePlans(10, mercury),
         {PlanAt(10, {sim::Model::Realistic, gases::Gas::Mercury, 140, 12}),
          PlanAt(10, {sim::Model::Realistic, gases::Gas::Mercury, 160, 12}),
          PlanAt(10, {sim::Model::Realistic, gases::Gas::Mercury, 180, 12}),
          PlanAt(10, {sim::Model::Realistic, gases::Gas::Mercury, 200, 12})}},
        {"Temperaturschar from another tube at mercury's own contact",
         TemperaturePlans(15, {sim::Model::Realistic, gases::Gas::Neon, 25, 30}),
         {PlanAt(15, {sim::Model::Realistic, gases::Gas::Mercury, 140}),
          PlanAt(15, {sim::Model::Realistic, gases::Gas::Mercury, 160}),
          PlanAt(15, {sim::Model::Realistic, gases::Gas::Mercury, 180}),
          PlanAt(15, {sim::Model::Realistic, gases::Gas::Mercury, 200})}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        listener.curves.clear();
        queue.Start(row.plans);
        executor.FinishAll();
        ASSERT_EQ(listener.curves.size(), row.curves.size());
        for (size_t k = 0; k < row.curves.size(); ++k) {
            EXPECT_EQ(listener.curves[k].retardingPosition, row.curves[k].retardingPosition) << k;
            EXPECT_EQ(listener.curves[k].tube, row.curves[k].tube) << k;
            EXPECT_EQ(listener.curves[k].toPosition, row.curves[k].toPosition) << k;
        }
        EXPECT_EQ(listener.log.back(), "all");
    }
}

// Cancel after each number of passes finished: it drops everything at once,
// and the passes that were held come back too late to count.
TEST_F(SweepQueueTest, CancelAtAnyMomentDropsEverythingAndWhatComesLater)
{
    for (size_t finished = 0; finished < 12; ++finished) {
        SCOPED_TRACE(finished);
        listener.log.clear();
        queue.Start({Short(0), Short(30)});
        for (size_t k = 0; k < finished; ++k)
            executor.Finish();
        const std::vector<PointTask> late = executor.held;
        const int cancels = executor.cancels;
        queue.Cancel();
        EXPECT_EQ(executor.cancels, cancels + 1);
        EXPECT_FALSE(queue.Running());
        EXPECT_EQ(queue.Progress(), 0.0);
        ASSERT_FALSE(listener.log.empty());
        EXPECT_EQ(listener.log.back(), "cancelled");
        const size_t reported = listener.log.size();
        for (const PointTask& task : late)
            executor.done(executor.OutcomeOf(task));
        EXPECT_EQ(listener.log.size(), reported) << "an outcome after the cancel is dropped";
        EXPECT_TRUE(executor.held.empty()) << "nothing more is handed out";
    }
    queue.Cancel();
    EXPECT_EQ(listener.log.back(), "cancelled") << "a cancel with nothing running reports nothing";
}

TEST_F(SweepQueueTest, ANewerStartDropsTheOutcomesOfTheOlder)
{
    queue.Start({Short(0)});
    executor.Finish();
    const std::vector<PointTask> older = executor.held;
    queue.Start({Short(30)});
    for (const PointTask& task : older)
        executor.done(executor.OutcomeOf(task));
    executor.FinishAll();
    EXPECT_EQ(listener.log, (Lines{"point 0 0.0", "point 30 0.0", "point 30 0.5", "point 30 1.0", "coarse 30",
                                   "point 30 0.0", "point 30 0.5", "point 30 1.0", "refined 30", "curve 30", "all"}));
}

TEST_F(SweepQueueTest, AQuickLookIsTheCoarsePassAlone)
{
    queue.Start({Short(15, measure::Pass::Coarse)});
    executor.FinishAll();
    EXPECT_EQ(listener.log, (Lines{"point 15 0.0", "point 15 0.5", "point 15 1.0", "coarse 15", "curve 15", "all"}));
    for (const PointTask& task : executor.handed)
        EXPECT_TRUE(task.last);
}

// "Simulation dazu" beside a measured neon curve whose first minimum lies at
// 21 V: the model's curve at contact 0 is a rise with a fall to 19 V.
class BesideTest : public SweepQueueTest {
protected:
    BesideTest()
    {
        beside.tube = {sim::Model::Realistic, gases::Gas::Neon, sim::StandardOvenC, 0};
        beside.retardingTenths = 20;
        beside.toPosition = 300;
        beside.first = {21.0, 0.1, 1};
    }
    // A rise with a symmetric fall to 19 V and back.
    static double Dip(double volts)
    {
        if (volts < 16)
            return 10 * volts;
        if (volts < 22)
            return 40 + 40 * std::abs(volts - 19);
        return 160 + 10 * (volts - 22);
    }

    measure::BesideMeasured beside;
};

TEST_F(BesideTest, TheQuickLookFindsTheContactAndTheSweepBesideFollows)
{
    executor.current = Dip;
    queue.Start({BesideSweep{beside}, Short(30)});
    EXPECT_TRUE(queue.LookingBeside());
    executor.FinishAll();

    ASSERT_TRUE(listener.beside.has_value());
    EXPECT_NEAR(listener.beside->tube.contactTenths, 20, 1) << "the model's 19 V onto the measured 21 V";
    EXPECT_EQ(listener.beside->retardingPosition, 20);
    EXPECT_EQ(listener.beside->toPosition, 300);
    ASSERT_GE(listener.log.size(), 2u);
    EXPECT_EQ(listener.log.front(), "reference " + std::to_string(listener.beside->tube.contactTenths))
        << "the quick look shows no points";
    const Lines tail(listener.log.end() - 3, listener.log.end());
    EXPECT_EQ(tail, (Lines{"refined 30", "curve 30", "all"}));
    ASSERT_GE(listener.curves.size(), 2u);
    EXPECT_EQ(listener.curves[0].tube, listener.beside->tube);
    for (const PointTask& task : executor.handed)
        if (task.tube.model == sim::Model::Realistic && task.tube.contactTenths == 0) {
            EXPECT_EQ(task.pass, measure::Pass::Coarse) << "the quick look has no refined pass";
        }
}

TEST_F(BesideTest, AModelWithoutAMinimumGivesNoSweepBeside)
{
    queue.Start({BesideSweep{beside}});
    executor.FinishAll();
    EXPECT_EQ(listener.log, (Lines{"reference none", "all"}));
    EXPECT_FALSE(queue.Running());
}

TEST_F(BesideTest, CancelDuringTheQuickLookEndsIt)
{
    executor.current = Dip;
    queue.Start({BesideSweep{beside}});
    executor.Finish();
    queue.Cancel();
    EXPECT_FALSE(queue.LookingBeside());
    executor.FinishAll();
    EXPECT_EQ(listener.log, (Lines{"cancelled"}));
}

} // namespace
