#pragma once

#include "labfile/MeasuredCurve.h"
#include "labfile/Minima.h"

#include <QObject>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Finds the minima of measured curves away from the window's thread: for a
// curve of a million points that takes longer than a frame of the
// animation. The result is handed back on the window's thread.
class MinimaSearch final : public QObject {
public:
    using Curves = std::shared_ptr<const std::vector<labfile::MeasuredCurve>>;
    // The minima of each curve, in the curves' order.
    using Done = std::function<void(std::vector<std::vector<labfile::Minimum>> minima)>;

    explicit MinimaSearch(Done done);
    ~MinimaSearch() override;

    // Starts a search; the result of one still going on is dropped.
    void Start(Curves curves);
    void Cancel();
    bool Running() const { return running_; }

private:
    Done done_;
    bool running_ = false;
    int generation_ = 0; // a result from a search given up is not handed back
    std::jthread thread_;
};
