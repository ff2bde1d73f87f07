#pragma once

#include <string_view>
#include <vector>

namespace labfile {

// How the fields of a line are separated; Spaces means runs of blanks and tabs.
enum class Delimiter : char { Tab = '\t', Semicolon = ';', Comma = ',', Spaces = ' ' };

// The fields of a line, each without the blanks around it and without the
// quotes around it. A delimiter inside quotes does not split.
void SplitFields(std::string_view line, Delimiter delimiter, std::vector<std::string_view>& fields);

struct ParsedNumber {
    enum Kind { None, Finite, NotFinite } kind = None;
    double value = 0;
};

// Which decimal mark a number has: either, as a file typed by hand may mix
// them, or the one the user told.
enum class DecimalMark : char { Either, Point = '.', Comma = ',' };

// A number with a decimal point, or with a decimal comma where the field has
// exactly one comma and no point: a file's decimal mark may change from line
// to line when it was typed by hand. Told one mark, a field with the other is
// no number. A plus sign and an exponent are taken. NaN, infinity and values
// beyond a double are numbers, but not finite.
ParsedNumber ParseNumber(std::string_view field, DecimalMark mark = DecimalMark::Either);

} // namespace labfile
