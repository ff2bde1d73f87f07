#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#if defined(KOLVANE_EXTENDED_SOFTWARE) || defined(KOLVANE_EXTENDED_BINARY64)
#include "SoftExtended.h"
#endif

namespace sim {

// The simplified model's arithmetic: an 80-bit extended float with a 64-bit
// significand, rounded to nearest after each operation; only in it do the
// electrons take the paths the golden run records. On x86 that is long
// double. Where long double is another type, a build takes the same type in
// software, or binary64 where it declares the paths may differ.
#if defined(KOLVANE_EXTENDED_SOFTWARE)
using Extended = SoftExtended;
#elif defined(KOLVANE_EXTENDED_BINARY64)
using Extended = double;
#else
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "the simplified step needs long double to be the 80-bit x87 extended type");
#endif

// Rounded to the nearest integer, ties to even, as the x87's fistp rounds.
inline int64_t RoundToInteger(Extended v)
{
#if defined(KOLVANE_EXTENDED_SOFTWARE)
    return v.RoundToInteger();
#elif defined(KOLVANE_EXTENDED_BINARY64)
    return std::llrint(v);
#else
    return std::lrint(v);
#endif
}

namespace detail {

#if !defined(KOLVANE_EXTENDED_SOFTWARE) && !defined(KOLVANE_EXTENDED_BINARY64)
// The x87 bits of a finite long double, worked out by exact scalings.
consteval bool HasX87Bits(long double v, uint16_t signExponent, uint64_t significand)
{
    uint16_t sign = 0;
    if (v < 0) {
        sign = 0x8000;
        v = -v;
    }
    if (v == 0)
        return signExponent == sign && significand == 0;
    int32_t exponent = 0;
    while (v >= 2) {
        v /= 2;
        ++exponent;
    }
    while (v < 1) {
        v *= 2;
        --exponent;
    }
    const long double scaled = v * 9223372036854775808.0L; // 2^63
    return signExponent == (sign | (exponent + 16383)) && significand == static_cast<uint64_t>(scaled);
}
#endif

} // namespace detail

// A constant that no integer or double holds, given both as the literal and
// as the bits of the x87 value it stands for: the native build checks the
// bits against the literal, and the software type is built from them, so
// that it is not rounded a second time from a wider long double.
consteval Extended ExtendedConstant(long double literal, uint16_t signExponent, uint64_t significand)
{
#if defined(KOLVANE_EXTENDED_SOFTWARE)
    (void)literal;
    return SoftExtended::FromBits(signExponent, significand);
#elif defined(KOLVANE_EXTENDED_BINARY64)
    (void)literal;
    return static_cast<double>(SoftExtended::FromBits(signExponent, significand));
#else
    if (!detail::HasX87Bits(literal, signExponent, significand))
        throw "the bits given are not those of the literal";
    return literal;
#endif
}

} // namespace sim
