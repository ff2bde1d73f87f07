#include "TableReader.h"

#include "TableSniffer.h"

#include <cmath>
#include <istream>
#include <limits>
#include <vector>

namespace labfile {

namespace {

constexpr int64_t ChunkBytes = 1024 * 1024;
constexpr double Empty = std::numeric_limits<double>::quiet_NaN();

ImportError FieldFault(ImportFault fault, int64_t line, std::string_view field, size_t column)
{
    return {fault, line, static_cast<int>(column + 1), std::string(field.substr(0, MaxQuotedField))};
}

class BodyReader {
public:
    explicit BodyReader(const SniffedTable& sniffed) : layout_(sniffed.layout), numeric_(sniffed.numeric)
    {
        row_.resize(numeric_.size());
    }

    std::variant<Table, ImportError> Read(std::string_view text, const base::StopToken& stop)
    {
        Table table;
        table.layout = layout_;
        table.columns.resize(numeric_.size());
        for (size_t c = 0; c < numeric_.size(); ++c)
            table.columns[c].numeric = numeric_[c];
        LineCursor cursor(text, layout_.lineEnd);
        std::string_view line;
        while (cursor.Next(line)) {
            const int64_t number = cursor.Number();
            // A thousand lines take well under a millisecond.
            if (number % 1024 == 0 && stop.StopRequested())
                return ImportError{ImportFault::Cancelled, number};
            if (std::ssize(line) > MaxTableLineBytes)
                return ImportError{ImportFault::LineTooLong, number};
            if (number < layout_.firstDataLine || IsBlankLine(line) || IsCommentLine(line))
                continue;
            SplitFields(line, layout_.delimiter, fields_);
            if (auto error = ReadRow(number))
                return std::move(*error);
            if (!rowIsData_)
                continue;
            if (std::ssize(table.lines) == MaxTableRows)
                return ImportError{ImportFault::TooManyRows, number};
            Store(table, number);
        }
        return table;
    }

private:
    // Reads the fields into row_; a line with no number at all is no row.
    std::optional<ImportError> ReadRow(int64_t number)
    {
        rowIsData_ = true;
        std::optional<ImportError> fault;
        for (size_t c = 0; c < fields_.size(); ++c) {
            const std::string_view field = fields_[c];
            if (c >= numeric_.size()) {
                if (!field.empty() && !fault)
                    fault = FieldFault(ImportFault::ExtraField, number, field, c);
                continue;
            }
            if (!numeric_[c] || field.empty()) {
                row_[c] = Empty;
                continue;
            }
            const ParsedNumber parsed = ParseNumber(field, layout_.decimal);
            row_[c] = parsed.value;
            if (fault)
                continue;
            if (parsed.kind == ParsedNumber::None)
                fault = FieldFault(ImportFault::NotANumber, number, field, c);
            else if (parsed.kind == ParsedNumber::NotFinite)
                fault = FieldFault(ImportFault::NotFinite, number, field, c);
            else if (std::abs(parsed.value) > LargestTableValue)
                fault = FieldFault(ImportFault::OutOfRange, number, field, c);
        }
        for (size_t c = fields_.size(); c < numeric_.size(); ++c)
            row_[c] = Empty;
        if (fault && fault->fault == ImportFault::NotANumber && !AnyNumber()) {
            rowIsData_ = false;
            return std::nullopt;
        }
        return fault;
    }

    bool AnyNumber() const
    {
        for (const std::string_view field : fields_) {
            if (ParseNumber(field, layout_.decimal).kind != ParsedNumber::None)
                return true;
        }
        return false;
    }

    void Store(Table& table, int64_t number)
    {
        for (size_t c = 0; c < numeric_.size(); ++c) {
            TableColumn& column = table.columns[c];
            if (numeric_[c])
                column.values.push_back(row_[c]);
            else
                column.texts.emplace_back(c < fields_.size() ? fields_[c] : std::string_view());
        }
        table.lines.push_back(static_cast<int32_t>(number));
    }

    const TableLayout& layout_;
    const std::vector<bool>& numeric_;
    std::vector<std::string_view> fields_;
    std::vector<double> row_;
    bool rowIsData_ = true;
};

} // namespace

std::variant<Table, ImportError> ReadTableText(const DecodedText& decoded, base::StopToken stop,
                                               const ReadChoices& choices)
{
    auto sniffed = SniffTable(decoded.text, choices);
    if (auto* error = std::get_if<ImportError>(&sniffed))
        return std::move(*error);
    SniffedTable& layout = std::get<SniffedTable>(sniffed);
    layout.layout.encoding = decoded.encoding;
    auto read = BodyReader(layout).Read(decoded.text, stop);
    if (auto* table = std::get_if<Table>(&read)) {
        for (size_t c = 0; c < table->columns.size(); ++c) {
            table->columns[c].label = std::move(layout.labels[c]);
            table->columns[c].note = std::move(layout.notes[c]);
        }
    }
    return read;
}

std::variant<DecodedText, ImportError> ReadText(std::istream& in)
{
    if (!in)
        return ImportError{ImportFault::ReadFailed};
    TextDecoder decoder;
    // The size, where the stream knows it, so that the text is allocated once.
    const auto start = in.tellg();
    if (start >= 0 && in.seekg(0, std::ios::end)) {
        const int64_t size = in.tellg() - start;
        in.seekg(start);
        if (size > 0 && size <= MaxTableBytes)
            decoder.Reserve(size);
    }
    in.clear();
    std::vector<char> chunk(ChunkBytes);
    int64_t total = 0;
    for (;;) {
        // One byte past the limit is enough to know the file is too large.
        const int64_t wanted = std::min(ChunkBytes, MaxTableBytes + 1 - total);
        in.read(chunk.data(), wanted);
        if (in.bad())
            return ImportError{ImportFault::ReadFailed};
        const int64_t got = in.gcount();
        total += got;
        if (total > MaxTableBytes)
            return ImportError{ImportFault::TooLarge};
        if (auto error = decoder.Feed(std::string_view(chunk.data(), static_cast<size_t>(got))))
            return std::move(*error);
        if (got < wanted)
            break;
    }
    return decoder.Finish();
}

std::variant<Table, ImportError> ReadTable(std::istream& in)
{
    auto decoded = ReadText(in);
    if (auto* error = std::get_if<ImportError>(&decoded))
        return std::move(*error);
    return ReadTableText(std::get<DecodedText>(decoded));
}

} // namespace labfile
