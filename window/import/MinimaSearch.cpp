#include "MinimaSearch.h"

#include <QMetaObject>

MinimaSearch::MinimaSearch(Done done) : done_(std::move(done)) {}

MinimaSearch::~MinimaSearch()
{
    Cancel();
}

void MinimaSearch::Start(Curves curves)
{
    Cancel();
    running_ = true;
    const int generation = generation_;
    thread_ = std::jthread([this, curves = std::move(curves), generation](std::stop_token stop) {
        std::vector<std::vector<labfile::Minimum>> minima;
        for (const labfile::MeasuredCurve& curve : *curves) {
            if (stop.stop_requested())
                return;
            minima.push_back(labfile::FindMinima(curve.volts, curve.current));
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, minima = std::move(minima)]() mutable {
                if (generation != generation_)
                    return;
                running_ = false;
                done_(std::move(minima));
            },
            Qt::QueuedConnection);
    });
}

void MinimaSearch::Cancel()
{
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    ++generation_;
    running_ = false;
}
