/*
 * Turns typed voltages into whole tenths and back into text for messages. ReadTenths checks
 * syntax, finiteness, size, tenth steps and range in that order, returning the first complaint,
 * and writes tenths only on success.
 */
#include "Tenths.h"

#include "base/DecimalText.h"

#include <cmath>

namespace cli {

namespace {

constexpr double LargestVoltage = 1e6; // beyond this, tenths could overflow
constexpr double TenthTolerance = 1e-9;

} // namespace

std::string FormatVolts(int32_t tenths)
{
    std::string volts = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        volts += '.';
        volts += static_cast<char>('0' + tenths % 10);
    }
    return volts;
}

Fault ReadTenths(std::string_view option, std::string_view text, int32_t lowest, int32_t highest, int32_t& tenths)
{
    double volts = 0;
    const auto [end, error] = base::ReadDecimal(text.data(), text.data() + text.size(), volts);
    const std::string outside = "is outside " + FormatVolts(lowest) + " to " + FormatVolts(highest) + " V";
    // A number too large or small for a double is still a number, so it gets the range message.
    if (error == std::errc::result_out_of_range && end == text.data() + text.size())
        return Complaint(option, text, outside);
    if (error != std::errc{} || end != text.data() + text.size())
        return Complaint(option, text, "is not a number");
    if (!std::isfinite(volts))
        return Complaint(option, text, "is not a finite number");
    if (std::abs(volts) > LargestVoltage)
        return Complaint(option, text, outside);
    // 4.5 scales to 45 and passes; 4.35 scales to 43.5, half a tenth from whole, and is refused.
    // The tolerance absorbs binary rounding.
    const double scaled = volts * 10;
    const double whole = std::round(scaled);
    if (std::abs(scaled - whole) > TenthTolerance)
        return Complaint(option, text, "is not a whole tenth of a volt");
    if (whole < lowest || whole > highest)
        return Complaint(option, text, outside);
    // The range check keeps whole within two int32_t limits, so the cast cannot overflow.
    tenths = static_cast<int32_t>(whole);
    return std::nullopt;
}

} // namespace cli
