#pragma once

#include "CollisionTable.h"
#include "RealisticStep.h"
#include "Xoshiro.h"
#include "sim/Departures.h"
#include "sim/TubeMarks.h"
#include "sim/TubeSettings.h"

#include <cstddef>
#include <cstdint>

namespace sim {

// A run of the realistic model: its electrons, its gas at its density, its
// clock and its emission, which is the simplified model's (an electron every
// 2.4e-10 s while fewer than 800 live; 50 at the start).
class RealisticRun {
public:
    RealisticRun(const TubeSettings& tube, uint64_t seed);

    // The oven's temperature and the contact potential, from the next frame;
    // the model and the gas are the run's for good.
    void SetTube(const TubeSettings& tube);

    // One frame of `timeStep` seconds at the two voltages, in tenths of a volt.
    void Frame(int32_t voltagePosition, int32_t retardingPosition, double timeStep, TubeMarks& marks);

    // A measuring run's time step: at most 1e-10 s, and short enough that
    // an electron of any energy the tube gives it travels under a tenth of
    // its mean free path in a step.
    double MeasuringTimeStep() const { return measuringTimeStep_; }

    // New electrons in the start state until `live` are in flight (at most
    // the cap): how measuring programs hold a run at a count.
    void EmitUpTo(size_t live);
    // No electron left in flight; the clock and the counts go on.
    void Clear() { table_.electrons.clear(); }

    double Now() const { return now_; }
    const Departures& Left() const { return departures_; }
    const CollectedStats& Collected() const { return collected_; }
    size_t Live() const { return table_.electrons.size(); }
    const TubeSettings& Tube() const { return tube_; }

    static constexpr int32_t EmissionCap = 800;

private:
    double MostStepFor() const;

    TubeSettings tube_;
    const gases::GasRow& gas_;
    CollisionTable collisions_;
    Xoshiro random_;
    RealisticTable table_;
    Departures departures_;
    CollectedStats collected_;
    double now_ = 0;
    double nextEmission_;
    double measuringTimeStep_;
};

} // namespace sim
