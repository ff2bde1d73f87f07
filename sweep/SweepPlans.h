#pragma once

#include "measure/BesideMeasured.h"
#include "measure/Sweep.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace sweep {

// One curve: its coarse pass, then, unless a quick look is enough, the
// refined one.
struct CurveSweep {
    measure::SweepPlan plan;
    measure::Pass lastPass = measure::Pass::Refined;
};

// "Simulation dazu": a coarse sweep of the model at contact 0 over the
// measured curve's voltages, whose minima give the contact potential, then
// the whole sweep beside the measured curve at that contact potential; none
// where the model shows no minimum.
struct BesideSweep {
    measure::BesideMeasured beside;
};

using Plan = std::variant<CurveSweep, BesideSweep>;

// "Kennlinienschar aufnehmen" sweeps at each of these retarding voltages, in
// tenths of a volt, one after another.
inline constexpr int32_t FamilyTenths[] = {0, 5, 10, 15, 20, 25, 30};
// "Temperaturschar aufnehmen" sweeps realistic mercury at each of these oven
// temperatures, in °C, one after another.
inline constexpr int32_t FamilyTemperatures[] = {140, 160, 180, 200};

// The sweep at a retarding voltage in tenths and a tube's settings in force,
// over the tube's range.
measure::SweepPlan PlanAt(int32_t retardingTenths, const sim::TubeSettings& tube);

// One curve at each of FamilyTenths, at the tube given.
std::vector<Plan> FamilyPlans(const sim::TubeSettings& tube);

// Realistic mercury at each of FamilyTemperatures, at the retarding voltage
// given and at the present tube's contact potential where that is realistic
// mercury, else at mercury's own.
std::vector<Plan> TemperaturePlans(int32_t retardingTenths, const sim::TubeSettings& present);

} // namespace sweep
