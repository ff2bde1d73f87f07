/*
 * Converts between QString and the std::string that words::VoltageText works with.
 */
#include "VoltageText.h"

#include "words/VoltageText.h"

QString VoltageText(long double volts, const QString& localeSeparator)
{
    return QString::fromStdString(words::VoltageText(volts, localeSeparator.toStdString()));
}
