#pragma once

#include <QString>

// The readout of the accelerating voltage: fixed point with one decimal, at
// most three significant digits, halves away from zero, then " V"; for
// instance "12,5 V" with a comma as the locale's separator. The separator is
// the string Qt gives, whatever its length; none gives ".".
QString VoltageText(long double volts, const QString& localeSeparator);
