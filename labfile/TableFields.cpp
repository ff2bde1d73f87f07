#include "TableFields.h"

#include "base/DecimalText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace labfile {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Unquote(std::string_view field)
{
    field = Trim(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = Trim(field.substr(1, field.size() - 2));
    return field;
}

bool Separates(char c, Delimiter delimiter)
{
    return delimiter == Delimiter::Spaces ? (c == ' ' || c == '\t') : c == static_cast<char>(delimiter);
}

// The end of the field that starts at `start`: the next delimiter outside
// quotes, or the end of the line.
size_t FieldEnd(std::string_view line, size_t start, Delimiter delimiter)
{
    bool quoted = false;
    for (size_t i = start; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && Separates(line[i], delimiter))
            return i;
    }
    return line.size();
}

// A number written with the decimal mark told, as a point-decimal one: the
// other mark may only group the whole part's digits by threes ("1,500.5" or
// "1.500,5"), as a spreadsheet writes thousands; anywhere else it makes the
// field no number.
std::optional<size_t> WithoutGrouping(std::string_view field, DecimalMark mark, std::array<char, 64>& out)
{
    const char decimal = static_cast<char>(mark);
    const char grouping = mark == DecimalMark::Point ? ',' : '.';
    const size_t digits = field.find_first_of("0123456789");
    const size_t whole = std::min(field.find_first_of(std::string_view{&decimal, 1}), field.find_first_of("eE"));
    size_t size = 0;
    size_t run = 0; // digits since the last group mark
    bool grouped = false;
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == grouping) {
            if (i > whole || digits == std::string_view::npos || i < digits || run == 0 || run > 3 ||
                (grouped && run != 3))
                return std::nullopt;
            grouped = true;
            run = 0;
            continue;
        }
        if (i < whole)
            run = c >= '0' && c <= '9' ? run + 1 : run;
        out[size++] = c == decimal ? '.' : c;
    }
    if (grouped && run != 3)
        return std::nullopt;
    return size;
}

} // namespace

void SplitFields(std::string_view line, Delimiter delimiter, std::vector<std::string_view>& fields)
{
    fields.clear();
    const bool quotes = line.find('"') != std::string_view::npos;
    if (delimiter == Delimiter::Spaces) {
        // Runs of blanks are one separator; blanks at either end separate nothing.
        size_t start = line.find_first_not_of(" \t\r");
        while (start != std::string_view::npos) {
            const size_t end =
                quotes ? FieldEnd(line, start, delimiter) : std::min(line.find_first_of(" \t", start), line.size());
            fields.push_back(Unquote(line.substr(start, end - start)));
            start = line.find_first_not_of(" \t\r", end);
        }
        return;
    }
    for (size_t start = 0;;) {
        const size_t end = quotes ? FieldEnd(line, start, delimiter)
                                  : std::min(line.find(static_cast<char>(delimiter), start), line.size());
        fields.push_back(Unquote(line.substr(start, end - start)));
        if (end == line.size())
            return;
        start = end + 1;
    }
}

ParsedNumber ParseNumber(std::string_view field, DecimalMark mark)
{
    // The reading takes no plus sign.
    if (field.size() > 1 && field[0] == '+' && field[1] != '-' && field[1] != '+')
        field.remove_prefix(1);
    std::array<char, 64> copy;
    if (mark != DecimalMark::Either) {
        if (field.size() > copy.size())
            return {};
        const std::optional<size_t> size = WithoutGrouping(field, mark, copy);
        if (!size)
            return {};
        field = std::string_view(copy.data(), *size);
    } else if (std::count(field.begin(), field.end(), ',') == 1 && field.find('.') == std::string_view::npos &&
               field.size() <= copy.size()) {
        const auto end = std::replace_copy(field.begin(), field.end(), copy.begin(), ',', '.');
        field = std::string_view(copy.data(), static_cast<size_t>(end - copy.begin()));
    }
    double value = 0;
    const char* last = field.data() + field.size();
    const auto [end, error] = base::ReadDecimal(field.data(), last, value);
    if (field.empty() || error == std::errc::invalid_argument || end != last)
        return {};
    if (error == std::errc::result_out_of_range || !std::isfinite(value))
        return {ParsedNumber::NotFinite, 0};
    return {ParsedNumber::Finite, value};
}

} // namespace labfile
