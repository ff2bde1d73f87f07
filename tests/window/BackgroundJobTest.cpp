// The background job hands its result back through the window's event loop,
// and a result posted for a job that has gone is dropped with it.
#include "background/BackgroundJob.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <thread>

TEST(BackgroundJob, TheResultComesBackOnTheWindowsThreadUnlessTheJobHasGone)
{
    const std::thread::id window = std::this_thread::get_id();
    std::thread::id deliveredOn;
    {
        BackgroundJob job;
        job.Start<int>([](base::StopToken) { return 7; }, [&](int) { deliveredOn = std::this_thread::get_id(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running(); }, 5000));
    }
    EXPECT_EQ(deliveredOn, window);

    // The worker's callable goes, on the worker's thread, once it has posted
    // its result: then the result waits in the event queue.
    std::latch workerDone{1};
    struct CountDownAtEnd {
        std::latch& latch;
        ~CountDownAtEnd() { latch.count_down(); }
    };
    bool delivered = false;
    {
        BackgroundJob job;
        auto atEnd = std::make_shared<CountDownAtEnd>(workerDone);
        job.Start<int>([atEnd = std::move(atEnd)](base::StopToken) { return 1; }, [&](int) { delivered = true; });
        workerDone.wait();
    } // joined here, its result waiting in the event queue
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}
