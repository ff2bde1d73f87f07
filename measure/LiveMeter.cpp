/*
 * Turns running electron counts into a current reading and into points of a curve. Counts reach
 * the points as differences since the last hand-over, so asking for the points in mid-count adds
 * no electron twice. The reading instead uses the whole count at the present setting, whatever was
 * handed over.
 */
#include "LiveMeter.h"

#include "sim/SimulationRun.h"

namespace measure {

std::optional<Current> LiveMeter::Reading() const
{
    // The time steps add up with rounding: a millionth short counts as done.
    if (counted_.seconds < ReadingSeconds * (1 - 1e-6))
        return std::nullopt;
    return CollectorCurrent(counted_.electrons, counted_.seconds);
}

void LiveMeter::HandOver()
{
    if (!setting_)
        return;
    // With 2e-8 s handed over and 3e-8 s counted, only the last 1e-8 s is added.
    points_.Add(*setting_, {counted_.electrons - handedOver_.electrons, counted_.seconds - handedOver_.seconds});
    handedOver_ = counted_;
}

const RunPoints& LiveMeter::Points()
{
    HandOver();
    return points_;
}

void RunPoints::Add(const Setting& setting, const Tally& tally)
{
    // A hand-over during settling carries no time; it must not create a point.
    if (tally.seconds <= 0)
        return;
    Tally& sum = tallies_[{sim::InForce(setting.tube), setting.retarding, setting.accelerating}];
    sum.electrons += tally.electrons;
    sum.seconds += tally.seconds;
}

Curve RunPoints::ToCurve() const
{
    Curve curve;
    for (const auto& [key, tally] : tallies_) {
        const Current current = CollectorCurrent(tally.electrons, tally.seconds);
        curve.push_back({static_cast<double>(sim::VoltsOfPosition(key.accelerating)), current.picoamperes,
                         current.uncertainty, tally.electrons, tally.seconds,
                         static_cast<double>(sim::VoltsOfPosition(key.retarding)), key.tube});
    }
    return curve;
}

} // namespace measure
