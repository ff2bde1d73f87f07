// The reader's faults, each with its line, its limits, and the text decoded
// whatever pieces the bytes come in.
#include "labfile/TableReader.h"
#include "labfile/TextDecoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <streambuf>

namespace {

using labfile::ImportError;
using labfile::ImportFault;
using labfile::Table;

std::variant<Table, ImportError> Read(const std::string& text)
{
    std::istringstream in(text);
    return labfile::ReadTable(in);
}

std::string Repeated(const std::string& line, int64_t count)
{
    std::string text;
    text.reserve(line.size() * static_cast<size_t>(count));
    for (int64_t k = 0; k < count; ++k)
        text += line;
    return text;
}

TEST(TableReader, RefusesWithTheFaultItsLineAndTheField)
{
    const struct {
        const char* name;
        std::string text;
        ImportFault fault;
        int64_t line;
        const char* message;
    } rows[] = {
        {"nothing", " \n\t\n", ImportFault::Empty, 0, "the file is empty"},
        {"a control byte", "U;I\n1;2\n3\x01;4\n", ImportFault::Binary, 3, "line 3: a control character"},
        {"half a surrogate pair", std::string("\xFF\xFE\x31\x00\x00\xD8\x41\x00", 8), ImportFault::BadEncoding, 1,
         "line 1: not valid UTF-16"},
        {"a line over 64 KiB", "U;I\n1;2\n" + std::string(65537, '7') + "\n", ImportFault::LineTooLong, 3,
         "line 3: the line is longer"},
        {"text only", "Messung\nam Montag\n", ImportFault::NoTable, 0, "no line with two numbers"},
        {"one number a line", "1\n2\n3\n", ImportFault::OneColumn, 0, "only one number"},
        {"text in a column of numbers", "U;I\n1;2\n2;3\n3;x4\n", ImportFault::NotANumber, 4,
         "line 4: 'x4' in column 2 is not a number"},
        {"infinity", "U;I\n1;2\n2;3\n3;inf\n", ImportFault::NotFinite, 4, "line 4: 'inf' in column 2"},
        {"beyond a double", "U;I\n1;2\n2;3\n1e400;4\n", ImportFault::NotFinite, 4, "'1e400' in column 1"},
        {"the largest double", "U;I\n1;2\n2;3\n3;1e308\n", ImportFault::OutOfRange, 4, "'1e308' in column 2 is beyond"},
        {"the lowest double", "U;I\n1;2\n2;3\n-1e308;2\n", ImportFault::OutOfRange, 4, "'-1e308' in column 1"},
        {"a field past the columns after the first lines", "U;I\n" + Repeated("1;2\n", 1000) + "3;4;5\n",
         ImportFault::ExtraField, 1002, "line 1002: '5' in column 3 lies beyond"},
        {"too many rows", Repeated("1,2\n", labfile::MaxTableRows + 1), ImportFault::TooManyRows,
         labfile::MaxTableRows + 1, "more than 4000000 data lines"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = Read(row.text);
        const auto* error = std::get_if<ImportError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->fault, row.fault);
        EXPECT_EQ(error->line, row.line);
        EXPECT_NE(labfile::ImportErrorMessage(*error).find(row.message), std::string::npos)
            << labfile::ImportErrorMessage(*error);
    }
}

TEST(TableReader, SkipsBlankCommentAndTextLinesInTheData)
{
    const auto result = Read("U;I\n1;2\n\n# pause\n;;\nU;I\n2;3\n3;;\n");
    ASSERT_TRUE(std::holds_alternative<Table>(result));
    const Table& table = std::get<Table>(result);
    EXPECT_EQ(table.lines, (std::vector<int32_t>{2, 7, 8}));
    EXPECT_EQ(table.columns[0].values, (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(std::isnan(table.columns[1].values[2])) << "an empty field is no value";
}

// Endless bytes made as they are asked for, counted.
class Endless : public std::streambuf {
public:
    explicit Endless(std::function<char()> next) : next_(std::move(next)) {}
    int64_t given = 0;

protected:
    std::streamsize xsgetn(char* out, std::streamsize count) override
    {
        for (std::streamsize k = 0; k < count; ++k)
            out[k] = next_();
        given += count;
        return count;
    }
    int_type underflow() override { return traits_type::eof(); }

private:
    std::function<char()> next_;
};

// What the user tells of the delimiter and the decimal mark takes the
// guess's place: the columns and numbers come out as the file meant them.
TEST(TableReader, TheDelimiterAndTheDecimalMarkToldAreTaken)
{
    using labfile::DecimalMark;
    using labfile::Delimiter;
    const struct {
        const char* name;
        std::string text;
        labfile::ReadChoices told;
        Delimiter delimiter;
        std::vector<double> first; // each column's value in the first row
    } rows[] = {
        // Guessed, the commas would split "0,5 1,25" into three fields.
        {"blanks between decimal commas",
         "U I\n0,5 1,25\n1,0 2,50\n1,5 3,75\n",
         {Delimiter::Spaces, {}},
         Delimiter::Spaces,
         {0.5, 1.25}},
        // Guessed, "1,500" is 1.5: the comma taken for a decimal mark.
        {"thousands grouped by commas",
         "\"U/mV\";\"I/pA\"\n\"1,500\";\"12.5\"\n\"2,000\";\"13\"\n\"2,500\";\"14\"\n",
         {{}, DecimalMark::Point},
         Delimiter::Semicolon,
         {1500, 12.5}},
        {"thousands grouped by points",
         "U;I\n1.500,5;2\n2.000;3\n2.500;4\n",
         {{}, DecimalMark::Comma},
         Delimiter::Semicolon,
         {1500.5, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto guessed = Read(row.text);
        const auto told = labfile::ReadTableText({row.text}, {}, row.told);
        ASSERT_TRUE(std::holds_alternative<Table>(told));
        const Table& table = std::get<Table>(told);
        EXPECT_EQ(table.layout.delimiter, row.delimiter);
        ASSERT_EQ(table.columns.size(), row.first.size());
        for (size_t c = 0; c < row.first.size(); ++c) {
            ASSERT_TRUE(table.columns[c].numeric) << c;
            EXPECT_DOUBLE_EQ(table.columns[c].values[0], row.first[c]) << c;
        }
        // The guess alone reads something else.
        const auto* plain = std::get_if<Table>(&guessed);
        EXPECT_TRUE(!plain || plain->columns.size() != row.first.size() || !plain->columns[0].numeric ||
                    plain->columns[0].values[0] != row.first[0]);
    }

    // Told a point, a decimal comma makes a field no number: with one number
    // a line, there is no table.
    const auto strict = labfile::ReadTableText({"U;I\n1;2,5\n2;3,5\n3;4,5\n"}, {}, {{}, DecimalMark::Point});
    ASSERT_TRUE(std::holds_alternative<ImportError>(strict));
    EXPECT_EQ(std::get<ImportError>(strict).fault, ImportFault::NoTable);
}

TEST(TableReader, StopsAtTheSizeLimitAndAtTheFirstPieceOfRandomBytes)
{
    std::mt19937 engine(5);
    Endless random([&] { return static_cast<char>(engine()); });
    std::istream randomStream(&random);
    const auto binary = labfile::ReadTable(randomStream);
    ASSERT_TRUE(std::holds_alternative<ImportError>(binary));
    EXPECT_EQ(std::get<ImportError>(binary).fault, ImportFault::Binary);
    EXPECT_LE(random.given, 1 << 20) << "read on past the first megabyte";

    size_t at = 0;
    const std::string line = "1.5,2.5\n";
    Endless text([&] { return line[at++ % line.size()]; });
    std::istream textStream(&text);
    const auto large = labfile::ReadTable(textStream);
    ASSERT_TRUE(std::holds_alternative<ImportError>(large));
    EXPECT_EQ(std::get<ImportError>(large).fault, ImportFault::TooLarge);
    EXPECT_EQ(text.given, labfile::MaxTableBytes + 1);
}

// A reading given up stops within a thousand lines of a long table.
TEST(TableReader, AStopRequestedEndsTheReadingEarly)
{
    base::StopSource stop;
    stop.RequestStop();
    const auto read = labfile::ReadTableText({"U;I\n" + Repeated("1.5;2.5\n", 100'000)}, stop.Token());
    ASSERT_TRUE(std::holds_alternative<ImportError>(read));
    EXPECT_EQ(std::get<ImportError>(read).fault, ImportFault::Cancelled);
    EXPECT_LE(std::get<ImportError>(read).line, 1024);
}

TEST(TableReader, DecodesEveryEncodingWhateverPiecesItComesIn)
{
    // "Strom/µA;U/V" and one row, with "µ" and a character beyond 16 bits.
    const struct {
        const char* name;
        std::string bytes;
        labfile::TextEncoding encoding;
    } rows[] = {
        {"UTF-8 with a mark",
         "\xEF\xBB\xBFStrom/\xC2\xB5"
         "A \xF0\x9F\x94\xAC;U/V\n1;2\n",
         labfile::TextEncoding::Utf8},
        {"Latin-1",
         "Strom/\xB5"
         "A \xF0;U/V\n1;2\n",
         labfile::TextEncoding::Latin1},
        {"UTF-16 little-endian",
         std::string("\xFF\xFES\0t\0r\0o\0m\0/\0\xB5\0A\0 \0\x3D\xD8\x2C\xDD;\0U\0/\0V\0\n\0001\0;\0002\0\n\0", 42),
         labfile::TextEncoding::Utf16LE},
        {"UTF-16 big-endian",
         std::string("\xFE\xFF\0S\0t\0r\0o\0m\0/\0\xB5\0A\0 \xD8\x3D\xDD\x2C\0;\0U\0/\0V\0\n\0001\0;\0002\0\n", 42),
         labfile::TextEncoding::Utf16BE},
        {"UTF-16 without a mark",
         std::string("S\0t\0r\0o\0m\0/\0\xB5\0A\0 \0\x3D\xD8\x2C\xDD;\0U\0/\0V\0\n\0001\0;\0002\0\n\0", 40),
         labfile::TextEncoding::Utf16LE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // One byte at a time, so that every mark, pair and character is cut.
        labfile::TextDecoder decoder;
        for (const char byte : row.bytes)
            ASSERT_FALSE(decoder.Feed(std::string_view(&byte, 1)));
        auto decoded = decoder.Finish();
        ASSERT_TRUE(std::holds_alternative<labfile::DecodedText>(decoded));
        const auto result = labfile::ReadTableText(std::get<labfile::DecodedText>(std::move(decoded)));
        if (const auto* error = std::get_if<ImportError>(&result))
            FAIL() << labfile::ImportErrorMessage(*error);
        const Table& table = std::get<Table>(result);
        EXPECT_EQ(table.layout.encoding, row.encoding);
        ASSERT_EQ(table.columns.size(), 2u);
        const std::string latin1Label = "Strom/\xC2\xB5"
                                        "A \xC3\xB0";
        EXPECT_EQ(table.columns[0].label, row.encoding == labfile::TextEncoding::Latin1 ? latin1Label
                                                                                        : "Strom/\xC2\xB5"
                                                                                          "A \xF0\x9F\x94\xAC");
        EXPECT_EQ(table.columns[0].values, std::vector<double>{1});
        EXPECT_EQ(table.columns[1].values, std::vector<double>{2});
    }
}

} // namespace
