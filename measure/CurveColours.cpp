#include "CurveColours.h"

#include "gases/GasTable.h"
#include "sim/TubeSettings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace measure {

namespace {

// Dark blue-violet to light green, one step per half volt from 0.0 to 3.0 V.
constexpr Rgb RetardingScale[] = {{68, 1, 84},    {65, 68, 135}, {42, 120, 142}, {34, 140, 141},
                                  {34, 168, 132}, {94, 201, 98}, {160, 218, 57}};
// Light orange to dark red, from the coolest oven to the hottest.
constexpr Rgb OvenScale[] = {{240, 170, 40}, {230, 130, 30}, {215, 90, 25},
                             {190, 50, 30},  {150, 20, 40},  {100, 10, 40}};
// The gases without an oven, apart from both scales.
constexpr Rgb GasColours[] = {{200, 40, 160}, {90, 90, 90}, {0, 90, 200}};
constexpr Rgb MeasuredColours[] = {{30, 140, 60}, {140, 100, 20}, {0, 100, 90}, {120, 160, 40}, {90, 60, 40}};

} // namespace

Rgb SweptColour(const CurveSet::Swept& swept)
{
    const sim::TubeSettings& tube = swept.tube;
    if (tube.model == sim::Model::Simplified) {
        const int step = std::clamp(swept.tenths / 5, 0, static_cast<int>(std::size(RetardingScale)) - 1);
        return RetardingScale[step];
    }
    if (gases::RowOf(tube.gas).oven) {
        const double share = static_cast<double>(tube.temperatureC - sim::LowestOvenC) /
                             static_cast<double>(sim::HighestOvenC - sim::LowestOvenC);
        const auto last = static_cast<double>(std::size(OvenScale) - 1);
        return OvenScale[static_cast<size_t>(std::lround(std::clamp(share, 0.0, 1.0) * last))];
    }
    return GasColours[static_cast<size_t>(tube.gas) % std::size(GasColours)];
}

Rgb MeasuredColour(size_t index)
{
    return MeasuredColours[index % std::size(MeasuredColours)];
}

} // namespace measure
