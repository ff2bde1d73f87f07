/*
 * Both families build each curve through PlanAt and leave CurveSweep's last pass at its default,
 * so every curve made here runs to the refined pass.
 */
#include "SweepPlans.h"

namespace sweep {

measure::SweepPlan PlanAt(int32_t retardingTenths, const sim::TubeSettings& tube)
{
    measure::SweepPlan plan;
    plan.retardingPosition = retardingTenths;
    plan.tube = sim::InForce(tube);
    // Read from the plan's own tube, after InForce has been applied, so the range belongs to the
    // settings the sweep will really use.
    plan.toPosition = sim::SweepEndPosition(plan.tube);
    return plan;
}

std::vector<Plan> FamilyPlans(const sim::TubeSettings& tube)
{
    std::vector<Plan> plans;
    for (const int32_t tenths : FamilyTenths)
        plans.emplace_back(CurveSweep{PlanAt(tenths, tube)});
    return plans;
}

std::vector<Plan> TemperaturePlans(int32_t retardingTenths, const sim::TubeSettings& present)
{
    // Only the contact potential is ever taken over from the present tube; its other settings do
    // not reach this family.
    sim::TubeSettings mercury{.model = sim::Model::Realistic, .gas = gases::Gas::Mercury};
    if (present.model == sim::Model::Realistic && present.gas == gases::Gas::Mercury)
        mercury.contactTenths = present.contactTenths;
    std::vector<Plan> plans;
    for (const int32_t celsius : FamilyTemperatures) {
        mercury.temperatureC = celsius;
        plans.emplace_back(CurveSweep{PlanAt(retardingTenths, mercury)});
    }
    return plans;
}

} // namespace sweep
