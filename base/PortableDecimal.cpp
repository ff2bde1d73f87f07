#include "PortableDecimal.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace base::portable {

namespace {

// The C library writes and reads the locale's decimal mark; ours is a point.
char LocaleMark()
{
    return *std::localeconv()->decimal_point;
}

std::string Printed(const char* format, int digits, double value)
{
    const int length = std::snprintf(nullptr, 0, format, digits, value);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, digits, value);
    text.pop_back();
    const char mark = LocaleMark();
    if (mark != '.') {
        const size_t at = text.find(mark);
        if (at != std::string::npos)
            text[at] = '.';
    }
    return text;
}

bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

double Parsed(std::string text)
{
    const char mark = LocaleMark();
    if (mark != '.') {
        const size_t at = text.find('.');
        if (at != std::string::npos)
            text[at] = mark;
    }
    return std::strtod(text.c_str(), nullptr);
}

// A number as its significant digits and the power of ten of the first.
struct Digits {
    std::string digits;
    int exponent;
};

// The form with an exponent, "d.ddde-05", as printf has it.
Digits Split(const std::string& scientific)
{
    Digits d{{}, 0};
    const size_t e = scientific.find('e');
    for (size_t i = 0; i < e; ++i)
        if (scientific[i] >= '0' && scientific[i] <= '9')
            d.digits += scientific[i];
    d.exponent = std::atoi(scientific.c_str() + e + 1);
    return d;
}

// The digits of the same length one unit up or down in their last place:
// 9.99 up is 1.00 at the next power, 1.00 down is 9.99 at the one before.
Digits Neighbour(Digits d, bool up)
{
    for (size_t i = d.digits.size(); i-- > 0;) {
        char& c = d.digits[i];
        if (c != (up ? '9' : '0')) {
            c = static_cast<char>(up ? c + 1 : c - 1);
            break;
        }
        c = up ? '0' : '9';
    }
    if (up && d.digits[0] == '0') {
        d.digits[0] = '1';
        ++d.exponent;
    } else if (!up && d.digits[0] == '0') {
        d.digits.erase(0, 1);
        d.digits += '9';
        --d.exponent;
    }
    return d;
}

std::string Scientific(const Digits& d)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

// Without an exponent, for a number that is not whole.
std::string Fixed(const Digits& d)
{
    if (d.exponent < 0)
        return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + '.' +
           d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

// Digits of the length given that read back as value, the nearest of them
// to it where two do. Where the nearest lies just outside the narrower side
// of a power of two, the one beyond value on the wider side may.
std::optional<Digits> ReadBackDigits(double value, int precision)
{
    const Digits nearest = Split(Printed("%.*e", precision - 1, value));
    if (Same(Parsed(Scientific(nearest)), value))
        return nearest;
    for (const bool up : {false, true}) {
        const Digits other = Neighbour(nearest, up);
        if (Same(Parsed(Scientific(other)), value))
            return other;
    }
    return std::nullopt;
}

// The shortest digits that read back as value. A length that does has every
// longer one do too, so the search halves the lengths; 17 always do.
Digits ShortestDigits(double value)
{
    int low = 1;
    int high = 17;
    Digits best = Split(Printed("%.*e", high - 1, value));
    while (low < high) {
        const int middle = (low + high) / 2;
        if (std::optional<Digits> digits = ReadBackDigits(value, middle)) {
            best = std::move(*digits);
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return best;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of word at the start of text, in any case, or 0.
size_t Starts(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return 0;
    for (size_t i = 0; i < word.size(); ++i)
        if ((text[i] | 0x20) != word[i])
            return 0;
    return word.size();
}

} // namespace

std::string ShortestDecimal(double value)
{
    if (!std::isfinite(value) || value == 0)
        return Printed("%.*g", 1, value);
    Digits d = ShortestDigits(std::fabs(value));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    const std::string scientific = Scientific(d);
    // A whole number without an exponent has all its digits, exact: the
    // shortest digits padded with zeros would be as long but another number.
    const bool whole = d.exponent + 1 >= static_cast<int>(d.digits.size());
    const std::string fixed = whole ? Printed("%.*f", 0, std::fabs(value)) : Fixed(d);
    return (std::signbit(value) ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::string GeneralDecimal(double value, int precision)
{
    return Printed("%.*g", precision, value);
}

std::string FixedDecimal(double value, int decimals)
{
    return Printed("%.*f", decimals, value);
}

DecimalRead ReadDecimal(const char* first, const char* last, double& value)
{
    const std::string_view text(first, static_cast<size_t>(last - first));
    size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool negative = at == 1;
    const std::string_view rest = text.substr(at);
    if (const size_t word = Starts(rest, "infinity") ? 8 : Starts(rest, "inf")) {
        value = negative ? -INFINITY : INFINITY;
        return {first + at + word, std::errc{}};
    }
    if (const size_t word = Starts(rest, "nan")) {
        size_t end = at + word;
        if (end < text.size() && text[end] == '(') {
            size_t close = end + 1;
            while (close < text.size() &&
                   (IsDigit(text[close]) || ((text[close] | 0x20) >= 'a' && (text[close] | 0x20) <= 'z') ||
                    text[close] == '_'))
                ++close;
            if (close < text.size() && text[close] == ')')
                end = close + 1;
        }
        value = negative ? -NAN : NAN;
        return {first + end, std::errc{}};
    }
    std::string number(negative ? "-" : "");
    bool nonZero = false;
    size_t digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
        number += text[at];
        nonZero = nonZero || text[at] != '0';
    }
    if (at < text.size() && text[at] == '.') {
        number += '.';
        for (++at; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
            number += text[at];
            nonZero = nonZero || text[at] != '0';
        }
    }
    if (digits == 0)
        return {first, std::errc::invalid_argument};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            number += 'e';
            number.append(text.substr(at + 1, exponent - at - 1));
            for (at = exponent; at < text.size() && IsDigit(text[at]); ++at)
                number += text[at];
        }
    }
    const double parsed = Parsed(number);
    if (std::isinf(parsed) || (parsed == 0 && nonZero))
        return {first + at, std::errc::result_out_of_range};
    value = parsed;
    return {first + at, std::errc{}};
}

} // namespace base::portable
