#pragma once

#include "Precision.h"

#include <bit>
#include <cstdint>

namespace sim {

// An extended constant with the doubles on either side of it. Comparing an
// extended value with a double costs one load where an extended constant
// costs several, so the compares below settle on the doubles and take the
// exact extended compare only for values between them. The result is always
// that of the exact compare.
struct Threshold {
    Extended exact;
    double below; // the largest double <= exact
    double above; // the smallest double >= exact
};

namespace detail {

// Neighbours of a finite, non-zero double.
constexpr double NextDown(double d)
{
    const auto bits = std::bit_cast<uint64_t>(d);
    return std::bit_cast<double>(d > 0 ? bits - 1 : bits + 1);
}

constexpr double NextUp(double d)
{
    const auto bits = std::bit_cast<uint64_t>(d);
    return std::bit_cast<double>(d > 0 ? bits + 1 : bits - 1);
}

} // namespace detail

constexpr Threshold Around(Extended c)
{
    const auto d = static_cast<double>(c);
    return {c, d <= c ? d : detail::NextDown(d), d >= c ? d : detail::NextUp(d)};
}

inline bool Below(Extended x, const Threshold& t) // x < t.exact
{
    if (x < t.below)
        return true;
    if (x >= t.above)
        return false;
    return x < t.exact;
}

inline bool AtOrAbove(Extended x, const Threshold& t) // x >= t.exact
{
    return !Below(x, t);
}

inline bool Above(Extended x, const Threshold& t) // x > t.exact
{
    if (x > t.above)
        return true;
    if (x <= t.below)
        return false;
    return x > t.exact;
}

inline bool AtOrBelow(Extended x, const Threshold& t) // x <= t.exact
{
    return !Above(x, t);
}

} // namespace sim
