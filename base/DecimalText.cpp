#include "DecimalText.h"

#include "PortableDecimal.h"

#include <charconv>

namespace base {

#if defined(__cpp_lib_to_chars)

namespace {

// Room enough for any double in the form asked for.
template <typename... Format>
std::string Written(double value, size_t room, Format... format)
{
    std::string text(room, '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, format...).ptr;
    text.resize(static_cast<size_t>(end - text.data()));
    return text;
}

} // namespace

std::string ShortestDecimal(double value)
{
    return Written(value, 32);
}

std::string GeneralDecimal(double value, int precision)
{
    return Written(value, 32 + static_cast<size_t>(precision), std::chars_format::general, precision);
}

// The largest double has 309 digits before the point.
std::string FixedDecimal(double value, int decimals)
{
    return Written(value, 320 + static_cast<size_t>(decimals), std::chars_format::fixed, decimals);
}

DecimalRead ReadDecimal(const char* first, const char* last, double& value)
{
    const auto [end, error] = std::from_chars(first, last, value);
    return {end, error};
}

#else

std::string ShortestDecimal(double value)
{
    return portable::ShortestDecimal(value);
}

std::string GeneralDecimal(double value, int precision)
{
    return portable::GeneralDecimal(value, precision);
}

std::string FixedDecimal(double value, int decimals)
{
    return portable::FixedDecimal(value, decimals);
}

DecimalRead ReadDecimal(const char* first, const char* last, double& value)
{
    return portable::ReadDecimal(first, last, value);
}

#endif

} // namespace base
