#include "ImportError.h"

namespace labfile {

namespace {

std::string Field(const ImportError& error)
{
    return "'" + error.field + "' in column " + std::to_string(error.column);
}

std::string What(const ImportError& error)
{
    switch (error.fault) {
    case ImportFault::Empty: return "the file is empty";
    case ImportFault::Binary: return "a control character: this is not a text file";
    case ImportFault::BadEncoding: return "not valid UTF-16: half a character";
    case ImportFault::LineTooLong: return "the line is longer than 65536 bytes";
    case ImportFault::TooLarge: return "the file is larger than 256 MB";
    case ImportFault::TooManyRows: return "more than 4000000 data lines";
    case ImportFault::NoTable: return "no line with two numbers: no table found";
    case ImportFault::OneColumn: return "only one number on each line: a curve needs two columns";
    case ImportFault::NotANumber: return Field(error) + " is not a number";
    case ImportFault::NotFinite: return Field(error) + " is not a finite number";
    case ImportFault::OutOfRange: return Field(error) + " is beyond 1e15, not a measured value";
    case ImportFault::ExtraField: return Field(error) + " lies beyond the columns of the table";
    case ImportFault::Cancelled: return "the reading was given up";
    case ImportFault::ReadFailed: break;
    }
    return "the file could not be read";
}

} // namespace

std::string ImportErrorMessage(const ImportError& error)
{
    if (error.line > 0)
        return "line " + std::to_string(error.line) + ": " + What(error);
    return What(error);
}

} // namespace labfile
