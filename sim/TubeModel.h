#pragma once

#include "Apparatus.h"
#include "Departures.h"
#include "Precision.h"
#include "Random.h"
#include "TubeMarks.h"
#include "TubeSettings.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace sim {

// What one frame runs at: both voltages as positions in tenths of a volt,
// the time step, the tube's settings as they act, and the simplified
// model's emission period in frames.
struct FrameSettings {
    int32_t voltagePosition = 0;
    int32_t retardingPosition = StandardRetardingPosition;
    Extended timeStep = 0;
    int32_t spawnPeriod = 0;
    TubeSettings tube{};
};

// The electrons of a run in either model. Called once per frame, never per
// electron: each model keeps its own inner loop.
class TubeModel {
public:
    virtual ~TubeModel() = default;
    // Steps the electrons by one frame and emits new ones as the model does;
    // returns the electrons stepped.
    virtual int32_t Frame(const FrameSettings& frame, TubeMarks& marks, RandomSource& random) = 0;
    // The electrons in flight.
    virtual int64_t Live() const = 0;
    // How the electrons left, counted since the model started.
    virtual const Departures& Left() const = 0;
    // No electron left in the tube: what a change of model or gas leaves.
    virtual void Clear() = 0;
};

// The model the tube's settings name, started with its first electrons. The
// simplified one seeds them from `random`; the realistic one has a generator
// of its own, seeded with `seed`, or where none is given from draws of `random`.
std::unique_ptr<TubeModel> StartModel(const TubeSettings& tube, RandomSource& random,
                                      std::optional<uint64_t> seed = std::nullopt);

} // namespace sim
