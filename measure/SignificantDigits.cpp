#include "SignificantDigits.h"

#include "base/DecimalText.h"

#include <algorithm>
#include <cmath>

namespace measure {

namespace {

// Longer numbers without an exponent are hard to read.
constexpr size_t LongestFixed = 128;

std::string General(double value)
{
    return base::GeneralDecimal(value, 6);
}

// The number rounded to a multiple of 10^place, without an exponent where
// that stays short.
std::string AtPlace(double value, int place)
{
    const double rounded = std::round(value / std::pow(10.0, place)) * std::pow(10.0, place);
    const int decimals = place < 0 ? -place : 0;
    if (!std::isfinite(rounded))
        return General(value);
    std::string text = base::FixedDecimal(rounded == 0 ? 0.0 : rounded, decimals);
    if (text.size() > LongestFixed)
        return General(value);
    return text;
}

// The place of the last digit kept of the uncertainty: the uncertainty's
// first two digits, rounded, tell whether it starts with 1 or 2. A carry
// (0.96 to 1.0) lands on the same place as one digit would.
int LastPlace(double uncertainty)
{
    const int exponent = static_cast<int>(std::floor(std::log10(uncertainty)));
    const double twoDigits = std::round(uncertainty / std::pow(10.0, exponent - 1));
    return twoDigits < 30 ? exponent - 1 : exponent;
}

} // namespace

Rounded RoundToUncertainty(double value, double uncertainty, char decimalMark)
{
    Rounded rounded;
    if (!(uncertainty > 0) || !std::isfinite(uncertainty)) {
        rounded = {General(value), General(uncertainty)};
    } else {
        const int place = LastPlace(uncertainty);
        rounded = {AtPlace(value, place), AtPlace(uncertainty, place)};
    }
    std::replace(rounded.value.begin(), rounded.value.end(), '.', decimalMark);
    std::replace(rounded.uncertainty.begin(), rounded.uncertainty.end(), '.', decimalMark);
    return rounded;
}

std::string WithUncertainty(double value, double uncertainty, std::string_view unit, char decimalMark)
{
    const Rounded rounded = RoundToUncertainty(value, uncertainty, decimalMark);
    std::string after;
    if (!unit.empty())
        after.append(1, ' ').append(unit);
    std::string text = rounded.value;
    text.append(after).append(" \u00B1 ").append(rounded.uncertainty).append(after);
    return text;
}

} // namespace measure
