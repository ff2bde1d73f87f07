/*
 * Turns a measured curve into the plan of a simulation to lay beside it. The chosen curve's gas,
 * oven, retarding voltage and highest voltage are gathered once into a BesideMeasured, which the
 * later calls only read. The reference plan has to be swept first, because the contact potential
 * comes from comparing that sweep's minima with the measured one; the final plan then takes that
 * contact.
 */
#include "BesideMeasured.h"

#include "MeasuredResults.h"

#include <algorithm>
#include <cmath>

namespace measure {

namespace {

// The oven the file gives, where it does.
std::optional<int32_t> OvenSaidBy(const analysis::MeasuredCurve& curve)
{
    const auto inRange = [](double celsius) { return celsius >= sim::LowestOvenC && celsius <= sim::HighestOvenC; };
    // An oven outside the model's range, or NaN, counts as not given, so the search moves on to
    // ovenSaid.
    if (curve.settings && inRange(curve.settings->temperatureC))
        return static_cast<int32_t>(std::lround(curve.settings->temperatureC));
    if (curve.ovenSaid && inRange(*curve.ovenSaid))
        return static_cast<int32_t>(std::lround(*curve.ovenSaid));
    return std::nullopt;
}

} // namespace

std::optional<BesideMeasured> BesideMeasuredOf(const CurveSet& set, int32_t presentRetardingTenths)
{
    const auto& measured = set.MeasuredShown();
    const auto& chosen = set.Chosen();
    // If a measured curve is chosen but hidden, without minima or without a gas, the result is
    // none; no other curve stands in for it.
    for (size_t k = 0; k < measured.size(); ++k) {
        // The curve chosen in the panel, where one is.
        if (chosen && chosen->kind == CurveSet::CurveRef::Kind::Measured && chosen->index != k)
            continue;
        if (!measured[k].minima || measured[k].hidden)
            continue;
        const std::vector<analysis::Minimum>& minima = *measured[k].minima;
        const analysis::MeasuredCurve& curve = measured[k].curve;
        const std::optional<gases::Gas> gas = GasOf(measured[k]);
        if (!gas)
            continue;
        BesideMeasured beside;
        beside.measured = k;
        const std::optional<int32_t> oven = OvenSaidBy(curve);
        beside.tube = {sim::Model::Realistic, *gas, oven.value_or(sim::StandardOvenC), 0};
        beside.ovenToAsk = !oven && gases::RowOf(*gas).oven;
        const int32_t retarding =
            curve.retarding ? static_cast<int32_t>(std::lround(*curve.retarding * 10)) : presentRetardingTenths;
        beside.retardingTenths = std::clamp(retarding, 0, sim::HighestRetardingPosition);
        // To the step at or above the highest measured voltage.
        constexpr int32_t step = SweepPlan{}.stepPositions;
        // Volts become tenths here. The upper cap keeps the conversion to int32_t in range however
        // large a voltage the file holds.
        const double highest = std::clamp(*std::max_element(curve.volts.begin(), curve.volts.end()) * 10, 0.0, 1e6);
        const auto steps = static_cast<int32_t>(std::ceil(highest / step));
        // With a step of 5, for example, 31.2 V is 312 tenths, so 63 steps, ending at 315. A curve
        // without positive voltages still gets one step.
        beside.toPosition = std::clamp(steps * step, step, sim::HighestRealisticVoltagePosition);
        beside.clipped = steps * step > sim::HighestRealisticVoltagePosition;
        beside.highestVolts = highest / 10;
        beside.first = minima.front();
        return beside;
    }
    return std::nullopt;
}

SweepPlan ReferencePlan(const BesideMeasured& beside)
{
    // Built by PlanBeside too, so that the reference and the final sweep differ in nothing but the
    // contact asked for.
    return PlanBeside(beside, 0);
}

std::optional<int32_t> ContactTenthsBeside(const BesideMeasured& beside,
                                           std::span<const analysis::Minimum> modelAtContactZero)
{
    if (modelAtContactZero.empty())
        return std::nullopt;
    const auto same = std::find_if(modelAtContactZero.begin(), modelAtContactZero.end(),
                                   [&](const analysis::Minimum& m) { return m.order == beside.first.order; });
    const analysis::Minimum& model =
        same != modelAtContactZero.end()
            ? *same
            : *std::min_element(modelAtContactZero.begin(), modelAtContactZero.end(),
                                [&](const analysis::Minimum& a, const analysis::Minimum& b) {
                                    return std::abs(a.volts - beside.first.volts) <
                                           std::abs(b.volts - beside.first.volts);
                                });
    // A measured minimum at 7.1 V against the model's 4.9 V gives 22 tenths before clamping; one
    // below the model's would be negative and becomes 0.
    const auto tenths = static_cast<int32_t>(std::lround((beside.first.volts - model.volts) * 10));
    return std::clamp(tenths, 0, sim::HighestContactTenths);
}

SweepPlan PlanBeside(const BesideMeasured& beside, int32_t contactTenths)
{
    SweepPlan plan;
    plan.tube = beside.tube;
    plan.tube.contactTenths = contactTenths;
    // Applied once the contact is set, so that InForce sees the complete settings.
    plan.tube = sim::InForce(plan.tube);
    plan.retardingPosition = beside.retardingTenths;
    plan.toPosition = beside.toPosition;
    return plan;
}

} // namespace measure
