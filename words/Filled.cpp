/*
 * Fills numbered placeholders and writes numbers with a locale's decimal mark. FixedWithMark()
 * rounds on the decimal digits as text and swaps the point for the mark as its last step.
 */
#include "Filled.h"

#include "base/DecimalText.h"

#include <cmath>

namespace words {

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (size_t k = 0; k < pattern.size(); ++k) {
        const char c = pattern[k];
        // One digit only: "%12" is %1 followed by a 2, and "%0" is copied as it stands.
        if (c == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
            const size_t n = size_t(pattern[k + 1] - '1');
            if (n < arguments.size()) {
                text += arguments.begin()[n];
                ++k;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string WithDecimalMark(std::string number, std::string_view mark)
{
    const size_t point = number.find('.');
    if (point != std::string::npos)
        number.replace(point, 1, mark);
    return number;
}

std::string FixedWithMark(double value, int decimals, std::string_view mark)
{
    // Infinity and NaN have no decimal digits to round.
    if (!std::isfinite(value))
        return base::FixedDecimal(value, decimals);
    // Thirty digits more than kept tell an exact half from a value beside
    // it: a double that near a half is the half itself.
    const std::string longer = base::FixedDecimal(std::fabs(value), decimals + 30);
    const size_t point = longer.find('.');
    // Cuts after the kept decimals; the next digit decides. 2.25 to one decimal keeps "2.2", meets
    // a 5 and becomes "2.3".
    std::string kept = longer.substr(0, point + 1 + size_t(decimals));
    if (longer[point + 1 + size_t(decimals)] >= '5') {
        size_t k = kept.size();
        // Carries leftwards through nines: "9.9" turns to "9.0", then "0.0", and the inserted 1
        // makes it "10.0".
        while (k-- > 0) {
            if (kept[k] == '.')
                continue;
            if (kept[k] != '9') {
                ++kept[k];
                break;
            }
            kept[k] = '0';
            if (k == 0)
                kept.insert(kept.begin(), '1');
        }
    }
    if (decimals == 0)
        kept.pop_back(); // the point
    // The rounding worked on the magnitude, so -2.25 becomes "-2.3", away from zero as well.
    if (std::signbit(value))
        kept.insert(kept.begin(), '-');
    return WithDecimalMark(std::move(kept), mark);
}

} // namespace words
