/*
 * Looks for an oven temperature in the text's first lines, from the top down, and then in the
 * file's name. Each line above the data goes to CelsiusIn, which wants a number in the heated
 * range with a Celsius unit after it; the first line that starts like data is instead paired with
 * the line before it and read as a comma-separated export. The first hit ends the search, and
 * every path holds its value to the range of Heated.
 */
#include "OvenText.h"

#include "base/DecimalText.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace labfile {

namespace {

constexpr size_t LinesLookedAt = 64;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Heated(double celsius)
{
    return celsius >= LowestOvenSaid && celsius <= HighestOvenSaid;
}

bool Digit(std::string_view text, size_t at)
{
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// The number that starts at `at`, whole or with a point or a comma, and where it ends.
std::optional<double> NumberAt(std::string_view text, size_t at, size_t& end)
{
    end = at;
    while (Digit(text, end))
        ++end;
    if (end == at)
        return std::nullopt;
    std::string number(text.substr(at, end - at));
    // A point or comma belongs to the number only when a digit follows: "170,5" gives 170.5, while
    // "170, C" stops after 170.
    if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && Digit(text, end + 1)) {
        number += '.';
        for (++end; Digit(text, end); ++end)
            number += text[end];
    }
    double value = 0;
    const auto [stop, error] = base::ReadDecimal(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || stop != number.data() + number.size())
        return std::nullopt;
    return value;
}

// After a number: blanks or a field's delimiter, then °C, ° C, degC, grad or
// a bare C that ends its word.
bool CelsiusAfter(std::string_view lower, size_t at)
{
    // Delimiters are skipped so that a value and its unit in neighbouring fields still match, as
    // in "185;°C".
    while (at < lower.size() && (lower[at] == ' ' || lower[at] == '\t' || lower[at] == ';' || lower[at] == ','))
        ++at;
    std::string_view rest = lower.substr(at);
    if (rest.starts_with("\xC2\xB0"))
        return true; // a degree sign: Celsius is all a lab writes it for
    for (const std::string_view unit : {"degc", "deg c", "grad"}) {
        if (rest.starts_with(unit))
            return true;
    }
    // The c must end its word: "170c.csv" counts, "170 cm" does not.
    return rest.starts_with("c") && (rest.size() == 1 || !std::isalnum(static_cast<unsigned char>(rest[1])));
}

// The first heated temperature in °C that `text` gives.
std::optional<double> CelsiusIn(std::string_view text)
{
    const std::string lower = Lower(text);
    for (size_t i = 0; i < lower.size(); ++i) {
        // A number must not start inside a word or after a point: the 2 of "co2" is passed over.
        if (!std::isdigit(static_cast<unsigned char>(lower[i])) ||
            (i > 0 && (std::isalnum(static_cast<unsigned char>(lower[i - 1])) || lower[i - 1] == '.')))
            continue;
        size_t end = i;
        const std::optional<double> value = NumberAt(lower, i, end);
        if (value && Heated(*value) && CelsiusAfter(lower, end))
            return value;
        // Goes on behind the number just rejected. In "20,150 C" the value is 20.15, which is not
        // heated; without this step the 150 after the comma would be tried by itself and taken.
        i = std::max(i, end);
    }
    return std::nullopt;
}

bool DataLine(std::string_view line)
{
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos &&
           (std::isdigit(static_cast<unsigned char>(line[first])) || line[first] == '-' || line[first] == '+');
}

// Our export: the header names temperature_C, the first row gives it.
std::optional<double> OwnExportOven(std::string_view header, std::string_view row)
{
    size_t column = 0;
    bool found = false;
    size_t start = 0;
    // The bound still admits an empty last field. After the last field start becomes header.size()
    // + 1, which ends the loop.
    for (size_t k = 0; start <= header.size(); ++k) {
        const size_t comma = std::min(header.find(',', start), header.size());
        if (header.substr(start, comma - start) == "temperature_C") {
            column = k;
            found = true;
            break;
        }
        start = comma + 1;
    }
    if (!found)
        return std::nullopt;
    start = 0;
    // Steps over one comma for each column before the wanted one: for column 1 of "5,170" start
    // becomes 2. A row that ends too soon leaves start at row.size() + 1, which the next test
    // turns away before substr could throw.
    for (size_t k = 0; k < column && start <= row.size(); ++k)
        start = std::min(row.find(',', start), row.size()) + 1;
    if (start > row.size())
        return std::nullopt;
    const std::string_view field = row.substr(start, std::min(row.find(',', start), row.size()) - start);
    double value = 0;
    const auto [stop, error] = base::ReadDecimal(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || stop != field.data() + field.size() || field.empty() || !Heated(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> OvenSaid(std::string_view text, std::string_view fileName)
{
    std::string_view previous;
    size_t start = 0;
    for (size_t k = 0; k < LinesLookedAt && start < text.size(); ++k) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The \n of a \r\n leaves an empty piece here. Skipping it keeps previous at the last line
        // with text, the header that OwnExportOven needs.
        if (line.empty())
            continue;
        if (DataLine(line)) {
            if (const auto own = OwnExportOven(previous, line))
                return own;
            break;
        }
        if (const auto said = CelsiusIn(line))
            return said;
        previous = line;
    }
    // The name without its folders.
    const size_t slash = fileName.find_last_of("/\\");
    return CelsiusIn(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

} // namespace labfile
