/*
 * Checks the portable decimal writers and reader against the standard library's own. Values()
 * supplies the doubles and Standard() writes them with std::to_chars as the reference.
 * ExpectReadAlike() reads one text with std::from_chars and with ReadDecimal() and compares where
 * they stop, the error and the value. The read test feeds the written doubles back in, so it also
 * covers texts the writers produce. The last test uses fixed expected texts instead, under a
 * locale whose decimal mark is a comma.
 */
#include "base/PortableDecimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Copies the bytes, as reading an integer through a double pointer would break the aliasing rules.
// The result may be infinite or not a number.
double FromBits(uint64_t bits)
{
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Doubles of every magnitude, sign and length of digits: random bit
// patterns, random values at the scales the program writes (volts, amperes,
// seconds), and the edges.
std::vector<double> Values()
{
    // 5e-324 is the smallest subnormal; the 2.225e-308 pair is the smallest normal value and the
    // largest subnormal below it. 9007199254740993 is 2^53 + 1, which no double holds, so it
    // rounds to the even 9007199254740992.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  0.3,
                                  1e23,
                                  5e-324,
                                  -5e-324,
                                  2.2250738585072014e-308,
                                  2.2250738585072009e-308,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  9007199254740993.0,
                                  123456789012345680.0,
                                  1e15,
                                  1e16,
                                  1e21,
                                  1e22,
                                  0.0001,
                                  0.001,
                                  1234500000.0,
                                  12345000000.0,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    // Above a normal power of two the gap to the next double is twice the gap below, a case that
    // shortest-digit code must treat apart.
    for (int e = -1074; e <= 1023; ++e)
        values.push_back(std::ldexp(1.0, e));
    for (int e = -323; e <= 308; ++e)
        values.push_back(std::pow(10.0, e));
    // The fixed seed repeats the same bit patterns on each run, so a difference can be found
    // again.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 200'000; ++i) {
        const double d = FromBits(random());
        // About 1 pattern in 2048 has all exponent bits set and is dropped; not-a-number has its
        // own test.
        if (std::isfinite(d))
            values.push_back(d);
    }
    std::uniform_real_distribution<double> unit(0, 1);
    for (const double scale : {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1.0, 10.0, 100.0, 1e3, 1e6})
        for (int i = 0; i < 20'000; ++i)
            values.push_back(scale * unit(random));
    // Tenths of volts and their sums, as the curve's voltages are.
    for (int tenths = 0; tenths <= 1000; ++tenths)
        values.push_back(tenths / 10.0);
    return values;
}

template <typename... Format>
std::string Standard(double value, Format... format)
{
    // Must hold the longest text, as only the end pointer is read: even the lowest double with 12
    // decimals takes 1 + 309 + 1 + 12 = 323 characters.
    char text[512];
    const auto end = std::to_chars(text, text + sizeof text, value, format...).ptr;
    return std::string(text, end);
}

} // namespace

TEST(PortableDecimal, WritesDigitForDigitAsToChars)
{
    int differences = 0;
    for (const double value : Values()) {
        const std::string shortest = base::portable::ShortestDecimal(value);
        // The count rises only on a mismatch, as && stops at the first false operand. It is shared
        // by all three writers: ten mismatches are printed, the rest only counted, and the final
        // check fails on one or more.
        if (shortest != Standard(value) && ++differences <= 10)
            ADD_FAILURE() << "shortest of " << Standard(value) << ": " << shortest;
        for (const int precision : {1, 6, 17}) {
            const std::string general = base::portable::GeneralDecimal(value, precision);
            if (general != Standard(value, std::chars_format::general, precision) && ++differences <= 10)
                ADD_FAILURE() << "%." << precision << "g of " << Standard(value) << ": " << general;
        }
        // Fixed notation is compared only below 1e20, which also leaves out the infinities.
        if (std::fabs(value) < 1e20) {
            for (const int decimals : {0, 1, 3, 12}) {
                const std::string fixed = base::portable::FixedDecimal(value, decimals);
                if (fixed != Standard(value, std::chars_format::fixed, decimals) && ++differences <= 10)
                    ADD_FAILURE() << "%." << decimals << "f of " << Standard(value) << ": " << fixed;
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(PortableDecimal, WritesNotANumberAsToChars)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(base::portable::ShortestDecimal(nan), Standard(nan));
    EXPECT_EQ(base::portable::ShortestDecimal(-nan), Standard(-nan));
}

namespace {

void ExpectReadAlike(const std::string& text)
{
    SCOPED_TRACE(text);
    const char* first = text.data();
    const char* last = first + text.size();
    // Both start from 42, so a failed read must leave the value alone in both: "-" has to end with
    // 42 twice.
    double standard = 42;
    const auto [standardEnd, standardError] = std::from_chars(first, last, standard);
    double portable = 42;
    const auto [portableEnd, portableError] = base::portable::ReadDecimal(first, last, portable);
    EXPECT_EQ(portableEnd - first, standardEnd - first);
    EXPECT_EQ(portableError, standardError);
    // Not-a-number never equals itself, so only its kind is compared. Other values are compared
    // byte by byte, which tells -0 from 0.
    if (std::isnan(standard))
        EXPECT_TRUE(std::isnan(portable));
    else
        EXPECT_EQ(std::memcmp(&portable, &standard, sizeof portable), 0) << portable << " against " << standard;
}

} // namespace

TEST(PortableDecimal, ReadsAsFromChars)
{
    // from_chars takes no leading plus or space, reads "1e+" as 1 and stops before the e, and
    // reads "0x10" as 0. Half the smallest subnormal is about 2.47e-324, so 2.4e-324 and 2.5e-324
    // round to different sides.
    const char* const texts[] = {"",
                                 "-",
                                 ".",
                                 "-.",
                                 "+1",
                                 " 1",
                                 "1",
                                 "-0",
                                 "0.",
                                 ".5",
                                 "-.5e1",
                                 "1e",
                                 "1e+",
                                 "1e-x",
                                 "1E5",
                                 "1.5e3x",
                                 "12,5",
                                 "0x10",
                                 "1e400",
                                 "-1e400",
                                 "1e-400",
                                 "4.9e-324",
                                 "2.4e-324",
                                 "2.5e-324",
                                 "1e-310",
                                 "inf",
                                 "-INF",
                                 "Infinity",
                                 "infinit",
                                 "nan",
                                 "-NaN",
                                 "nan(123abc_)",
                                 "nan(1",
                                 "nanx",
                                 "in",
                                 "1.7976931348623157e308",
                                 "1.7976931348623159e308",
                                 "00000000000000000000000000000000001.5",
                                 "0.000000000000000000000000000000000000000000000001",
                                 "2.22507385850720113605740979670913197593481954635164564e-308",
                                 "9007199254740993",
                                 "9007199254740992.99999999999999999999999999999999999999999999999999"};
    for (const char* text : texts)
        ExpectReadAlike(text);
    for (const double value : Values()) {
        ExpectReadAlike(base::portable::ShortestDecimal(value));
        // The semicolon checks that reading stops right after the number; the 25 digits below are
        // more than a double needs and must still round correctly.
        ExpectReadAlike(Standard(value, std::chars_format::general, 17) + ";");
        ExpectReadAlike(Standard(value, std::chars_format::general, 25));
    }
}

// The C library's decimal mark follows the locale; ours stays a point.
TEST(PortableDecimal, IgnoresTheLocalesDecimalMark)
{
    // Kept as a copy, since a later setlocale call may overwrite the string returned here.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "the German locale is missing";
    // Without a comma in force here the checks below would prove nothing.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(base::portable::ShortestDecimal(2.5), "2.5");
    EXPECT_EQ(base::portable::GeneralDecimal(1234.5678, 6), "1234.57");
    EXPECT_EQ(base::portable::FixedDecimal(-0.25, 3), "-0.250");
    double value = 0;
    const std::string text = "12.25;";
    const auto [end, error] = base::portable::ReadDecimal(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(value, 12.25);
    EXPECT_EQ(end, text.data() + 5);
    EXPECT_EQ(error, std::errc{});
    std::setlocale(LC_NUMERIC, before.c_str());
}
