#pragma once

#include "ImportError.h"
#include "Table.h"
#include "base/StopToken.h"

#include <iosfwd>
#include <string_view>
#include <variant>

namespace labfile {

// Reads a measured table in any of the shapes lab files come in: the text is
// decoded, its layout sniffed from the first lines, then every line from the
// first data line on is read into typed columns. Blank lines, comment lines
// and lines without any number (a header repeated between blocks) are
// skipped; anything else that does not fit is an error naming its line, and
// then nothing of the file is kept. A stop requested ends the reading within
// a thousand lines, as Cancelled. A delimiter or decimal mark the user told
// takes the guess's place.
std::variant<Table, ImportError> ReadTable(std::istream& in);
// The stream's text decoded, as ReadTable reads it: a file too large is
// refused one byte past the limit, one that is no text on its first piece
// that shows it.
std::variant<DecodedText, ImportError> ReadText(std::istream& in);
std::variant<Table, ImportError> ReadTableText(const DecodedText& decoded, base::StopToken stop = {},
                                               const ReadChoices& choices = {});

} // namespace labfile
