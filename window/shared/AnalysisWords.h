#pragma once

#include "analysis/Plausibility.h"

#include <QString>

// The analysis of a curve in the window's words: a value with the digits its
// uncertainty warrants in the locale's decimal mark (measure::WithUncertainty),
// and why an excitation energy does not hold.
QString Warranted(double value, double uncertainty, const char* unit);
// "nicht plausibel: …", the reason in a few words.
QString NotPlausibleText(const analysis::Implausible& implausible);
