#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace analysis {

// The tube's settings our own export of a curve writes beside each point,
// as written: what tells its curves apart.
struct FileSettings {
    std::string model;
    std::string gas;
    double temperatureC = std::numeric_limits<double>::quiet_NaN(); // empty for a noble gas
    double contactVolts = std::numeric_limits<double>::quiet_NaN();
};

// A sweep of a measured table made ready to be shown: its points in volts
// and in the current column's unit, signed as chosen.
struct MeasuredCurve {
    std::vector<double> volts;
    std::vector<double> current;
    std::optional<double> retarding;               // where the table has a column of it
    size_t sweep = 0;                              // 0-based among the table's sweeps
    std::optional<FileSettings> settings;          // where the table is one of our exports with a model column
    double voltageFactor = 1;                      // what the voltage column was multiplied by to give these volts
    std::optional<double> ovenSaid = std::nullopt; // °C, where the file says at which oven it was measured
};

} // namespace analysis
