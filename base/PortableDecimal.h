#pragma once

#include "DecimalText.h"

namespace base::portable {

// The decimal text of DecimalText.h through the C library, for targets whose
// standard library lacks the floating to_chars and from_chars. Built on
// every target, so that a native test holds them against the standard
// library's.
std::string ShortestDecimal(double value);
std::string GeneralDecimal(double value, int precision);
std::string FixedDecimal(double value, int decimals);
DecimalRead ReadDecimal(const char* first, const char* last, double& value);

} // namespace base::portable
