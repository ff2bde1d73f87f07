// The background job: a cancel asks and returns at once, even while its
// worker is held; a result that comes after it is dropped; the workers are
// joined when the job goes.
#include "jobs/BackgroundJob.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

TEST(BackgroundJob, CancelDoesNotWaitForAHeldWorkerAndItsResultIsDropped)
{
    std::atomic<bool> held{true};
    std::atomic<bool> started{false};
    std::atomic<bool> heldDone{false};
    std::vector<int> results;
    // Lets the held worker go after a while, so that a cancel that waited
    // for it would return late rather than never.
    std::jthread releaser([&](std::stop_token stop) {
        for (int k = 0; k < 300 && !stop.stop_requested(); ++k)
            std::this_thread::sleep_for(10ms);
        held = false;
    });
    {
        BackgroundJob job;
        job.Start<int>(
            [&](std::stop_token) {
                started = true;
                while (held) // deaf to its stop token on purpose
                    std::this_thread::sleep_for(1ms);
                heldDone = true;
                return 1;
            },
            [&](int result) { results.push_back(result); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 5000));

        job.Cancel();
        EXPECT_TRUE(held) << "the cancel waited for the held worker";
        EXPECT_FALSE(job.Running());

        job.Start<int>([](std::stop_token) { return 2; }, [&](int result) { results.push_back(result); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !job.Running(); }, 5000));
        EXPECT_EQ(results, std::vector<int>{2}) << "the newer job's result is handed back";

        held = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return heldDone.load(); }, 5000));
        QTest::qWait(20); // room for a late result to arrive, if it were sent
        EXPECT_EQ(results, std::vector<int>{2}) << "the cancelled job's late result is dropped";
    }
    releaser.request_stop();
}

TEST(BackgroundJob, WorkersGivenUpAreJoinedWhenTheJobGoes)
{
    std::atomic<int> finished{0};
    {
        BackgroundJob job;
        for (int k = 0; k < 3; ++k) {
            job.Start<int>(
                [&](std::stop_token stop) {
                    while (!stop.stop_requested())
                        std::this_thread::sleep_for(1ms);
                    ++finished;
                    return 0;
                },
                [](int) {});
        }
        EXPECT_LE(job.Workers(), 3u);
    }
    EXPECT_EQ(finished, 3) << "every worker had ended when the job was gone";
}
