#pragma once

#include "CollectorCurrent.h"
#include "CurvePoint.h"
#include "sim/Apparatus.h"

#include <cstdint>
#include <map>
#include <optional>

namespace measure {

// The two voltages a run is set to, as slider positions in tenths of a volt,
// and the tube's settings as they act.
struct Setting {
    int32_t accelerating = 0;
    int32_t retarding = sim::StandardRetardingPosition;
    sim::TubeSettings tube{};
    auto operator<=>(const Setting&) const = default;
};

// Collector electrons counted over a simulated time.
struct Tally {
    int64_t electrons = 0;
    double seconds = 0;
};

// The points that runs in the window add to the curve: every counted moment
// at a pair of voltages and tube settings adds to that point until the curve
// is cleared.
class RunPoints {
public:
    void Add(const Setting& setting, const Tally& tally);
    void Clear() { tallies_.clear(); }
    // One point per setting with counted time, by tube settings, retarding
    // voltage, then accelerating voltage.
    Curve ToCurve() const;

private:
    struct Key {
        sim::TubeSettings tube;
        int32_t retarding;
        int32_t accelerating;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, Tally> tallies_;
};

// The collector current of a run in the window at the voltages it is at.
// After a change of either voltage, of the tube's settings, or a Start the electrons still in flight
// came from before, so counting starts only after SettleSeconds of simulated
// time. What it counts also goes to the point of that pair in Points(). Fed
// once per frame; read a few times a second.
class LiveMeter {
public:
    static constexpr double SettleSeconds = 1e-7;
    // Counted time before the first reading, as long as a sweep's coarse
    // point: a reading of zero then means a current below about 5 pA.
    static constexpr double ReadingSeconds = 3e-8;

    // A Start or an emptied tube: the electrons in flight are new, and
    // nothing is read until they have settled.
    void Restart()
    {
        HandOver();
        setting_.reset();
        counted_ = {};
        handedOver_ = {};
    }

    // After a frame of `timeStep` seconds at `setting`, with `collectorTotal`
    // collector arrivals counted by the run so far.
    void Frame(const Setting& setting, double timeStep, int64_t collectorTotal)
    {
        if (setting != setting_) {
            HandOver();
            setting_ = setting;
            settleLeft_ = SettleSeconds;
            counted_ = {};
            handedOver_ = {};
        }
        // The time steps add up with rounding: a millionth of the settling
        // time left counts as none.
        if (settleLeft_ > SettleSeconds * 1e-6) {
            settleLeft_ -= timeStep;
            base_ = collectorTotal;
            return;
        }
        counted_.seconds += timeStep;
        counted_.electrons = collectorTotal - base_;
    }

    // The current at the present voltages, once ReadingSeconds were counted
    // there; a true zero is a reading too.
    std::optional<Current> Reading() const;

    // The points of every voltage counted at, up to now.
    const RunPoints& Points();
    void ClearPoints() { points_.Clear(); }

private:
    // Adds what was counted since the last hand-over to this voltage's point.
    void HandOver();

    std::optional<Setting> setting_; // none before the first frame
    double settleLeft_ = 0;
    int64_t base_ = 0;
    Tally counted_;
    Tally handedOver_;
    RunPoints points_;
};

} // namespace measure
