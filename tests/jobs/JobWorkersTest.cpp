// The workers of a background job: a cancel asks and returns at once, even
// while its worker is held; a result that comes after it, or that was posted
// before it and not yet delivered, is dropped; the workers are joined when
// the job goes.
#include "jobs/JobWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The owner's thread, as the test drives it: calls posted by the workers
// wait here until Deliver makes them.
class Mailbox {
public:
    jobs::JobWorkers::Post Post()
    {
        return [this](std::function<void()> call) {
            {
                const std::lock_guard lock(mutex_);
                calls_.push_back(std::move(call));
            }
            posted_.notify_all();
        };
    }

    // Makes the calls posted so far, on this thread.
    void Deliver()
    {
        std::vector<std::function<void()>> calls;
        {
            const std::lock_guard lock(mutex_);
            calls.swap(calls_);
        }
        for (auto& call : calls)
            call();
    }

    // Waits, delivering nothing, until a call is posted, for at most five seconds.
    bool AwaitPosted()
    {
        std::unique_lock lock(mutex_);
        return posted_.wait_for(lock, 5s, [this] { return !calls_.empty(); });
    }

    // Delivers until `done` holds, for at most five seconds.
    bool DeliverUntil(const std::function<bool()>& done)
    {
        for (int k = 0; k < 5000; ++k) {
            Deliver();
            if (done())
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> calls_;
};

} // namespace

TEST(JobWorkers, CancelDoesNotWaitForAHeldWorkerAndItsResultIsDropped)
{
    Mailbox owner;
    std::atomic<bool> held{true};
    std::atomic<bool> started{false};
    std::vector<int> results;
    // Lets the held worker go after a while, so that a cancel that waited
    // for it would return late rather than never.
    base::StopSource releaserStop;
    std::thread releaser([&, stop = releaserStop.Token()] {
        for (int k = 0; k < 300 && !stop.StopRequested(); ++k)
            std::this_thread::sleep_for(10ms);
        held = false;
    });
    {
        jobs::JobWorkers job(owner.Post());
        job.Start<int>(
            [&](base::StopToken) {
                started = true;
                while (held) // deaf to its stop token on purpose
                    std::this_thread::sleep_for(1ms);
                return 1;
            },
            [&](int result) { results.push_back(result); });
        ASSERT_TRUE(owner.DeliverUntil([&] { return started.load(); }));

        job.Cancel();
        EXPECT_TRUE(held) << "the cancel waited for the held worker";
        EXPECT_FALSE(job.Running());

        job.Start<int>([](base::StopToken) { return 2; }, [&](int result) { results.push_back(result); });
        EXPECT_TRUE(owner.DeliverUntil([&] { return !job.Running(); }));
        EXPECT_EQ(results, std::vector<int>{2}) << "the newer job's result is handed back";

        // Once joined, the held worker has posted whatever it was to post.
        held = false;
        EXPECT_TRUE(owner.DeliverUntil([&] {
            job.Cancel();
            return job.Workers() == 0;
        }));
        owner.Deliver();
        EXPECT_EQ(results, std::vector<int>{2}) << "the cancelled job's late result is dropped";
    }
    releaserStop.RequestStop();
    releaser.join();
}

// A result posted and waiting on the owner's thread when the job is
// cancelled, or replaced by a newer one, is dropped when it comes; the newer
// job goes on running, and its own result is handed back.
TEST(JobWorkers, AResultPostedBeforeACancelOrANewerStartIsDropped)
{
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "newer start" : "cancel");
        Mailbox owner;
        std::vector<int> results;
        jobs::JobWorkers job(owner.Post());
        job.Start<int>([](base::StopToken) { return 1; }, [&](int result) { results.push_back(result); });
        ASSERT_TRUE(owner.AwaitPosted());
        std::atomic<bool> held{true};
        if (newer) {
            job.Start<int>(
                [&](base::StopToken) {
                    while (held)
                        std::this_thread::sleep_for(1ms);
                    return 2;
                },
                [&](int result) { results.push_back(result); });
        } else {
            job.Cancel();
        }
        owner.Deliver();
        EXPECT_TRUE(results.empty()) << "the first job's result was handed back";
        EXPECT_EQ(job.Running(), newer);
        held = false;
        if (newer) {
            EXPECT_TRUE(owner.DeliverUntil([&] { return !job.Running(); }));
            EXPECT_EQ(results, std::vector<int>{2});
        }
    }
}

TEST(JobWorkers, WorkersGivenUpAreJoinedOnceFinishedAndAllWhenTheJobGoes)
{
    Mailbox owner;
    std::atomic<bool> open{false};
    std::atomic<int> finished{0};
    // Held until the test opens the gate, then until its stop.
    const auto untilStopped = [&](base::StopToken stop) {
        while (!open || !stop.StopRequested())
            std::this_thread::sleep_for(1ms);
        ++finished;
        return 0;
    };
    {
        jobs::JobWorkers job(owner.Post());
        for (int k = 0; k < 3; ++k)
            job.Start<int>(untilStopped, [](int) {});
        EXPECT_EQ(job.Workers(), 3u) << "the two given up are kept, not waited for, until they finish";
        open = true;
        ASSERT_TRUE(owner.DeliverUntil([&] { return finished == 2; })) << "the two given up see their stop";
        // A worker counts as finished once its work has returned and its
        // result is posted, a moment after it counted itself: the next
        // starts join it then. Quick jobs finish at once and are joined too.
        bool joined = false;
        for (int start = 0; start < 2000 && !joined; ++start) {
            job.Start<int>([](base::StopToken) { return 0; }, [](int) {});
            joined = job.Workers() <= 2;
            if (!joined)
                std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(joined) << "the finished ones are joined at a next start";
        job.Start<int>(untilStopped, [](int) {});
    }
    EXPECT_EQ(finished, 4) << "every worker had ended when the job was gone";
    owner.Deliver();
}
