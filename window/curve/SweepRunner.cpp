#include "SweepRunner.h"

#include <QMetaObject>

#include <algorithm>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The sweep is background work: its threads (which inherit this setting from
// the thread that starts them) yield the processor to the window's.
void LowerThisThreadsPriority()
{
    constexpr int BackgroundNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), BackgroundNice);
}

} // namespace

SweepRunner::SweepRunner(PassDone onPassDone, PointDone onPointDone)
    : onPassDone_(std::move(onPassDone)), onPointDone_(std::move(onPointDone))
{
}

SweepRunner::~SweepRunner()
{
    Cancel();
    if (thread_.joinable())
        thread_.join();
}

void SweepRunner::Start(const measure::SweepPlan& plan, Passes passes)
{
    if (Running())
        return;
    if (thread_.joinable())
        thread_.join();
    passes_ = passes;
    sweep_ = std::make_unique<measure::Sweep>(plan);
    thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void SweepRunner::Cancel()
{
    thread_.request_stop();
}

double SweepRunner::Progress() const
{
    return sweep_ ? sweep_->Progress() : 0.0;
}

int32_t SweepRunner::WorkersForPass() const
{
    return std::max(1, measure::WorkersPerMachine() - (animating_ ? 1 : 0));
}

void SweepRunner::Work(std::stop_token stop)
{
    LowerThisThreadsPriority();
    for (const measure::Pass pass : {measure::Pass::Coarse, measure::Pass::Refined}) {
        measure::SweepResult result =
            sweep_->Run(pass, WorkersForPass(), stop, [this](const measure::CurvePoint& point) {
                QMetaObject::invokeMethod(
                    this, [this, point] { onPointDone_(point); }, Qt::QueuedConnection);
            });
        const bool last = pass == measure::Pass::Refined || passes_ == Passes::CoarseOnly || !result.complete;
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result), last] {
                if (last)
                    Finished();
                onPassDone_(result, last);
            },
            Qt::QueuedConnection);
        if (last)
            return;
    }
}

void SweepRunner::Finished()
{
    if (thread_.joinable())
        thread_.join();
    sweep_.reset();
}
