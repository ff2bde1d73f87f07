#pragma once

#include <QString>

// words::VoltageText for the window's texts, "12,5 V" with the separator
// Qt gives.
QString VoltageText(long double volts, const QString& localeSeparator);
