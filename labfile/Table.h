#pragma once

#include "TableFields.h"
#include "TextDecoding.h"
#include "TextLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace labfile {

// How a measured table is written, as the sniffing found it.
struct TableLayout {
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::Lf;
    Delimiter delimiter = Delimiter::Comma;
    DecimalMark decimal = DecimalMark::Either;
    std::vector<int64_t> headerLines; // names, then units; empty without a header
    std::vector<int64_t> noteLines;   // rows of numbers above the data that are not data
    int64_t firstDataLine = 0;
    int columns = 0;
};

// What the user told of a table's layout, in place of the guess.
struct ReadChoices {
    std::optional<Delimiter> delimiter;
    DecimalMark decimal = DecimalMark::Either;
};

struct TableColumn {
    std::string label; // the header lines' fields, joined; empty without a header
    std::string note;  // its field in the rows that are not data, e.g. a heater voltage
    bool numeric = true;
    std::vector<double> values;     // numeric: one per row, NaN where the field is empty
    std::vector<std::string> texts; // text: one per row
};

struct Table {
    TableLayout layout;
    std::vector<TableColumn> columns;
    std::vector<int32_t> lines; // the file's line of each row
};

} // namespace labfile
