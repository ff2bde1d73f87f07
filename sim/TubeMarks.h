#pragma once

#include <cstdint>

namespace sim {

// What the frame step draws on the tube raster. Coordinates are raster
// pixels and may lie anywhere, also off the raster; a receiver draws only what
// falls on it. Toggles are drawn in the NOT-XOR mix, so toggling the same
// shape twice takes it away again.
class TubeMarks {
public:
    virtual ~TubeMarks() = default;
    // Put the NOT-XOR mix into force for the toggles that follow.
    virtual void SelectNotXor() = 0;
    // The 2 x 2 electron mark with its top-left pixel at (col, row).
    virtual void ToggleMark(int32_t col, int32_t row) = 0;
    // The excitation flash, a disc centred on the middle of the 2 x 2 box.
    virtual void ToggleFlash(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // An excitation of a level (its index in the gas's levels; 0 in the
    // simplified model, which draws its flash as well) at a pixel; it draws
    // nothing itself.
    virtual void Excitation(int32_t /*col*/, int32_t /*row*/, int32_t /*level*/) {}
};

} // namespace sim
