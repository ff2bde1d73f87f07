#pragma once

#include "Precision.h"

#include <cstdint>
#include <cstring>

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
inline double Stepped(double d, bool up)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    bits = (d > 0) == up ? bits + 1 : bits - 1;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

inline double NextDown(double d)
{
    return Stepped(d, false);
}

inline double NextUp(double d)
{
    return Stepped(d, true);
}

} // namespace detail

inline Threshold Around(Extended c)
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
