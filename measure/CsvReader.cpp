#include "CurveCsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace measure {
namespace {

constexpr int64_t ChunkBytes = 64 * 1024;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The columns in the order of CurveCsvHeader.
enum Column { Voltage, Current, Uncertainty, Collector, Seconds, Retarding, ColumnCount };
static_assert(std::ranges::count(std::string_view(CurveCsvHeader), ',') + 1 == ColumnCount);

// The field index of each column in a file's lines; -1 where the file has none.
using Columns = std::array<int, ColumnCount>;

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view Unquote(std::string_view field)
{
    field = Trim(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = Trim(field.substr(1, field.size() - 2));
    }
    return field;
}

// Fields with their spaces and quotes removed. A separator inside quotes
// still splits: numbers never need one, and text columns are not read.
void Split(std::string_view line, char separator, std::vector<std::string_view>& fields)
{
    fields.clear();
    for (size_t start = 0;;) {
        const size_t end = line.find(separator, start);
        fields.push_back(Unquote(line.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

// A spreadsheet writes an empty row as ";;;", so that counts as blank too.
bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t,;\"") == std::string_view::npos;
}

bool IsControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

char SeparatorOf(std::string_view line)
{
    if (line.find(';') != std::string_view::npos) {
        return ';';
    }
    return line.find('\t') != std::string_view::npos ? '\t' : ',';
}

// Some instruments write "+1.5E-03"; from_chars takes no plus sign.
std::string_view WithoutPlus(std::string_view text)
{
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

struct Number {
    enum Kind { None, Finite, NotFinite } kind = None;
    double value = 0;
};

// from_chars reads "nan" and "inf" like numbers; they count as numbers when
// telling data lines from text, and are refused afterwards. So are values
// beyond the range of a double.
Number ParseNumber(std::string_view text, bool decimalComma)
{
    text = WithoutPlus(text);
    std::array<char, MaxCsvLineBytes> copy; // no field is longer than its line
    if (decimalComma && text.find(',') != std::string_view::npos && text.size() <= copy.size()) {
        const auto end = std::replace_copy(text.begin(), text.end(), copy.begin(), ',', '.');
        text = std::string_view(copy.data(), static_cast<size_t>(end - copy.begin()));
    }
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error == std::errc::invalid_argument || end != last) {
        return {};
    }
    if (error == std::errc::result_out_of_range || !std::isfinite(value)) {
        return {Number::NotFinite};
    }
    return {Number::Finite, value};
}

bool ParseCount(std::string_view text, int64_t& count)
{
    text = WithoutPlus(text);
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, count);
    return error == std::errc{} && end == last;
}

double& ValueOf(CurvePoint& point, Column column)
{
    switch (column) {
    case Voltage: return point.voltage;
    case Current: return point.current;
    case Uncertainty: return point.uncertainty;
    case Retarding: return point.retarding;
    default: return point.seconds;
    }
}

// Our writer leaves these empty where it does not know them.
bool MayBeEmpty(Column column)
{
    return column == Uncertainty || column == Collector || column == Seconds;
}

// Stores one field of a data line. An empty optional field leaves the point's
// "unknown" default, as our writer means it.
std::optional<CsvFault> Store(Column column, std::string_view field, bool decimalComma, CurvePoint& point)
{
    if (field.empty() && MayBeEmpty(column)) {
        return std::nullopt;
    }
    if (column == Collector) {
        return ParseCount(field, point.collector) ? std::nullopt : std::optional(CsvFault::NotANumber);
    }
    const Number number = ParseNumber(field, decimalComma);
    if (number.kind != Number::Finite) {
        return number.kind == Number::None ? CsvFault::NotANumber : CsvFault::NotFinite;
    }
    ValueOf(point, column) = number.value;
    return std::nullopt;
}

// Our own header names the columns, in any order; voltage and current at least.
std::optional<Columns> OwnColumns(std::string_view header, char separator)
{
    std::vector<std::string_view> names;
    std::vector<std::string_view> fields;
    Split(CurveCsvHeader, ',', names);
    Split(header, separator, fields);
    Columns columns;
    columns.fill(-1);
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto name = std::ranges::find(names, fields[i]);
        if (name != names.end() && columns[name - names.begin()] < 0) {
            columns[name - names.begin()] = static_cast<int>(i);
        }
    }
    if (columns[Voltage] < 0 || columns[Current] < 0) {
        return std::nullopt;
    }
    return columns;
}

Columns VoltageAndCurrent(int voltage, int current)
{
    Columns columns;
    columns.fill(-1);
    columns[Voltage] = voltage;
    columns[Current] = current;
    return columns;
}

// Takes the bytes in pieces of any size, cuts them into lines and reads them.
// Text lines come before the data; the first line with two numbers fixes the
// separator and the columns for the rest of the file.
class Reader {
public:
    std::optional<CsvError> Feed(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const size_t end = std::min(bytes.find('\n'), bytes.size());
            // One byte more than a line may hold, for the CR of a CRLF.
            const size_t room = MaxCsvLineBytes + 1 - line_.size();
            const std::string_view piece = bytes.substr(0, end);
            if (std::ranges::any_of(piece.substr(0, room), IsControl)) {
                return CsvError{CsvFault::Binary, lineNumber_};
            }
            if (piece.size() > room) {
                return CsvError{CsvFault::LineTooLong, lineNumber_};
            }
            line_.append(piece);
            if (end == bytes.size()) {
                return std::nullopt;
            }
            if (auto error = EndLine()) {
                return error;
            }
            bytes.remove_prefix(end + 1);
        }
        return std::nullopt;
    }

    std::variant<Curve, CsvError> Finish()
    {
        if (!line_.empty()) {
            if (auto error = EndLine()) {
                return *error;
            }
        }
        if (!curve_.empty()) {
            return std::move(curve_);
        }
        const CsvFault fault = sawOneNumber_ ? CsvFault::OneColumn : sawText_ ? CsvFault::NoData : CsvFault::Empty;
        return CsvError{fault, 0};
    }

private:
    std::optional<CsvError> EndLine()
    {
        std::string_view line = line_;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        std::optional<CsvError> error;
        if (line.size() > MaxCsvLineBytes) {
            error = CsvError{CsvFault::LineTooLong, lineNumber_};
        } else if (!IsBlank(line)) {
            error = separator_ ? ReadData(line) : ReadBeforeData(line);
        }
        line_.clear();
        ++lineNumber_;
        return error;
    }

    std::optional<CsvError> ReadBeforeData(std::string_view line)
    {
        const char separator = SeparatorOf(line);
        const bool decimalComma = separator != ',';
        Split(line, separator, fields_);
        std::array<int, 2> numeric{};
        size_t count = 0;
        for (size_t i = 0; i < fields_.size() && count < numeric.size(); ++i) {
            if (ParseNumber(fields_[i], decimalComma).kind != Number::None) {
                numeric[count++] = static_cast<int>(i);
            }
        }
        if (count < numeric.size()) {
            sawText_ = true;
            sawOneNumber_ = sawOneNumber_ || count == 1;
            lastText_ = line;
            return std::nullopt;
        }
        separator_ = separator;
        decimalComma_ = decimalComma;
        columns_ = OwnColumns(lastText_, separator).value_or(VoltageAndCurrent(numeric[0], numeric[1]));
        return ReadData(line);
    }

    std::optional<CsvError> ReadData(std::string_view line)
    {
        Split(line, separator_, fields_);
        CurvePoint point;
        for (int column = 0; column < ColumnCount; ++column) {
            const int field = columns_[column];
            if (field < 0) {
                continue;
            }
            if (static_cast<size_t>(field) >= fields_.size()) {
                return CsvError{CsvFault::MissingColumn, lineNumber_};
            }
            if (auto fault = Store(Column(column), fields_[field], decimalComma_, point)) {
                return CsvError{*fault, lineNumber_};
            }
        }
        if (std::ssize(curve_) == MaxCsvDataLines) {
            return CsvError{CsvFault::TooManyLines, lineNumber_};
        }
        curve_.push_back(point);
        return std::nullopt;
    }

    std::string line_;
    int64_t lineNumber_ = 1;
    std::vector<std::string_view> fields_;
    std::string lastText_; // the line just before the data: perhaps our header
    bool sawText_ = false;
    bool sawOneNumber_ = false;
    char separator_ = 0; // 0 until the first data line
    bool decimalComma_ = false;
    Columns columns_{};
    Curve curve_;
};

} // namespace

std::variant<Curve, CsvError> ReadCurveCsv(std::istream& in)
{
    if (!in) {
        return CsvError{CsvFault::ReadFailed, 0};
    }
    Reader reader;
    std::vector<char> chunk(ChunkBytes);
    int64_t total = 0;
    for (;;) {
        // Never ask for more than one byte past the limit: that byte is enough
        // to know the stream is too large, however long it goes on.
        const int64_t wanted = std::min(ChunkBytes, MaxCsvBytes + 1 - total);
        in.read(chunk.data(), wanted);
        if (in.bad()) {
            return CsvError{CsvFault::ReadFailed, 0};
        }
        const int64_t got = in.gcount();
        std::string_view bytes(chunk.data(), static_cast<size_t>(got));
        if (total == 0 && bytes.starts_with(ByteOrderMark)) {
            bytes.remove_prefix(ByteOrderMark.size());
        }
        total += got;
        const bool tooLarge = total > MaxCsvBytes;
        if (tooLarge) {
            bytes.remove_suffix(1);
        }
        if (auto error = reader.Feed(bytes)) {
            return *error;
        }
        if (tooLarge) {
            return CsvError{CsvFault::TooLarge, 0};
        }
        if (got < wanted) {
            return reader.Finish();
        }
    }
}

} // namespace measure
