#pragma once

// Ends a window session with a failure when its event loop stops turning:
// a window caught in a layout that never comes to rest answers nothing more,
// and the session says where it stood instead of waiting out ctest's timeout.
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience) : patience_(patience)
    {
        Beat();
        // Any event loop turns this timer, the main one, a test's waits and a
        // run's pumping between its frames alike.
        QObject::connect(&beat_, &QTimer::timeout, [this] { Beat(); });
        beat_.start(100);
        watcher_ = std::jthread([this](std::stop_token stop) { Watch(stop); });
    }

    // What the session is doing, named in the failure.
    void At(std::string doing)
    {
        const std::lock_guard lock(mutex_);
        doing_ = std::move(doing);
    }

private:
    using Clock = std::chrono::steady_clock;

    void Beat() { lastBeat_ = Clock::now().time_since_epoch().count(); }

    void Watch(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, stop, std::chrono::milliseconds(500), [] { return false; })) {
            if (stop.stop_requested())
                return;
            const auto last = Clock::time_point(Clock::duration(lastBeat_.load()));
            if (Clock::now() - last > patience_) {
                std::fprintf(stderr, "FAIL: the window answers nothing for %lld s, its event loop stuck while: %s\n",
                             static_cast<long long>(patience_.count()), doing_.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    const std::chrono::seconds patience_;
    std::atomic<Clock::rep> lastBeat_{0};
    QTimer beat_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::string doing_ = "starting";
    std::jthread watcher_;
};
