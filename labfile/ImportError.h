#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace labfile {

// Limits of the reader of measured tables: beyond them it stops with an error.
// An oscilloscope's export of a long record is the largest file expected.
inline constexpr int64_t MaxTableBytes = 256 * 1024 * 1024;
inline constexpr int64_t MaxTableRows = 4'000'000;
inline constexpr int64_t MaxTableLineBytes = 64 * 1024;
// No measured voltage or current comes near this; beyond it the arithmetic of
// the analysis would overflow.
inline constexpr double LargestTableValue = 1e15;

// What went wrong with a measured table. words/ImportErrorText.h says each code
// in the front end's language; ImportErrorMessage() gives the English text of the
// command line.
enum class ImportFault {
    Empty,       // nothing but white space
    Binary,      // a control byte: not a text file
    BadEncoding, // UTF-16 with half a character
    LineTooLong, // a line longer than MaxTableLineBytes
    TooLarge,    // more than MaxTableBytes
    TooManyRows, // more than MaxTableRows data lines
    NoTable,     // text only, no line with two numbers
    OneColumn,   // numbers, but never two on one line
    NotANumber,  // text where a column holds numbers
    NotFinite,   // NaN or infinity, or beyond the range of a double
    OutOfRange,  // a finite value beyond LargestTableValue
    ExtraField,  // a data line with more fields than the table has columns
    ReadFailed,  // the stream itself failed
    Cancelled,   // the reading was given up before its end
};

// The fault, where it lies, and the field at fault; each language words it
// for itself.
struct ImportError {
    ImportError() = default;
    ImportError(ImportFault fault, int64_t line = 0, int column = 0, std::string field = {})
        : fault(fault), line(line), column(column), field(std::move(field))
    {
    }

    ImportFault fault = ImportFault::ReadFailed;
    int64_t line = 0;  // 1-based line of the file; 0 where no line is to blame
    int column = 0;    // 1-based column of the field at fault; 0 where none is
    std::string field; // the field at fault, its first MaxQuotedField bytes
};

// How much of a field an error quotes: enough to recognise it.
inline constexpr size_t MaxQuotedField = 40;

// One English line, e.g. "line 12: 'abc' in column 2 is not a number".
std::string ImportErrorMessage(const ImportError& error);

} // namespace labfile
