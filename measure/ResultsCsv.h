#pragma once

#include "analysis/Minima.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace measure {

inline constexpr const char* ResultsCsvHeader = "quantity,order,value,uncertainty,unit";

// What the evaluation of one measured curve gives for a report.
struct Results {
    std::string file;
    // How the file was read, as quantity, value and unit: the columns, the
    // factor on the voltage, the current's unit, the sweep.
    struct Setting {
        std::string quantity;
        std::string value;
        std::string unit;
    };
    std::vector<Setting> settings;
    std::vector<analysis::Minimum> minima;
    std::string gas; // the gas the spacing fits, empty where none does
};

// The results in long form, one quantity a line under ResultsCsvHeader: the
// file and settings, each minimum (its order, place and σ), the spacings by
// the orders they lie between ("1-2"), ΔU, E_a and λ/L where the minima give
// them, the gas. Numbers with the digits their uncertainty warrants, with a
// point whatever the locale; a field with a comma or quote is quoted.
void WriteResultsCsv(std::ostream& out, const Results& results);

} // namespace measure
