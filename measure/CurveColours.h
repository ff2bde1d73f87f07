#pragma once

#include "CurveSet.h"

#include <cstddef>
#include <cstdint>

namespace measure {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour of a swept curve, by what sets it apart. The simplified
// model's curves go by their retarding voltage along a cool sequential scale
// (dark 0.0 V to light 3.0 V), so a Kennlinienschar reads in its order; a
// tube with an oven (a Temperaturschar among them) goes by its temperature
// along a warm scale (light at the coolest, dark red at the hottest oven);
// the other realistic tubes take a colour of their gas, apart from both scales.
Rgb SweptColour(const CurveSet::Swept& swept);

// The measured curves in greens and browns, apart from the simulated ones,
// neighbours in the order shown never alike.
Rgb MeasuredColour(size_t index);

} // namespace measure
