#pragma once

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace labfile {

// One line of a results file in long form: quantity,order,value,uncertainty,unit.
struct ResultLine {
    std::string quantity;
    std::string order;
    std::string value;
    std::string uncertainty;
    std::string unit;
    bool operator==(const ResultLine&) const = default;
};

// A results file as our export writes it, read back line by line; or why it
// is not one (the header, a line's fields).
std::variant<std::vector<ResultLine>, std::string> ReadResults(std::istream& in);

} // namespace labfile
