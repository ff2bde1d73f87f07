#pragma once

#include "CurvePoint.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <variant>

namespace measure {

// The header line of our own export. The retarding voltage came last, so that
// files from before it keep their columns.
inline constexpr const char* CurveCsvHeader =
    "voltage_V,current_pA,uncertainty_pA,collector_electrons,simulated_s,retarding_V";

// Writes the header line and one line per point, numbers in the C locale's
// shortest form that reads back to the same value, whatever the user's locale.
// An unknown collector count (-1) or time (0) is left as an empty field.
void WriteCurveCsv(std::ostream& out, std::span<const CurvePoint> points);

// Limits of the reader: beyond them it stops with an error.
inline constexpr int64_t MaxCsvDataLines = 100'000;
inline constexpr int64_t MaxCsvBytes = 16 * 1024 * 1024;
inline constexpr int64_t MaxCsvLineBytes = 4 * 1024;

enum class CsvFault {
    Empty,         // nothing but white space
    Binary,        // a NUL or other control byte: not a text file
    LineTooLong,   // a line longer than MaxCsvLineBytes
    TooLarge,      // more than MaxCsvBytes
    TooManyLines,  // more than MaxCsvDataLines data lines
    NoData,        // text only, no line with two numbers
    OneColumn,     // numbers, but never two on one line
    NotANumber,    // a data line with a value that is not a number
    NotFinite,     // NaN or infinity
    MissingColumn, // a data line with too few fields
    ReadFailed,    // the stream itself failed
};

struct CsvError {
    CsvFault fault;
    int64_t line; // 1-based line of the file; 0 where no line is to blame
};

// Reads our own export, or any table of voltage and current: UTF-8 or Latin-1,
// with or without a byte-order mark, LF or CRLF, text lines before the data,
// fields separated by semicolons or tabs (decimal comma or point) or by commas
// (decimal point only). Under our own header line the columns are found by
// name; otherwise the first two numbers of the first data line are voltage and
// current. A file without a retarding voltage was made at 1.5 V. Blank lines,
// and rows of nothing but separators, are skipped.
std::variant<Curve, CsvError> ReadCurveCsv(std::istream& in);

} // namespace measure
