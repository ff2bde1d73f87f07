// The background job hands its result back through the window's event loop,
// and a result posted for a job that has gone is dropped with it.
#include "background/BackgroundJob.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(BackgroundJob, TheResultComesBackOnTheWindowsThreadUnlessTheJobHasGone)
{
    const std::thread::id window = std::this_thread::get_id();
    std::thread::id deliveredOn;
    {
        BackgroundJob job;
        job.Start<int>([](std::stop_token) { return 7; }, [&](int) { deliveredOn = std::this_thread::get_id(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running(); }, 5000));
    }
    EXPECT_EQ(deliveredOn, window);

    std::atomic<bool> posted{false};
    bool delivered = false;
    {
        BackgroundJob job;
        job.Start<int>(
            [&](std::stop_token) {
                posted = true;
                return 1;
            },
            [&](int) { delivered = true; });
        while (!posted)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the worker has posted its result by now
    } // joined here, its result waiting in the event queue
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}
