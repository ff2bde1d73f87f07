#pragma once

#include <string>

namespace measure {

// A value and its uncertainty written with the digits the uncertainty
// warrants: one significant digit of the uncertainty, two where it starts
// with 1 or 2, and the value to the same place. Decimal point, whatever the
// locale.
struct Rounded {
    std::string value;
    std::string uncertainty;
};
Rounded RoundToUncertainty(double value, double uncertainty);

} // namespace measure
