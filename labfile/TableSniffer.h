#pragma once

#include "ImportError.h"
#include "Table.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace labfile {

// What the first lines of a text tell about its table: the delimiter, where
// the data starts, the header and unit lines above it, comment and preamble
// lines, rows of numbers that are not data, and which columns hold numbers.
struct SniffedTable {
    TableLayout layout;
    std::vector<std::string> labels; // one per column
    std::vector<std::string> notes;  // one per column
    std::vector<bool> numeric;       // one per column
};

// A delimiter told is taken as it is; a decimal mark told decides which
// fields are numbers.
std::variant<SniffedTable, ImportError> SniffTable(std::string_view text, const ReadChoices& choices = {});

// A comment line: '#', '%' or '//' first.
bool IsCommentLine(std::string_view line);
// A line with nothing but blanks, delimiters and quotes: a spreadsheet writes
// an empty row as ";;;".
bool IsBlankLine(std::string_view line);

} // namespace labfile
