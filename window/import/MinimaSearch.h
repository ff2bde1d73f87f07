#pragma once

#include "analysis/MeasuredCurve.h"
#include "analysis/Minima.h"
#include "background/BackgroundJob.h"

#include <functional>
#include <memory>
#include <vector>

// Finds the minima of measured curves away from the window's thread: for a
// curve of a million points that takes longer than a frame of the
// animation. The result is handed back on the window's thread. A new search
// or a cancel gives up the one going on without waiting for it.
class MinimaSearch {
public:
    using Curves = std::shared_ptr<const std::vector<analysis::MeasuredCurve>>;
    // The minima of each curve, in the curves' order.
    using Minima = std::vector<std::vector<analysis::Minimum>>;
    using Done = std::function<void(Minima minima)>;

    explicit MinimaSearch(Done done) : done_(std::move(done)) {}

    void Start(Curves curves);
    void Cancel() { job_.Cancel(); }
    bool Running() const { return job_.Running(); }

private:
    Done done_;
    BackgroundJob job_;
};
