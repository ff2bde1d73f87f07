#include "CurveNames.h"

#include "gases/GasTable.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace measure {

namespace {

constexpr int None = -1;

bool HasRetarding(const CurveName& name)
{
    return name.kind == CurveName::Kind::Retarding || name.kind == CurveName::Kind::MeasuredRetarding;
}

// What each part says of a tube, None where it says nothing.
int ModelOf(const sim::TubeSettings& tube)
{
    return tube.model == sim::Model::Simplified ? None : static_cast<int>(tube.gas);
}

int OvenOf(const sim::TubeSettings& tube)
{
    return tube.model == sim::Model::Realistic && gases::RowOf(tube.gas).oven ? tube.temperatureC : None;
}

int ContactOf(const sim::TubeSettings& tube)
{
    return tube.model == sim::Model::Realistic && tube.contactTenths != sim::StandardContactTenths(tube.gas)
               ? tube.contactTenths
               : None;
}

// Whether the name, with the parts it keeps, says anything but its file.
bool SaysItsOwn(const CurveName& name)
{
    const sim::TubeSettings& tube = *name.tube;
    return name.modelNamed || (name.ovenNamed && OvenOf(tube) != None) ||
           (name.contactNamed && ContactOf(tube) != None) || name.retardingNamed;
}

} // namespace

void TellApart(std::vector<CurveName>& names)
{
    std::vector<CurveName*> tubes;
    for (CurveName& name : names) {
        if (name.tube)
            tubes.push_back(&name);
    }
    // Whether the names that give `part` do not all give it alike.
    const auto differ = [&](const std::function<int(const CurveName&)>& part, bool onlyWithRetarding = false) {
        std::vector<int> values;
        for (const CurveName* name : tubes) {
            if (!onlyWithRetarding || HasRetarding(*name))
                values.push_back(part(*name));
        }
        return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) != values.end();
    };
    const bool alone = tubes.size() < 2;
    const bool model = alone || differ([](const CurveName& n) { return ModelOf(*n.tube); });
    const bool oven = alone || differ([](const CurveName& n) { return OvenOf(*n.tube); });
    const bool contact = alone || differ([](const CurveName& n) { return ContactOf(*n.tube); });
    const bool retarding =
        differ([](const CurveName& n) { return static_cast<int>(std::lround(n.retarding * 10)); }, true);
    for (CurveName* name : tubes) {
        name->modelNamed = model;
        name->ovenNamed = oven;
        name->contactNamed = contact;
        name->retardingNamed = retarding && HasRetarding(*name);
        // A simulation has no file to go by: its whole tube then.
        if (name->kind == CurveName::Kind::Retarding && !SaysItsOwn(*name))
            name->modelNamed = name->ovenNamed = name->contactNamed = true;
    }
}

} // namespace measure
