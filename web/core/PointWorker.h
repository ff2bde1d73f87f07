#pragma once

#include "measure/PointRun.h"
#include "measure/Sweep.h"
#include "sweep/PointExecutor.h"

#include <cstdint>
#include <map>
#include <memory>

namespace web {

// What a page's worker does with the passes a sweep queue hands it: each
// point's run kept from its coarse pass to its last one, on one thread.
class PointWorker {
public:
    sweep::PointOutcome Run(const sweep::PointTask& task);
    // Every point's run is forgotten.
    void Forget() { runs_.clear(); }
    size_t Kept() const { return runs_.size(); }

private:
    std::map<uint64_t, std::unique_ptr<measure::PointRun>> runs_;
};

} // namespace web
