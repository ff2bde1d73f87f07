#include "sweep/ThreadExecutor.h"
#include "RecordingListener.h"
#include "sweep/SweepQueue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>

using namespace sweep;

namespace {

// The owner's thread as a mailbox: the workers post, the test makes the calls
// as they come, waiting on the mailbox and never on a clock.
class Mailbox {
public:
    jobs::JobWorkers::Post Post()
    {
        return [this](std::function<void()> call) {
            {
                const std::lock_guard lock(mutex_);
                calls_.push_back(std::move(call));
            }
            posted_.notify_one();
        };
    }
    // Makes the calls posted until `done` holds.
    template <typename Done>
    void RunUntil(Done done)
    {
        while (!done()) {
            std::function<void()> call;
            {
                std::unique_lock lock(mutex_);
                posted_.wait(lock, [&] { return !calls_.empty(); });
                call = std::move(calls_.front());
                calls_.pop_front();
            }
            call();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};

// The curve does not depend on how its points fall on threads: the queue on
// three workers gives, point for point, what a sweep on one thread gives.
TEST(ThreadExecutor, GivesTheSweepsCurvePointForPoint)
{
    const struct {
        const char* name;
        measure::SweepPlan plan;
    } rows[] = {
        {"simplified", {.fromPosition = 40, .toPosition = 80, .stepPositions = 10, .seed = 7}},
        {"realistic neon",
         {.fromPosition = 600,
          .toPosition = 620,
          .stepPositions = 10,
          .seed = 3,
          .tube = {sim::Model::Realistic, gases::Gas::Neon, sim::StandardOvenC, 25}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        measure::Sweep sweep(row.plan);
        const measure::Curve coarse = sweep.Run(measure::Pass::Coarse, 1).points;
        const measure::Curve refined = sweep.Run(measure::Pass::Refined, 1).points;

        Mailbox mailbox;
        ThreadExecutor executor(mailbox.Post(), 3);
        RecordingListener listener;
        SweepQueue queue(executor, listener);
        queue.Start({CurveSweep{row.plan}});
        mailbox.RunUntil([&] { return !queue.Running(); });

        ASSERT_EQ(listener.passes.size(), 2u);
        const measure::Curve* expected[] = {&coarse, &refined};
        for (size_t pass = 0; pass < 2; ++pass) {
            ASSERT_EQ(listener.passes[pass].size(), expected[pass]->size());
            for (size_t k = 0; k < expected[pass]->size(); ++k) {
                const measure::CurvePoint& got = listener.passes[pass][k];
                const measure::CurvePoint& want = (*expected[pass])[k];
                EXPECT_EQ(got.voltage, want.voltage) << pass << " " << k;
                EXPECT_EQ(got.collector, want.collector) << pass << " " << k;
                EXPECT_EQ(got.seconds, want.seconds) << pass << " " << k;
                EXPECT_EQ(got.current, want.current) << pass << " " << k;
                EXPECT_EQ(got.tube, want.tube) << pass << " " << k;
            }
        }
        EXPECT_EQ(listener.log.back(), "all");
    }
}

TEST(ThreadExecutor, OneWorkerFewerWhileTheAnimationRuns)
{
    Mailbox mailbox;
    ThreadExecutor executor(mailbox.Post(), 3);
    EXPECT_EQ(executor.Workers(), 3);
    executor.SetAnimating(true);
    EXPECT_EQ(executor.Workers(), 2);
    ThreadExecutor alone(mailbox.Post(), 1);
    alone.SetAnimating(true);
    EXPECT_EQ(alone.Workers(), 1) << "never none";
}

// A cancel while every worker counts: nothing of the cancelled sweep comes
// back, and the sweep started next runs whole.
TEST(ThreadExecutor, ACancelledSweepSendsNothingMore)
{
    Mailbox mailbox;
    ThreadExecutor executor(mailbox.Post(), 2);
    RecordingListener listener;
    SweepQueue queue(executor, listener);
    queue.Start({CurveSweep{measure::SweepPlan{}}});
    queue.Cancel();
    ASSERT_EQ(listener.log, (std::vector<std::string>{"cancelled"}));
    queue.Start({CurveSweep{measure::SweepPlan{.toPosition = 10, .retardingPosition = 30}}});
    mailbox.RunUntil([&] { return !queue.Running(); });
    for (size_t k = 1; k < listener.log.size() - 1; ++k)
        EXPECT_NE(listener.log[k].find(" 30"), std::string::npos) << listener.log[k];
    EXPECT_EQ(listener.log.back(), "all");
}

} // namespace
