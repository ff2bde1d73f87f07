#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace words {

// The template with %1 … %9 put in from the arguments, in one pass: what
// an argument brings, a quoted field with "%1" in it say, stays as it is.
// A placeholder with no argument stays too.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// A number written with a point ("12.5", as base/DecimalText writes it)
// with the locale's decimal mark instead.
std::string WithDecimalMark(std::string number, std::string_view mark);

// The number fixed to so many decimals, exact halves away from zero as the
// window's locale rounds ("2.25" to "2.3"), with the locale's decimal mark.
std::string FixedWithMark(double value, int decimals, std::string_view mark);

} // namespace words
