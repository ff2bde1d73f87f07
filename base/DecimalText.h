#pragma once

#include <string>
#include <system_error>

namespace base {

// Decimal numbers as text the way std::to_chars and std::from_chars have
// them: no locale, a point for the decimal mark. Where the standard library
// has the floating forms of those they do the work; elsewhere our own
// (PortableDecimal.h) do, digit for digit alike.

// The fewest digits that read back as the same double, without an exponent
// unless that is shorter.
std::string ShortestDecimal(double value);
// Like printf's %.*g.
std::string GeneralDecimal(double value, int precision);
// Like printf's %.*f.
std::string FixedDecimal(double value, int decimals);

struct DecimalRead {
    const char* end;
    std::errc error;
};

// Reads the longest number at first: an optional minus, digits with an
// optional point and exponent, or inf, infinity and nan. A value out of the
// double's range reports result_out_of_range and leaves value as it was.
DecimalRead ReadDecimal(const char* first, const char* last, double& value);

} // namespace base
