#pragma once

#include "CurveSet.h"
#include "Sweep.h"
#include "analysis/GasMatch.h"
#include "analysis/Minima.h"

#include <cstddef>
#include <optional>
#include <span>

namespace measure {

// A simulation beside a measured curve: the realistic tube of the gas its
// spacing fits, swept over the curve's voltages at its retarding voltage,
// with the contact potential that lays the model's minima onto the measured
// ones. The contact potential is found from a quick sweep at contact 0: the
// model's minima move by the contact potential, and the rest of their place
// is the gas's and the tube's own.
struct BesideMeasured {
    size_t measured = 0; // which of the set's measured curves
    sim::TubeSettings tube;
    int32_t retardingTenths = sim::StandardRetardingPosition;
    int32_t toPosition = 0;
    bool clipped = false;    // the measured curve runs on past the model's range, where the simulation ends
    double highestVolts = 0; // where the measured curve ends
    analysis::Minimum first; // the measured curve's first minimum found
};

// The measured curve chosen in the panel, else the first shown, with its
// minima found and a spacing that fits a gas at the factor in force on its
// voltage column; none where there is none. A file of ours gives its oven,
// and so does any file that says it; otherwise mercury's is the present one
// where the realistic mercury tube is in force, and the usual one where not.
std::optional<BesideMeasured> BesideMeasuredOf(const CurveSet& set, int32_t presentRetardingTenths);

// The quick sweep of the model at contact 0, over the same voltages.
SweepPlan ReferencePlan(const BesideMeasured& beside);

// The contact potential, in tenths, that moves the model's minimum of the
// measured first minimum's number (or the nearest, where the model has no
// minimum of that number) onto it: 0 .. HighestContactTenths. None where the
// model at contact 0 showed no minimum.
std::optional<int32_t> ContactTenthsBeside(const BesideMeasured& beside,
                                           std::span<const analysis::Minimum> modelAtContactZero);

// The sweep shown beside the measured curve.
SweepPlan PlanBeside(const BesideMeasured& beside, int32_t contactTenths);

} // namespace measure
