#pragma once

#include <string>
#include <string_view>

namespace words {

// The readout of a voltage: fixed point with one decimal, at most three
// significant digits, halves away from zero, then " V"; for instance
// "12,5 V" with a comma as the locale's decimal mark. The mark is the
// string the locale gives, whatever its length; none gives ".".
std::string VoltageText(long double volts, std::string_view decimalMark);

} // namespace words
