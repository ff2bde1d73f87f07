#pragma once

#include <array>

// The sizes the window is zoomed to, in per cent of its designed size, and
// how Ctrl+Plus and Ctrl+Minus step through them from any size, also from
// one fitted to the window.
namespace zoom {

inline constexpr std::array<int, 7> Steps = {75, 100, 125, 150, 200, 250, 300};

// The first step above `factor`, or the largest.
int LargerStep(double factor);
// The last step below `factor`, or the smallest.
int SmallerStep(double factor);

} // namespace zoom
