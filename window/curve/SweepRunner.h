#pragma once

#include "measure/Sweep.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

// Runs a sweep away from the window's thread: the coarse pass, then the
// refined one, each result handed back on the window's thread. Its workers
// run at a lower priority than the window, and one fewer starts a pass while
// the animation runs, so that the animation keeps its pace.
class SweepRunner final : public QObject {
public:
    // Called on the window's thread after each pass; `last` after the final
    // one, also when the sweep was cancelled.
    using PassDone = std::function<void(const measure::SweepResult& result, bool last)>;

    // Called on the window's thread as each point of a pass is done.
    using PointDone = std::function<void(const measure::CurvePoint& point)>;

    SweepRunner(PassDone onPassDone, PointDone onPointDone);
    ~SweepRunner() override;

    // Both passes, or only the coarse one where a quick look is enough.
    enum class Passes { Both, CoarseOnly };
    void Start(const measure::SweepPlan& plan, Passes passes = Passes::Both);
    void Cancel();
    bool Running() const { return sweep_ != nullptr; }
    // Share of the work done, 0 .. 1; 0 when nothing runs.
    double Progress() const;

    // The window says whether the animation runs, for the next pass.
    void SetAnimating(bool animating) { animating_ = animating; }

private:
    void Work(std::stop_token stop);
    int32_t WorkersForPass() const;
    void Finished();

    PassDone onPassDone_;
    PointDone onPointDone_;
    std::unique_ptr<measure::Sweep> sweep_;
    Passes passes_ = Passes::Both;
    std::atomic<bool> animating_{false};
    std::jthread thread_;
};
