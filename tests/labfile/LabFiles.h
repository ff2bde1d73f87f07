#pragma once

// Small lab files in the shapes students bring, made from the synthetic curve
// with known minima, for the reader, the column guess, the sweeps and the
// minima.
#include "SyntheticCurve.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace labfiles {

// A number as a lab program writes it: fixed decimals, point or comma.
inline std::string Number(double value, int decimals, char mark = '.')
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.')
            c = mark;
    }
    return text;
}

inline std::string Scientific(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4e", value);
    return buffer;
}

// Lines joined with a line end after each.
inline std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// Rows of 0 to 30 V in 0.5 V steps, each made by `row` from voltage and current.
inline std::vector<std::string> HandSteps(const std::function<std::string(double, double)>& row)
{
    std::vector<std::string> rows;
    for (int k = 0; k <= 60; ++k)
        rows.push_back(row(k * 0.5, synthetic::MercuryLike(k * 0.5)));
    return rows;
}

} // namespace labfiles
