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

// How a run's cathode emits, never more than 800 live (50 at the start):
// limited by its space charge, as the window shows it, or steadily
// whatever the voltage, as a measuring run counts the share of its emitted
// electrons that reach the collector.
enum class EmissionMode { SpaceCharge, Steady };

// A run of the realistic model: its electrons, its gas at its density, its
// clock and its emission.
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
    void SetEmission(EmissionMode mode) { emission_ = mode; }
    // A measuring run draws no marks and reports no excitations.
    void DrawMarks(bool drawn) { drawn_ = drawn; }
    // Electrons emitted since the start, the 50 of the start among them.
    int64_t Emitted() const { return emitted_; }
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
    void Emit();

    TubeSettings tube_;
    const gases::GasRow& gas_;
    CollisionTable collisions_;
    Xoshiro random_;
    RealisticTable table_;
    Departures departures_;
    CollectedStats collected_;
    double now_ = 0;
    EmissionMode emission_ = EmissionMode::SpaceCharge;
    bool drawn_ = true;
    double nextEmission_;    // the steady emission's next electron, s
    double emissionDue_ = 0; // the space charge's electrons due and not yet emitted
    int64_t emitted_ = 0;
    double measuringTimeStep_;
};

} // namespace sim
