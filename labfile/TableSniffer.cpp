#include "TableSniffer.h"

#include <algorithm>
#include <array>
#include <optional>

namespace labfile {

namespace {

constexpr size_t SampleLines = 1000;
constexpr size_t SampleBytes = 1024 * 1024;
constexpr size_t DataRunToStart = 3; // data lines in a row that start the table
constexpr size_t MostNoteRows = 3;
constexpr size_t RowsBelowNotes = 20;

constexpr std::array<Delimiter, 4> Delimiters{Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma,
                                              Delimiter::Spaces};

struct SampleLine {
    int64_t number;
    std::string_view text; // without a comment mark
    bool comment;
};

// A line's fields under one delimiter, and what they hold.
struct Shape {
    std::vector<std::string_view> fields;
    std::vector<bool> numbers; // which fields hold one
    int count = 0;             // of numbers
    int width = 0;             // fields up to the last that is not empty
    bool Data() const { return count >= 2; }
    bool Number(size_t c) const { return c < numbers.size() && numbers[c]; }
};

Shape ShapeOf(std::string_view line, Delimiter delimiter, DecimalMark mark)
{
    Shape shape;
    SplitFields(line, delimiter, shape.fields);
    shape.numbers.assign(shape.fields.size(), false);
    for (size_t i = 0; i < shape.fields.size(); ++i) {
        if (shape.fields[i].empty())
            continue;
        shape.width = static_cast<int>(i) + 1;
        shape.numbers[i] = ParseNumber(shape.fields[i], mark).kind != ParsedNumber::None;
        shape.count += shape.numbers[i];
    }
    return shape;
}

std::string_view WithoutCommentMark(std::string_view line)
{
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    line.remove_prefix(line.starts_with("//") ? 2 : 1);
    return line;
}

// A logger writes its channel names in a "DEF=" line before the data.
std::string_view WithoutDefinition(std::string_view line)
{
    return line.starts_with("DEF=") ? line.substr(4) : line;
}

std::variant<std::vector<SampleLine>, ImportError> TakeSample(std::string_view text, LineEnd lineEnd)
{
    std::vector<SampleLine> sample;
    LineCursor cursor(text, lineEnd);
    size_t bytes = 0;
    std::string_view line;
    while (sample.size() < SampleLines && bytes < SampleBytes && cursor.Next(line)) {
        if (std::ssize(line) > MaxTableLineBytes)
            return ImportError{ImportFault::LineTooLong, cursor.Number()};
        bytes += line.size();
        if (IsBlankLine(line))
            continue;
        const bool comment = IsCommentLine(line);
        sample.push_back({cursor.Number(), comment ? WithoutCommentMark(line) : line, comment});
    }
    return sample;
}

// Tabs and semicolons never stand inside a number, so either wins when it
// splits at least half as many lines into numbers as the best. Between commas
// and blanks, the one that finds more numbers wins.
Delimiter ChooseDelimiter(const std::vector<SampleLine>& sample, DecimalMark mark)
{
    std::array<int64_t, Delimiters.size()> dataLines{};
    std::array<int64_t, Delimiters.size()> numbers{};
    for (const SampleLine& line : sample) {
        if (line.comment)
            continue;
        for (size_t d = 0; d < Delimiters.size(); ++d) {
            const Shape shape = ShapeOf(line.text, Delimiters[d], mark);
            if (shape.Data()) {
                ++dataLines[d];
                numbers[d] += shape.count;
            }
        }
    }
    const int64_t most = *std::max_element(dataLines.begin(), dataLines.end());
    for (size_t d = 0; d < 2; ++d) {
        if (dataLines[d] > 0 && 2 * dataLines[d] >= most)
            return Delimiters[d];
    }
    return numbers[3] > numbers[2] ? Delimiter::Spaces : Delimiter::Comma;
}

ImportError NoTableError(const std::vector<SampleLine>& sample, DecimalMark mark)
{
    if (sample.empty())
        return {ImportFault::Empty, 0, {}};
    for (const SampleLine& line : sample) {
        for (const Delimiter delimiter : Delimiters) {
            const Shape shape = ShapeOf(line.text, delimiter, mark);
            if (!line.comment && shape.count == 1 && shape.width == 1)
                return {ImportFault::OneColumn, 0, {}};
        }
    }
    return {ImportFault::NoTable, 0, {}};
}

// The first of DataRunToStart data lines in a row (comments between them
// aside), or of fewer at the end of the sample; a short file with a bad line
// may have no such run, and then the first of two in a row, or of one.
std::optional<size_t> FirstDataLine(const std::vector<SampleLine>& sample, const std::vector<Shape>& shapes)
{
    for (size_t need = DataRunToStart; need > 0; --need) {
        for (size_t i = 0; i < sample.size(); ++i) {
            if (sample[i].comment || !shapes[i].Data())
                continue;
            size_t run = 0;
            size_t k = i;
            for (; k < sample.size() && run < need; ++k) {
                if (sample[k].comment)
                    continue;
                if (!shapes[k].Data())
                    break;
                ++run;
            }
            if (run == need || k == sample.size())
                return i;
        }
    }
    return std::nullopt;
}

bool IsNumber(std::string_view field)
{
    return ParseNumber(field).kind != ParsedNumber::None;
}

// A column holds numbers when nine in ten of its fields that are not empty do.
std::vector<bool> NumericColumns(const std::vector<const Shape*>& rows, int columns)
{
    std::vector<bool> numeric(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        int filled = 0;
        int numbers = 0;
        for (const Shape* row : rows) {
            if (static_cast<size_t>(c) < row->fields.size() && !row->fields[c].empty()) {
                ++filled;
                numbers += row->Number(static_cast<size_t>(c));
            }
        }
        numeric[c] = 10 * numbers >= 9 * filled;
    }
    return numeric;
}

// A row at the top of the data is a note, not data, where it leaves empty, or
// fills with text, a column that holds a number in each of the rows below.
bool IsNoteRow(const Shape& row, const std::vector<const Shape*>& below, const std::vector<bool>& numeric)
{
    for (size_t c = 0; c < numeric.size(); ++c) {
        if (!numeric[c] || row.Number(c))
            continue;
        const bool filledBelow = std::all_of(below.begin(), below.end(), [&](const Shape* r) { return r->Number(c); });
        if (filledBelow && !below.empty())
            return true;
    }
    return false;
}

// A unit line: every field holds a unit, in brackets or after a slash.
bool IsUnitLine(const std::vector<std::string_view>& fields)
{
    return std::all_of(fields.begin(), fields.end(), [](std::string_view f) {
        return f.empty() || f.find_first_of("/([") != std::string_view::npos;
    });
}

std::vector<std::string_view> HeaderFields(std::string_view line, Delimiter delimiter, int columns)
{
    std::vector<std::string_view> fields;
    SplitFields(line, delimiter, fields);
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    // Names with blanks in them ("Time (s)") in a table of blank-separated
    // numbers: two blanks or a tab between names.
    if (delimiter == Delimiter::Spaces && std::ssize(fields) != columns) {
        std::vector<std::string_view> wide;
        size_t start = line.find_first_not_of(" \t");
        while (start != std::string_view::npos) {
            size_t end = start;
            while (end < line.size() && !(line[end] == '\t' || (line[end] == ' ' && end + 1 < line.size() &&
                                                                (line[end + 1] == ' ' || line[end + 1] == '\t'))))
                ++end;
            wide.push_back(line.substr(start, end - start));
            start = line.find_first_not_of(" \t", end);
        }
        if (std::ssize(wide) == columns)
            fields = std::move(wide);
    }
    return fields;
}

// A header line: names, no numbers, not a "key=value" line of a preamble.
bool IsHeader(const std::vector<std::string_view>& fields, int columns)
{
    if (std::ssize(fields) < std::min(columns, 2))
        return false;
    return std::none_of(fields.begin(), fields.end(),
                        [](std::string_view f) { return IsNumber(f) || f.find('=') != f.npos; });
}

void FindHeader(const std::vector<SampleLine>& sample, size_t top, Delimiter delimiter, SniffedTable& table)
{
    const int columns = table.layout.columns;
    if (top == 0)
        return;
    const SampleLine& nearest = sample[top - 1];
    const auto units = HeaderFields(WithoutDefinition(nearest.text), delimiter, columns);
    if (!IsHeader(units, columns))
        return;
    std::vector<std::string_view> names;
    if (top >= 2) {
        const SampleLine& above = sample[top - 2];
        auto fields = HeaderFields(WithoutDefinition(above.text), delimiter, columns);
        if (fields.size() == units.size() && IsHeader(fields, columns) && (IsUnitLine(units) || fields.size() >= 3)) {
            names = std::move(fields);
            table.layout.headerLines.push_back(above.number);
        }
    }
    table.layout.headerLines.push_back(nearest.number);
    for (size_t c = 0; c < table.labels.size(); ++c) {
        std::string label(c < names.size() ? names[c] : std::string_view());
        if (c < units.size() && !units[c].empty()) {
            if (!label.empty())
                label += ' ';
            label.append(units[c]);
        }
        table.labels[c] = std::move(label);
    }
}

} // namespace

bool IsCommentLine(std::string_view line)
{
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    return line[first] == '#' || line[first] == '%' || line.substr(first).starts_with("//");
}

bool IsBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t\r,;\"") == std::string_view::npos;
}

std::variant<SniffedTable, ImportError> SniffTable(std::string_view text, const ReadChoices& choices)
{
    SniffedTable table;
    table.layout.lineEnd = LineEndOf(text);
    auto taken = TakeSample(text, table.layout.lineEnd);
    if (auto* error = std::get_if<ImportError>(&taken))
        return std::move(*error);
    const auto& sample = std::get<std::vector<SampleLine>>(taken);

    const DecimalMark mark = choices.decimal;
    const Delimiter delimiter = choices.delimiter.value_or(ChooseDelimiter(sample, mark));
    table.layout.delimiter = delimiter;
    table.layout.decimal = mark;
    std::vector<Shape> shapes;
    shapes.reserve(sample.size());
    for (const SampleLine& line : sample)
        shapes.push_back(ShapeOf(line.text, delimiter, mark));
    const auto first = FirstDataLine(sample, shapes);
    if (!first)
        return NoTableError(sample, mark);

    std::vector<const Shape*> rows;
    std::vector<size_t> rowIndex;
    for (size_t i = *first; i < sample.size(); ++i) {
        if (!sample[i].comment && shapes[i].Data()) {
            rows.push_back(&shapes[i]);
            rowIndex.push_back(i);
            table.layout.columns = std::max(table.layout.columns, shapes[i].width);
        }
    }
    const int columns = table.layout.columns;
    table.labels.assign(columns, {});
    table.notes.assign(columns, {});
    table.numeric = NumericColumns(rows, columns);

    size_t top = 0;
    while (top < MostNoteRows && top + 1 < rows.size()) {
        const size_t end = std::min(rows.size(), top + 1 + RowsBelowNotes);
        const std::vector<const Shape*> below(rows.begin() + static_cast<ptrdiff_t>(top) + 1,
                                              rows.begin() + static_cast<ptrdiff_t>(end));
        if (!IsNoteRow(*rows[top], below, table.numeric))
            break;
        for (size_t c = 0; c < rows[top]->fields.size() && c < table.notes.size(); ++c) {
            std::string& note = table.notes[c];
            if (!note.empty())
                note += ' ';
            note.append(rows[top]->fields[c]);
        }
        table.layout.noteLines.push_back(sample[rowIndex[top]].number);
        ++top;
    }
    if (top > 0) {
        rows.erase(rows.begin(), rows.begin() + static_cast<ptrdiff_t>(top));
        table.numeric = NumericColumns(rows, columns);
    }
    table.layout.firstDataLine = sample[rowIndex[top]].number;
    FindHeader(sample, *first, delimiter, table);
    return table;
}

} // namespace labfile
