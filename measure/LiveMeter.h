#pragma once

#include "CollectorCurrent.h"
#include "CurvePoint.h"

#include <cstdint>
#include <map>
#include <optional>

namespace measure {

// Collector electrons counted over a simulated time.
struct Tally {
    int64_t electrons = 0;
    double seconds = 0;
};

// The points that runs in the window add to the curve: every counted moment
// at a voltage adds to that voltage's point until the curve is cleared.
class RunPoints {
public:
    void Add(int32_t position, const Tally& tally);
    void Clear() { tallies_.clear(); }
    // One point per voltage with counted time, by voltage.
    Curve ToCurve() const;

private:
    std::map<int32_t, Tally> tallies_;
};

// The collector current of a run in the window at the voltage it is at.
// After a voltage change or a Start the electrons still in flight came from
// before, so counting starts only after SettleSeconds of simulated time.
// What it counts also goes to the point of that voltage in Points(). Fed
// once per frame; read a few times a second.
class LiveMeter {
public:
    static constexpr double SettleSeconds = 1e-7;
    // Counted time before the first reading, as long as a sweep's coarse
    // point: a reading of zero then means a current below about 5 pA.
    static constexpr double ReadingSeconds = 3e-8;

    // A Start: the table is new, the electrons in flight too.
    void Restart()
    {
        HandOver();
        position_ = NoPosition;
    }

    // After a frame of `timeStep` seconds at slider position `position`, with
    // `collectorTotal` collector arrivals counted by the run so far.
    void Frame(int32_t position, double timeStep, int64_t collectorTotal)
    {
        if (position != position_) {
            HandOver();
            position_ = position;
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

    // The position being counted at; -1 before the first frame.
    int32_t Position() const { return position_; }
    // The current at the present voltage, once ReadingSeconds were counted
    // there; a true zero is a reading too.
    std::optional<Current> Reading() const;

    // The points of every voltage counted at, up to now.
    const RunPoints& Points();
    void ClearPoints() { points_.Clear(); }

private:
    // Adds what was counted since the last hand-over to this voltage's point.
    void HandOver();

    static constexpr int32_t NoPosition = -1;
    int32_t position_ = NoPosition;
    double settleLeft_ = 0;
    int64_t base_ = 0;
    Tally counted_;
    Tally handedOver_;
    RunPoints points_;
};

} // namespace measure
