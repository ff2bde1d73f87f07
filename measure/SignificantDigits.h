#pragma once

#include <string>
#include <string_view>

namespace measure {

// A value and its uncertainty written with the digits the uncertainty
// warrants: one significant digit of the uncertainty, two where it starts
// with 1 or 2, and the value to the same place. The decimal mark is told,
// a point unless the reader's locale wants another.
struct Rounded {
    std::string value;
    std::string uncertainty;
};
Rounded RoundToUncertainty(double value, double uncertainty, char decimalMark = '.');

// Both so rounded with the unit after each: "4.91 V ± 0.04 V", or without
// a unit "0.012 ± 0.004". Every value of an analysis that has an
// uncertainty is written so.
std::string WithUncertainty(double value, double uncertainty, std::string_view unit, char decimalMark = '.');

} // namespace measure
