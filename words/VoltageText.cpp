#include "VoltageText.h"

#include <cmath>

namespace words {

std::string VoltageText(long double volts, std::string_view decimalMark)
{
    // A thousand volts and more would need the general number format; the
    // slider ends at 30 V, so that never occurs.
    const long double magnitude = std::fabs(volts);
    const bool threeIntegerDigits = magnitude >= 99.95L;
    const long long tenths = threeIntegerDigits
                                 ? std::llround(magnitude) * 10     // three significant digits leave no decimal
                                 : std::llround(magnitude * 10.0L); // halves away from zero

    std::string text;
    if (volts < 0 && tenths != 0)
        text += '-';
    text += std::to_string(tenths / 10);
    text += decimalMark.empty() ? std::string_view(".") : decimalMark;
    text += char('0' + tenths % 10);
    text += " V";
    return text;
}

} // namespace words
