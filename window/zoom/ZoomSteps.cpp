#include "ZoomSteps.h"

#include <algorithm>

namespace zoom {

namespace {

// A fitted factor within half a per cent of a step counts as that step.
constexpr double Tolerance = 0.5;

} // namespace

int LargerStep(double factor)
{
    const double percent = factor * 100;
    const auto step = std::find_if(Steps.begin(), Steps.end(), [&](int s) { return s > percent + Tolerance; });
    return step == Steps.end() ? Steps.back() : *step;
}

int SmallerStep(double factor)
{
    const double percent = factor * 100;
    const auto step = std::find_if(Steps.rbegin(), Steps.rend(), [&](int s) { return s < percent - Tolerance; });
    return step == Steps.rend() ? Steps.front() : *step;
}

} // namespace zoom
