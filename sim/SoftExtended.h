/*
 * Does floating-point arithmetic on a sign, exponent and 64-bit significand using integer
 * operations only. Arithmetic settles NaN, infinity and zero first, then unpacks the operands into
 * normalised significands, works in 128 bits and hands the result to Pack, which rounds it once to
 * the final format. The comparisons and nextafter skip that path and work on the stored bits,
 * while the conversions to double and to an integer do their own rounding. Values are immutable
 * inputs with no shared state, and the operations are constexpr, so constants can be worked out at
 * compile time.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

namespace sim {

// The x87's 80-bit extended type in software, for targets whose long double
// is another type: a 64-bit significand with its leading bit stored, a 15-bit
// exponent, every operation rounded to nearest even as the x87 rounds with its
// precision set to 64 bits, gradual underflow included. Its bytes are those of
// the x87's long double in memory, so that hashes of the two agree.
class SoftExtended {
public:
    // Leaves both fields at zero, the encoding of +0; the converting constructors rely on that
    // when they return early for a zero.
    constexpr SoftExtended() = default;

    template <std::integral I>
    constexpr SoftExtended(I v) // exact, as any integer the step uses fits 64 bits
    {
        if (v == 0)
            return;
        const bool negative = v < 0;
        // Negates in unsigned arithmetic, because the most negative 64-bit integer has no positive
        // counterpart: 0 - 2^63 wraps to 2^63, the right magnitude, where -v would overflow.
        const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        *this = Pack(negative, 0, static_cast<Wide>(magnitude), false);
    }

    constexpr SoftExtended(double d) // exact
    {
        const uint64_t bits = __builtin_bit_cast(uint64_t, d);
        const bool negative = (bits >> 63) != 0;
        const auto exponent = static_cast<int32_t>((bits >> 52) & 0x7ff);
        const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
        if (exponent == 0x7ff) {
            signExponent_ = static_cast<uint16_t>((negative ? 0x8000 : 0) | MaxExponent);
            // An infinity has only the leading bit set. For a NaN the 52 fraction bits move up by
            // 11 to sit just below the leading bit, and bit 62 is set to make it quiet.
            significand_ = fraction == 0 ? LeadingBit : LeadingBit | (uint64_t{1} << 62) | (fraction << 11);
            return;
        }
        if (exponent == 0 && fraction == 0) {
            signExponent_ = negative ? 0x8000 : 0;
            return;
        }
        // A subnormal double has no hidden leading bit and shares the exponent of the lowest
        // normal ones, hence the 1 in place of 0 below. 1075 is the bias 1023 plus the 52 fraction
        // bits: 1.0 becomes 2^52 * 2^(1023 - 1075).
        const uint64_t whole = exponent == 0 ? fraction : fraction | (uint64_t{1} << 52);
        *this = Pack(negative, (exponent == 0 ? 1 : exponent) - 1075, static_cast<Wide>(whole), false);
    }

    // From a binary128 long double, WebAssembly's, rounded to nearest even.
    // A decimal literal would be rounded twice that way: the step's constants
    // are built from their bits (ExtendedConstant in Precision.h).
    constexpr SoftExtended(long double v)
    {
        // Not dependent on a template parameter, so it is checked wherever the header is compiled,
        // even if this constructor is not called.
        static_assert(sizeof(long double) == 16 && __LDBL_MANT_DIG__ == 113);
        const auto bits = __builtin_bit_cast(Wide, v);
        const bool negative = (bits >> 127) != 0;
        const auto exponent = static_cast<int32_t>((bits >> 112) & 0x7fff);
        const Wide fraction = bits & ((Wide{1} << 112) - 1);
        if (exponent == 0x7fff) {
            signExponent_ = static_cast<uint16_t>((negative ? 0x8000 : 0) | MaxExponent);
            // Shifting by 49 keeps the top 63 of the 112 fraction bits, which fill the places
            // below the leading bit.
            significand_ =
                fraction == 0 ? LeadingBit : LeadingBit | (uint64_t{1} << 62) | static_cast<uint64_t>(fraction >> 49);
            return;
        }
        if (exponent == 0 && fraction == 0) {
            signExponent_ = negative ? 0x8000 : 0;
            return;
        }
        // Binary128 has the same exponent bias as this type, so only the 112 fraction bits need
        // taking off the exponent. The 113-bit significand is longer than 64 bits, and Pack rounds
        // it.
        const Wide whole = exponent == 0 ? fraction : fraction | (Wide{1} << 112);
        *this = Pack(negative, (exponent == 0 ? 1 : exponent) - Bias - 112, whole, false);
    }

    // Stores the bits unchanged, without normalising or checking them. A normal value must come
    // with its leading bit set: 1.0 is 0x3fff with 0x8000000000000000.
    static constexpr SoftExtended FromBits(uint16_t signExponent, uint64_t significand)
    {
        SoftExtended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr uint16_t SignExponent() const { return signExponent_; }
    constexpr uint64_t Significand() const { return significand_; }

    // Rounds straight from the 64-bit significand to the precision the double has at that
    // magnitude, subnormals included, so that there is one rounding only. Explicit because it can
    // lose bits.
    explicit constexpr operator double() const
    {
        const bool negative = (signExponent_ & 0x8000) != 0;
        const uint64_t sign = negative ? uint64_t{1} << 63 : 0;
        if (IsNaN())
            return __builtin_bit_cast(double, sign | (uint64_t{0x7ff} << 52) | (uint64_t{1} << 51) |
                                                  ((significand_ >> 11) & ((uint64_t{1} << 52) - 1)));
        if (IsInfinite())
            return __builtin_bit_cast(double, sign | (uint64_t{0x7ff} << 52));
        if (significand_ == 0)
            return __builtin_bit_cast(double, sign);
        const Unpacked u = Unpack();
        // u.significand * 2^u.exponent with the leading bit at 63.
        const int32_t unbiased = u.exponent + 63;
        // Magnitudes from 2^1024 up overflow here. One just below can still round up to infinity
        // further down, when the carry takes the biased exponent from 2046 to 2047 with a zero
        // fraction.
        if (unbiased > 1023)
            return __builtin_bit_cast(double, sign | (uint64_t{0x7ff} << 52));
        // Dropping 11 of 64 bits leaves the 53 of a normal double. Below the normal range more
        // bits go: an unbiased exponent of -1023 gives a biased one of 0, a shift of 12 and 52
        // bits kept.
        int32_t shift = 11;
        int32_t biased = unbiased + 1023;
        if (biased < 1) {
            shift += 1 - biased;
            biased = 0;
        }
        uint64_t kept = 0;
        if (shift < 64) {
            kept = u.significand >> shift;
            const uint64_t rest = u.significand & ((uint64_t{1} << shift) - 1);
            const uint64_t half = uint64_t{1} << (shift - 1);
            if (rest > half || (rest == half && (kept & 1) != 0))
                ++kept;
        } else if (shift == 64 && u.significand > (uint64_t{1} << 63)) {
            // With all 64 bits shifted out, the value lies between half the smallest subnormal and
            // the whole of it. Above half it rounds up to 1; exactly half goes to the even 0, as
            // do the smaller values with a longer shift.
            kept = 1;
        }
        // A carry into the leading bit moves the exponent up by itself.
        const uint64_t bits = biased == 0 ? kept : (static_cast<uint64_t>(biased) << 52) + kept - (uint64_t{1} << 52);
        // For a normal result, kept still holds its leading bit at 52, which the subtraction above
        // takes out again. A subnormal that rounds up to 2^52 needs no such step: its bits are
        // already those of the smallest normal double.
        return __builtin_bit_cast(double, sign | bits);
    }

    // Rounded to nearest even as the x87's fistp does; out of range, the
    // integer indefinite.
    constexpr int64_t RoundToInteger() const
    {
        constexpr int64_t Indefinite = INT64_MIN;
        if (IsNaN() || IsInfinite())
            return Indefinite;
        if (significand_ == 0)
            return 0;
        const bool negative = (signExponent_ & 0x8000) != 0;
        const Unpacked u = Unpack();
        uint64_t magnitude = 0;
        if (u.exponent >= 0) {
            // The significand is at least 2^63, so a positive exponent means 2^64 or more, beyond
            // either sign's range. At exponent 0 the value is whole and the range check at the end
            // decides.
            if (u.exponent > 0)
                return Indefinite;
            magnitude = u.significand;
        } else if (u.exponent > -64) {
            // Splits the significand into whole part and remainder. For 2.5 the exponent is -62:
            // the whole part is 2, the remainder is exactly half, and 2 is even, so the result is
            // 2; 3.5 has the odd 3 and goes to 4.
            const int32_t shift = -u.exponent;
            magnitude = u.significand >> shift;
            const uint64_t rest = u.significand & ((uint64_t{1} << shift) - 1);
            const uint64_t half = uint64_t{1} << (shift - 1);
            if (rest > half || (rest == half && (magnitude & 1) != 0))
                ++magnitude;
        } else if (u.exponent == -64 && u.significand > (uint64_t{1} << 63)) {
            // Magnitudes between one half and one: all round to 1 but exactly one half, which ties
            // to the even 0. Smaller ones keep the 0.
            magnitude = 1;
        }
        // The range is lopsided: a magnitude of 2^63 fits only as a negative number. Tested after
        // rounding, since rounding up can reach 2^63.
        if (negative ? magnitude > uint64_t{1} << 63 : magnitude >= uint64_t{1} << 63)
            return Indefinite;
        return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    }

    constexpr SoftExtended operator-() const { return FromBits(signExponent_ ^ 0x8000, significand_); }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }

    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b)
    {
        const bool negative = ((a.signExponent_ ^ b.signExponent_) & 0x8000) != 0;
        if (a.IsNaN() || b.IsNaN())
            return EitherNaN(a, b);
        // Infinity times zero has no value and gives the default NaN; infinity times anything else
        // keeps the sign from both operands.
        if (a.IsInfinite() || b.IsInfinite()) {
            if (a.IsZero() || b.IsZero())
                return Indefinite();
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero())
            return FromBits(negative ? 0x8000 : 0, 0);
        const Unpacked ua = a.Unpack();
        const Unpacked ub = b.Unpack();
        // Two 64-bit significands multiply to at most 128 bits, so the product is exact and the
        // sticky flag is false; Pack's rounding is the only one.
        return Pack(negative, ua.exponent + ub.exponent, static_cast<Wide>(ua.significand) * ub.significand, false);
    }

    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b)
    {
        const bool negative = ((a.signExponent_ ^ b.signExponent_) & 0x8000) != 0;
        if (a.IsNaN() || b.IsNaN())
            return EitherNaN(a, b);
        if (a.IsInfinite())
            return b.IsInfinite() ? Indefinite() : Infinity(negative);
        if (b.IsInfinite())
            return FromBits(negative ? 0x8000 : 0, 0);
        // Zero over zero is invalid, while any other finite value over zero gives a signed
        // infinity.
        if (b.IsZero())
            return a.IsZero() ? Indefinite() : Infinity(negative);
        if (a.IsZero())
            return FromBits(negative ? 0x8000 : 0, 0);
        const Unpacked ua = a.Unpack();
        const Unpacked ub = b.Unpack();
        // Two 64-bit steps of long division give a 128-bit quotient with the
        // leading bit at 127, and whether anything was left.
        const int32_t lift = ua.significand >= ub.significand ? 63 : 64;
        // The lift makes the first quotient exactly 64 bits long. For 1/3 the significands are
        // 2^63 and 3 * 2^62; the first is smaller, so it is lifted by 64 and the quotient is
        // 0xAAAAAAAAAAAAAAAA.
        const Wide dividend = static_cast<Wide>(ua.significand) << lift;
        const Wide high = dividend / ub.significand;
        const Wide remainder = dividend % ub.significand;
        // The remainder is less than the divisor, so it can be shifted up by 64 bits without loss
        // and this quotient fits in the low 64 bits.
        const Wide low = (remainder << 64) / ub.significand;
        // Tells Pack that the true quotient is slightly larger than the 128 bits given, so that an
        // apparent tie is rounded up.
        const bool sticky = (remainder << 64) % ub.significand != 0;
        return Pack(negative, ua.exponent - ub.exponent - lift - 64, (high << 64) | low, sticky);
    }

    friend constexpr SoftExtended& operator+=(SoftExtended& a, SoftExtended b) { return a = a + b; }
    friend constexpr SoftExtended& operator-=(SoftExtended& a, SoftExtended b) { return a = a - b; }
    friend constexpr SoftExtended& operator*=(SoftExtended& a, SoftExtended b) { return a = a * b; }
    friend constexpr SoftExtended& operator/=(SoftExtended& a, SoftExtended b) { return a = a / b; }

    // The x87's compares: exact, and false for an unordered pair but in !=.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Equal; }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Less; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Greater; }
    // Spelled out as two accepted orders: the negation of > would be true for a NaN.
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b)
    {
        const Order o = Compare(a, b);
        return o == Order::Less || o == Order::Equal;
    }
    // An integer or double on the left also ends up here, converted by the constructors, as with
    // the frame counter in SimplifiedModel::Frame.
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b)
    {
        const Order o = Compare(a, b);
        return o == Order::Greater || o == Order::Equal;
    }
    // With a double, as the x87 compares with a double in memory.
    friend constexpr bool operator==(SoftExtended a, double b) { return a == SoftExtended(b); }
    friend constexpr bool operator<(SoftExtended a, double b) { return a < SoftExtended(b); }
    friend constexpr bool operator>(SoftExtended a, double b) { return a > SoftExtended(b); }
    friend constexpr bool operator<=(SoftExtended a, double b) { return a <= SoftExtended(b); }
    friend constexpr bool operator>=(SoftExtended a, double b) { return a >= SoftExtended(b); }
    // With a long double, WebAssembly's, after rounding it to this type.
    friend constexpr bool operator==(SoftExtended a, long double b) { return a == SoftExtended(b); }
    friend constexpr bool operator<(SoftExtended a, long double b) { return a < SoftExtended(b); }
    friend constexpr bool operator>(SoftExtended a, long double b) { return a > SoftExtended(b); }
    friend constexpr bool operator<=(SoftExtended a, long double b) { return a <= SoftExtended(b); }
    friend constexpr bool operator>=(SoftExtended a, long double b) { return a >= SoftExtended(b); }
    // The integer is converted exactly, where a detour through double would round those longer
    // than 53 bits.
    template <std::integral I>
    friend constexpr bool operator==(SoftExtended a, I b)
    {
        return a == SoftExtended(b);
    }
    template <std::integral I>
    friend constexpr bool operator<(SoftExtended a, I b)
    {
        return a < SoftExtended(b);
    }
    template <std::integral I>
    friend constexpr bool operator>(SoftExtended a, I b)
    {
        return a > SoftExtended(b);
    }
    template <std::integral I>
    friend constexpr bool operator<=(SoftExtended a, I b)
    {
        return a <= SoftExtended(b);
    }
    template <std::integral I>
    friend constexpr bool operator>=(SoftExtended a, I b)
    {
        return a >= SoftExtended(b);
    }

    // The neighbour of a towards b, as nextafter.
    friend constexpr SoftExtended nextafter(SoftExtended a, SoftExtended b)
    {
        if (a.IsNaN() || b.IsNaN())
            return EitherNaN(a, b);
        // Equal values return b, so that stepping from +0 towards -0 gives -0.
        if (a == b)
            return b;
        // Zero has no significand to step, so the answer is the smallest subnormal with the sign
        // of the direction.
        if (a.IsZero())
            return FromBits(b < a ? 0x8000 : 0, 1);
        const uint16_t sign = a.signExponent_ & 0x8000;
        int32_t biased = a.signExponent_ & MaxExponent;
        uint64_t significand = a.significand_;
        if ((b > a) == (sign == 0)) { // away from zero
            // All ones wraps to 0, which means the next power of two. From the largest finite
            // value this gives exponent 0x7fff with the leading bit alone, the encoding of
            // infinity.
            if (++significand == 0) {
                significand = LeadingBit;
                ++biased;
            } else if (biased == 0 && significand == LeadingBit) {
                // The largest subnormal has stepped up to the smallest normal value, which is
                // stored with exponent 1.
                biased = 1;
            }
        } else if (significand == LeadingBit && biased > 1) {
            // Below a power of two the spacing halves: the neighbour under 1.0 (0x3fff, leading
            // bit alone) is 0x3ffe with all 64 bits set.
            significand = ~uint64_t{0};
            --biased;
        } else {
            --significand;
            // Leaving the smallest normal value downwards clears the leading bit, and a
            // significand without it belongs to exponent 0.
            if (biased == 1 && significand < LeadingBit)
                biased = 0;
        }
        return FromBits(static_cast<uint16_t>(sign | biased), significand);
    }

    // The square root, rounded to nearest as the x87's fsqrt.
    friend constexpr SoftExtended sqrt(SoftExtended a)
    {
        if (a.IsNaN())
            return Quieted(a);
        // Comes before the sign test so that -0 returns itself rather than a NaN.
        if (a.IsZero())
            return a;
        if ((a.signExponent_ & 0x8000) != 0)
            return Indefinite();
        if (a.IsInfinite())
            return a;
        const Unpacked u = a.Unpack();
        // Chosen so that exponent minus lift is even and halves exactly. For 4 the exponent is -61
        // and the lift 63: the root of 2^126 is 2^63, and with exponent -62 that is 2.
        const int32_t lift = (u.exponent & 1) != 0 ? 63 : 64;
        const Wide square = static_cast<Wide>(u.significand) << lift;
        Wide root = 0;
        Wide rest = square;
        // Integer square root, one result bit per pass from the top. At the end root is the whole
        // part, 64 bits long, and rest is square - root * root, so rest > root means the true root
        // lies above root + 1/2.
        for (Wide bit = Wide{1} << 126; bit != 0; bit >>= 2) {
            if (rest >= root + bit) {
                rest -= root + bit;
                root = (root >> 1) + bit;
            } else {
                root >>= 1;
            }
        }
        // Never half way: the root of a whole number is whole or irrational.
        if (rest > root)
            ++root;
        // The root is already rounded to 64 bits, so Pack only normalises it and sets the
        // exponent.
        return Pack(false, (u.exponent - lift) / 2, root, false);
    }

private:
    using Wide = unsigned __int128;
    // Serves both as the mask of the 15 exponent bits and as the exponent reserved for infinities
    // and NaNs.
    static constexpr uint16_t MaxExponent = 0x7fff;
    static constexpr int32_t Bias = 16383;
    static constexpr uint64_t LeadingBit = uint64_t{1} << 63;

    // A finite non-zero value as significand * 2^exponent, the significand's
    // leading bit at 63.
    struct Unpacked {
        uint64_t significand;
        int32_t exponent;
    };

    enum class Order { Less, Equal, Greater, Unordered };

    // Shifts the leading bit out before testing, so that the 63 bits below it alone tell a NaN
    // from an infinity.
    constexpr bool IsNaN() const { return (signExponent_ & MaxExponent) == MaxExponent && (significand_ << 1) != 0; }
    constexpr bool IsInfinite() const
    {
        return (signExponent_ & MaxExponent) == MaxExponent && (significand_ << 1) == 0;
    }
    constexpr bool IsZero() const { return significand_ == 0 && (signExponent_ & MaxExponent) != MaxExponent; }

    // Needs a non-zero significand: for zero the count would be 64, and a shift by that much is
    // undefined. Subnormals are normalised here, so the smallest, significand 1, comes out as 2^63
    // with exponent -16508.
    constexpr Unpacked Unpack() const
    {
        const int32_t biased = signExponent_ & MaxExponent;
        const int32_t exponent = (biased == 0 ? 1 : biased) - Bias - 63;
        const int32_t lead = std::countl_zero(significand_);
        return {significand_ << lead, exponent - lead};
    }

    static constexpr SoftExtended Infinity(bool negative)
    {
        return FromBits(static_cast<uint16_t>((negative ? 0x8000 : 0) | MaxExponent), LeadingBit);
    }
    // The x87's default NaN, the answer of an invalid operation.
    static constexpr SoftExtended Indefinite() { return FromBits(0xffff, 0xC000000000000000u); }
    static constexpr SoftExtended Quieted(SoftExtended n)
    {
        return FromBits(n.signExponent_, n.significand_ | (uint64_t{1} << 62));
    }
    // Of two NaNs the x87 passes on the one with the larger significand.
    static constexpr SoftExtended EitherNaN(SoftExtended a, SoftExtended b)
    {
        if (a.IsNaN() && b.IsNaN())
            return Quieted((a.significand_ << 1) >= (b.significand_ << 1) ? a : b);
        return Quieted(a.IsNaN() ? a : b);
    }

    // Rounds magnitude * 2^exponent, and a little more if sticky, to the
    // type: to nearest even, gradually underflowing, overflowing to infinity.
    static constexpr SoftExtended Pack(bool negative, int32_t exponent, Wide magnitude, bool sticky)
    {
        const uint16_t sign = negative ? 0x8000 : 0;
        // The magnitude must not be zero, or the shift below would be by 128. The callers
        // therefore return early for zeros and for a difference that cancels.
        const auto highWord = static_cast<uint64_t>(magnitude >> 64);
        const int32_t lead =
            highWord != 0 ? std::countl_zero(highWord) : 64 + std::countl_zero(static_cast<uint64_t>(magnitude));
        magnitude <<= lead;
        exponent -= lead;
        // Leading bit at 127: the value is 1.f * 2^(exponent + 127).
        int32_t biased = exponent + 127 + Bias;
        // Keeps the top 64 of 128 bits. Below the normal range the shift grows instead of the
        // result being shifted again after rounding, which would round it twice.
        int32_t shift = 64;
        if (biased < 1) {
            shift += 1 - biased;
            biased = 0;
        }
        uint64_t kept = 0;
        bool half = false;
        if (shift < 128) {
            kept = static_cast<uint64_t>(magnitude >> shift);
            const Wide rest = magnitude & ((Wide{1} << shift) - 1);
            const Wide halfWay = Wide{1} << (shift - 1);
            // half is the first bit dropped and sticky says whether anything lies below it.
            // Together they tell less than half, a tie and more than half apart.
            half = rest >= halfWay;
            sticky = sticky || (rest & (halfWay - 1)) != 0;
        } else {
            // Nothing is kept here. At a shift of 128 the leading bit is itself the half bit, so
            // only a value above one half of the smallest subnormal rounds up to it; further down
            // the result is a signed zero.
            half = shift == 128;
            sticky = sticky || (shift == 128 ? (magnitude << 1) != 0 : magnitude != 0);
        }
        if (half && (sticky || (kept & 1) != 0)) {
            ++kept;
            // All ones rounded up wraps to 0, which stands for 2^64: the leading bit with the next
            // exponent.
            if (kept == 0) {
                kept = LeadingBit;
                ++biased;
            }
        }
        // A subnormal that rounded up to the leading bit has become the smallest normal value. The
        // overflow test follows these adjustments because rounding can also carry the largest
        // exponent over.
        if (biased == 0 && (kept & LeadingBit) != 0)
            biased = 1;
        if (biased >= MaxExponent)
            return Infinity(negative);
        return FromBits(static_cast<uint16_t>(sign | biased), kept);
    }

    static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract)
    {
        if (subtract)
            b = -b;
        if (a.IsNaN() || b.IsNaN())
            return EitherNaN(a, b);
        const bool negativeA = (a.signExponent_ & 0x8000) != 0;
        const bool negativeB = (b.signExponent_ & 0x8000) != 0;
        if (a.IsInfinite() || b.IsInfinite()) {
            // Infinities of opposite sign cancel to no defined value.
            if (a.IsInfinite() && b.IsInfinite() && negativeA != negativeB)
                return Indefinite();
            return a.IsInfinite() ? a : b;
        }
        // Two zeros of opposite sign add to +0, two of the same sign keep it.
        if (b.IsZero())
            return a.IsZero() && negativeA != negativeB ? SoftExtended() : a;
        if (a.IsZero())
            return b;
        Unpacked ua = a.Unpack();
        Unpacked ub = b.Unpack();
        bool negative = negativeA;
        // Puts the larger magnitude first, so that the difference below cannot be negative and the
        // result takes that operand's sign. Comparing exponents first is valid because both
        // significands are normalised.
        if (ua.exponent < ub.exponent || (ua.exponent == ub.exponent && ua.significand < ub.significand)) {
            const Unpacked t = ua;
            ua = ub;
            ub = t;
            negative = negativeB;
        }
        // Both with 64 bits below them; what the alignment shifts out of the
        // smaller one is kept as a set lowest bit.
        const Wide large = static_cast<Wide>(ua.significand) << 64;
        Wide small = static_cast<Wide>(ub.significand) << 64;
        const int32_t distance = ua.exponent - ub.exponent;
        if (distance >= 128) {
            // Too far down to matter except for its presence. With 2^200 - 1 the distance is 200,
            // and large - 1 still rounds back to 2^200.
            small = 1;
        } else if (distance > 0) {
            // Bits are lost only at distances above 64. Subtraction then moves the leading bit
            // down by one place at most, so the set lowest bit stays well below the rounding
            // position.
            const bool lost = (small & ((Wide{1} << distance) - 1)) != 0;
            small = (small >> distance) | (lost ? 1 : 0);
        }
        const int32_t exponent = ua.exponent - 64;
        if (negativeA == negativeB) {
            const Wide sum = large + small;
            // An unsigned sum smaller than one of its terms has wrapped. The carry is put back as
            // bit 127, and the bit shifted out is passed on as sticky.
            if (sum < large) // carried out of 128 bits
                return Pack(negative, exponent + 1, (sum >> 1) | (Wide{1} << 127), (sum & 1) != 0);
            return Pack(negative, exponent, sum, false);
        }
        const Wide difference = large - small;
        // Exact cancellation gives +0 whichever operand was negative, and Pack could not take the
        // zero.
        if (difference == 0)
            return SoftExtended();
        return Pack(negative, exponent, difference, false);
    }

    static constexpr Order Compare(SoftExtended a, SoftExtended b)
    {
        if (a.IsNaN() || b.IsNaN())
            return Order::Unordered;
        if (a.IsZero() && b.IsZero())
            return Order::Equal;
        const bool negativeA = (a.signExponent_ & 0x8000) != 0;
        const bool negativeB = (b.signExponent_ & 0x8000) != 0;
        if (negativeA != negativeB)
            return negativeA ? Order::Less : Order::Greater;
        // With the exponent above the significand, the keys order magnitudes as plain integers,
        // subnormals and infinities included.
        const Wide keyA = (static_cast<Wide>(a.signExponent_ & MaxExponent) << 64) | a.significand_;
        const Wide keyB = (static_cast<Wide>(b.signExponent_ & MaxExponent) << 64) | b.significand_;
        if (keyA == keyB)
            return Order::Equal;
        // Among negative values the larger magnitude is the lesser: for -2 and -1 keyA is the
        // larger, and the result is Less.
        return (keyA < keyB) != negativeA ? Order::Less : Order::Greater;
    }

    // The order of the two fields matters: the x87 stores the significand in the first eight bytes
    // and the sign and exponent in the next two.
    uint64_t significand_ = 0;
    uint16_t signExponent_ = 0;
};

// Ten bytes of value and six of padding, the size of long double on x86-64, so arrays of either
// type have the same stride.
static_assert(sizeof(SoftExtended) == 16);

} // namespace sim
