#include "TableFields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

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

ParsedNumber ParseNumber(std::string_view field)
{
    // from_chars takes no plus sign.
    if (field.size() > 1 && field[0] == '+' && field[1] != '-' && field[1] != '+')
        field.remove_prefix(1);
    std::array<char, 64> copy;
    if (std::ranges::count(field, ',') == 1 && field.find('.') == std::string_view::npos &&
        field.size() <= copy.size()) {
        const auto end = std::replace_copy(field.begin(), field.end(), copy.begin(), ',', '.');
        field = std::string_view(copy.data(), static_cast<size_t>(end - copy.begin()));
    }
    double value = 0;
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, value);
    if (field.empty() || error == std::errc::invalid_argument || end != last)
        return {};
    if (error == std::errc::result_out_of_range || !std::isfinite(value))
        return {ParsedNumber::NotFinite, 0};
    return {ParsedNumber::Finite, value};
}

} // namespace labfile
