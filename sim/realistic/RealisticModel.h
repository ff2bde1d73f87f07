#pragma once

#include "RealisticRun.h"
#include "sim/TubeModel.h"

#include <cstdint>

namespace sim {

// The realistic model over its run: the oven and the contact potential act
// from each frame, and the run emits on its own clock with its own generator.
class RealisticModel final : public TubeModel {
public:
    RealisticModel(const TubeSettings& tube, uint64_t seed) : run_(tube, seed) {}

    int32_t Frame(const FrameSettings& frame, TubeMarks& marks, RandomSource& random) override;
    int64_t Live() const override { return static_cast<int64_t>(run_.Live()); }
    const Departures& Left() const override { return run_.Left(); }
    void Clear() override { run_.Clear(); }

    RealisticRun& Run() { return run_; }
    const RealisticRun& Run() const { return run_; }

private:
    RealisticRun run_;
};

// The realistic run of a model; none where it is the simplified one.
const RealisticRun* RealisticRunOf(const TubeModel& model);
RealisticRun* RealisticRunOf(TubeModel& model);

} // namespace sim
