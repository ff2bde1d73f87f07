#include "VoltageText.h"

#include <cmath>

QString VoltageText(long double volts, const QString& localeSeparator)
{
    // A thousand volts and more would need the general number format; the
    // slider ends at 30 V, so that never occurs.
    const long double magnitude = std::fabs(volts);
    const bool threeIntegerDigits = magnitude >= 99.95L;
    const long long tenths = threeIntegerDigits
                                 ? std::llround(magnitude) * 10     // three significant digits leave no decimal
                                 : std::llround(magnitude * 10.0L); // halves away from zero

    QString text;
    if (volts < 0 && tenths != 0)
        text += u'-';
    text += QString::number(tenths / 10);
    text += localeSeparator.isEmpty() ? QStringLiteral(".") : localeSeparator;
    text += QChar(u'0' + static_cast<char16_t>(tenths % 10));
    text += QStringLiteral(" V");
    return text;
}
