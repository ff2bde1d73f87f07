#include "measure/CurveCsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

using namespace std::string_literals;

namespace measure {

// Fault names in failure messages instead of numbers.
void PrintTo(CsvFault fault, std::ostream* out)
{
    constexpr const char* names[] = {"Empty",        "Binary",        "LineTooLong", "TooLarge",
                                     "TooManyLines", "NoData",        "OneColumn",   "NotANumber",
                                     "NotFinite",    "MissingColumn", "ReadFailed"};
    *out << names[static_cast<int>(fault)];
}

} // namespace measure

namespace {

using measure::CsvError;
using measure::CsvFault;
using measure::Curve;
using measure::CurvePoint;
using measure::MaxCsvBytes;
using measure::MaxCsvDataLines;
using measure::MaxCsvLineBytes;

std::variant<Curve, CsvError> Read(const std::string& text)
{
    std::istringstream in(text);
    return measure::ReadCurveCsv(in);
}

void ExpectCurve(const std::variant<Curve, CsvError>& result, const Curve& expected)
{
    if (const auto* error = std::get_if<CsvError>(&result)) {
        FAIL() << "fault " << testing::PrintToString(error->fault) << " at line " << error->line;
    }
    const Curve& curve = std::get<Curve>(result);
    ASSERT_EQ(curve.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(curve[i].voltage, expected[i].voltage);
        EXPECT_EQ(curve[i].current, expected[i].current);
        EXPECT_EQ(curve[i].uncertainty, expected[i].uncertainty);
        EXPECT_EQ(curve[i].collector, expected[i].collector);
        EXPECT_EQ(curve[i].seconds, expected[i].seconds);
        EXPECT_EQ(curve[i].retarding, expected[i].retarding);
    }
}

void ExpectError(const std::variant<Curve, CsvError>& result, CsvFault fault, int64_t line)
{
    const auto* error = std::get_if<CsvError>(&result);
    ASSERT_NE(error, nullptr) << "read " << std::get<Curve>(result).size() << " points";
    EXPECT_EQ(error->fault, fault);
    EXPECT_EQ(error->line, line);
}

const std::string OwnHeader = measure::CurveCsvHeader;

// ---- Files the reader takes ----

struct Accepted {
    const char* name;
    std::string text;
    Curve curve;
};

void PrintTo(const Accepted& c, std::ostream* out)
{
    *out << c.name;
}

class CsvReaderAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(CsvReaderAccepts, ReadsTheCurve)
{
    ExpectCurve(Read(GetParam().text), GetParam().curve);
}

// Byte strings with Latin-1 letters are split after the escape, so that
// "\xB5" "A" does not become one hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(
    , CsvReaderAccepts,
    testing::Values(Accepted{"OwnExport",
                             OwnHeader + "\n0.1,667,1e-300,12345,2.5,1.5\n4.5,-3,0,,,0\n",
                             {{0.1, 667, 1e-300, 12345, 2.5, 1.5}, {4.5, -3, 0, -1, 0, 0}}},
                    // Written before the retarding voltage could be set: all at 1.5 V.
                    Accepted{"OwnExportWithoutRetardingVoltage",
                             "voltage_V,current_pA,uncertainty_pA,collector_electrons,simulated_s\n"
                             "0.1,667,1e-300,12345,2.5\n4.5,-3,0,,\n",
                             {{0.1, 667, 1e-300, 12345, 2.5, 1.5}, {4.5, -3, 0, -1, 0, 1.5}}},
                    Accepted{"OwnHeaderReordered",
                             "simulated_s,collector_electrons,retarding_V,current_pA,uncertainty_pA,voltage_V\n"
                             "2.5,12345,3,667,1e-300,0.1\n,,0.5,-3,0,4.5\n",
                             {{0.1, 667, 1e-300, 12345, 2.5, 3}, {4.5, -3, 0, -1, 0, 0.5}}},
                    Accepted{"OwnHeaderAfterByteOrderMark",
                             "\xEF\xBB\xBF" + OwnHeader + "\n1,2,0.5,7,3,2\n",
                             {{1, 2, 0.5, 7, 3, 2}}},
                    Accepted{"OwnHeaderResavedWithSemicolonsAndCrlf",
                             "voltage_V;current_pA;uncertainty_pA;collector_electrons;simulated_s;retarding_V\r\n"
                             "0,1;667;1e-300;12345;2,5;0,5\r\n",
                             {{0.1, 667, 1e-300, 12345, 2.5, 0.5}}},
                    Accepted{"OwnHeaderPartBelowTitleAndQuoted",
                             "Kolvane Versuch\n\n\"current_pA\";\"voltage_V\"\n\"2,5\";\"1\"\n",
                             {{1, 2.5}}},
                    Accepted{"ByteOrderMark",
                             "\xEF\xBB\xBF"
                             "1,2\n3,4\n",
                             {{1, 2}, {3, 4}}},
                    Accepted{"Crlf", "U;I\r\n1,5;2,5\r\n3;4\r\n", {{1.5, 2.5}, {3, 4}}},
                    Accepted{"Latin1TextLines",
                             "Spannung U / V;Strom I / \xB5"
                             "A\nOfen 180 \xB0"
                             "C\n1,5;0,25\n",
                             {{1.5, 0.25}}},
                    Accepted{"Utf8TextLines",
                             "Strom / \xC2\xB5"
                             "A, Ofen / \xC2\xB0"
                             "C\n1;2\n",
                             {{1, 2}}},
                    Accepted{"SemicolonWithDecimalComma", "1,5;-2,25e-3\n", {{1.5, -0.00225}}},
                    Accepted{"TabWithDecimalCommaOrPoint", "U\tI\n1,5\t2,5\n0.5\t1\n", {{1.5, 2.5}, {0.5, 1}}},
                    Accepted{"CommaWithDecimalPoint", "U,I\n1.5,2.5\n", {{1.5, 2.5}}},
                    Accepted{"LeadingTextColumn", "Punkt;U;I\nP1;1,5;2\nP2;3;4\n", {{1.5, 2}, {3, 4}}},
                    Accepted{"QuotedFieldsAndSpaces", "\"1,5\"; \" 2 \" \n 3 ;4\n", {{1.5, 2}, {3, 4}}},
                    Accepted{"ExtraColumnsIgnored", "1,2,3,4\n", {{1, 2}}},
                    Accepted{"PlusSignAndExponent", "+1.5E+01;+2,5e-1\n", {{15, 0.25}}},
                    Accepted{"TextLineWithOneNumber", "Ofen;180;C\n1;2\n", {{1, 2}}},
                    Accepted{"BlankLinesAndEmptyRowsAnywhere", "\n  \n1;2\n;;;\n\n\"\";\n3;4\n\n", {{1, 2}, {3, 4}}},
                    Accepted{"NoFinalLineEnd", "1,2\r\n3,4", {{1, 2}, {3, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Files it refuses ----

struct Refused {
    const char* name;
    std::string text;
    CsvFault fault;
    int64_t line;
};

void PrintTo(const Refused& c, std::ostream* out)
{
    *out << c.name;
}

class CsvReaderRefuses : public testing::TestWithParam<Refused> {};

TEST_P(CsvReaderRefuses, WithFaultAndLine)
{
    ExpectError(Read(GetParam().text), GetParam().fault, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    , CsvReaderRefuses,
    testing::Values(
        Refused{"Nothing", "", CsvFault::Empty, 0}, Refused{"WhiteSpaceOnly", " \r\n\t\n\n", CsvFault::Empty, 0},
        Refused{"ByteOrderMarkOnly", "\xEF\xBB\xBF\n", CsvFault::Empty, 0},
        Refused{"NulByte", "U;I\n1;2\n3\0;4\n"s, CsvFault::Binary, 3},
        Refused{"ControlByteInTextLine", "Titel\x01\n1;2\n", CsvFault::Binary, 1},
        Refused{"Utf16",
                "\xFF\xFE"
                "1\0,\0"
                "2\0\n\0"s,
                CsvFault::Binary, 1},
        Refused{"TextOnly", "Spannung;Strom\nkeine Messung\n", CsvFault::NoData, 0},
        Refused{"OneColumn", "U\n1\n2\n3\n", CsvFault::OneColumn, 0},
        Refused{"TextAfterData", "1;2\n3;4\n\nEnde der Messung\n", CsvFault::NotANumber, 4},
        Refused{"NotANumber", "U,I\n1,2\n3,4x\n", CsvFault::NotANumber, 3},
        Refused{"EmptyCurrent", "1;2\n3;\n", CsvFault::NotANumber, 2},
        Refused{"CollectorNotACount", OwnHeader + "\n1,2,0,1.5,,1.5\n", CsvFault::NotANumber, 2},
        // Written always, so an empty one is a damaged file.
        Refused{"RetardingVoltageEmpty", OwnHeader + "\n1,2,0,,,1.5\n3,4,0,,,\n", CsvFault::NotANumber, 3},
        Refused{"RetardingVoltageNotANumber", OwnHeader + "\n1,2,0,,,1.5V\n", CsvFault::NotANumber, 2},
        Refused{"RetardingVoltageInfinite", OwnHeader + "\n1,2,0,,,1.5\n\n3,4,0,,,inf\n", CsvFault::NotFinite, 4},
        Refused{"NaN", "1;2\nnan;3\n", CsvFault::NotFinite, 2},
        Refused{"NaNInFirstDataLine", "U;I\n1;NaN\n", CsvFault::NotFinite, 2},
        Refused{"Infinity", "1,-inf\n", CsvFault::NotFinite, 1},
        Refused{"BeyondDouble", "1,1e999\n", CsvFault::NotFinite, 1},
        Refused{"MissingColumn", "1;2\n3\n", CsvFault::MissingColumn, 2},
        Refused{"MissingColumnUnderOwnHeader", OwnHeader + "\n1,2,3,4\n", CsvFault::MissingColumn, 2},
        Refused{"RetardingVoltageMissingUnderItsHeader", OwnHeader + "\n1,2,3,4,5\n", CsvFault::MissingColumn, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Limits ----

// Hands out `size` bytes of a repeated pattern as they are asked for, without
// storing them, and counts how many it handed out.
class RepeatingSource : public std::streambuf {
public:
    RepeatingSource(std::string_view pattern, int64_t size) : size_(size)
    {
        while (block_.size() < 4096) {
            block_ += pattern;
        }
    }

    int64_t Produced() const { return produced_; }

protected:
    int_type underflow() override
    {
        if (produced_ == size_) {
            return traits_type::eof();
        }
        const int64_t n = std::min<int64_t>(std::ssize(block_), size_ - produced_);
        setg(block_.data(), block_.data(), block_.data() + n);
        produced_ += n;
        return traits_type::to_int_type(block_[0]);
    }

private:
    std::string block_;
    int64_t size_;
    int64_t produced_ = 0;
};

std::variant<Curve, CsvError> Read(std::streambuf& source)
{
    std::istream in(&source);
    return measure::ReadCurveCsv(in);
}

TEST(CsvReaderLimits, DataLines)
{
    RepeatingSource full("1,2\n", MaxCsvDataLines * 4);
    const auto result = Read(full);
    ASSERT_TRUE(std::holds_alternative<Curve>(result));
    EXPECT_EQ(std::ssize(std::get<Curve>(result)), MaxCsvDataLines);

    RepeatingSource million("1,2\n", 1'000'000 * 4);
    ExpectError(Read(million), CsvFault::TooManyLines, MaxCsvDataLines + 1);
}

TEST(CsvReaderLimits, LineLength)
{
    // Text, then a data line exactly as long as allowed, with a CRLF after it.
    const std::string longest = "1," + std::string(MaxCsvLineBytes - 3, ' ') + "2";
    ExpectCurve(Read("U,I\n" + longest + "\r\n"), {{1, 2}});
    ExpectError(Read("U,I\n " + longest + "\n"), CsvFault::LineTooLong, 2);
    ExpectError(Read("U,I\n " + longest), CsvFault::LineTooLong, 2);

    RepeatingSource tenMegabytes("1", 10 << 20);
    ExpectError(Read(tenMegabytes), CsvFault::LineTooLong, 1);
    EXPECT_LT(tenMegabytes.Produced(), 1 << 20) << "the rest of the line should stay unread";
}

TEST(CsvReaderLimits, Bytes)
{
    // Blank lines of spaces up to the limit, the one data line last.
    std::string largest(MaxCsvBytes - 4, ' ');
    for (size_t end = MaxCsvLineBytes - 1; end < largest.size(); end += MaxCsvLineBytes) {
        largest[end] = '\n';
    }
    largest.back() = '\n';
    largest += "1,2\n";
    ExpectCurve(Read(largest), {{1, 2}});
    ExpectError(Read(largest + "\n"), CsvFault::TooLarge, 0);

    // A gigabyte of data lines 200 bytes long: the byte limit comes before
    // the line limit.
    RepeatingSource gigabyte("1.5, 2.5" + std::string(191, ' ') + "\n", int64_t{1} << 30);
    ExpectError(Read(gigabyte), CsvFault::TooLarge, 0);
    EXPECT_GE(gigabyte.Produced(), MaxCsvBytes);
    EXPECT_LE(gigabyte.Produced(), MaxCsvBytes + (1 << 20)) << "reading should stop at the limit";
}

// Gives one data line, then fails like a disk that went away.
class FailingSource : public std::streambuf {
protected:
    int_type underflow() override
    {
        if (gave_) {
            throw std::runtime_error("read error");
        }
        gave_ = true;
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }

private:
    std::string line_ = "1,2\n";
    bool gave_ = false;
};

TEST(CsvReaderLimits, StreamFailure)
{
    FailingSource failing;
    ExpectError(Read(failing), CsvFault::ReadFailed, 0);

    std::ifstream missing("/nonexistent/curve.csv");
    ExpectError(measure::ReadCurveCsv(missing), CsvFault::ReadFailed, 0);
}

} // namespace
