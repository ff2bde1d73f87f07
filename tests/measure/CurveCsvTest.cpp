#include "measure/CurveCsv.h"
#include "ExportReadBack.h"
#include "labfile/MeasuredCurves.h"
#include "labfile/TableSweeps.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using measure::Curve;
using measure::CurvePoint;

std::string Written(const Curve& curve)
{
    std::ostringstream out;
    measure::WriteCurveCsv(out, curve);
    return out.str();
}

Curve ReadBack(const std::string& text)
{
    std::istringstream in(text);
    auto result = ReadBackExport(in);
    if (const auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<Curve>(std::move(result));
}

uint64_t Bits(double d)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// Bit for bit, so that a negative zero has to come back negative too.
void ExpectSameBits(const Curve& actual, const Curve& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const CurvePoint& a = actual[i];
        const CurvePoint& e = expected[i];
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(Bits(a.voltage), Bits(e.voltage));
        EXPECT_EQ(Bits(a.current), Bits(e.current));
        EXPECT_EQ(Bits(a.uncertainty), Bits(e.uncertainty));
        EXPECT_EQ(a.collector, e.collector);
        EXPECT_EQ(Bits(a.seconds), Bits(e.seconds));
        EXPECT_EQ(Bits(a.retarding), Bits(e.retarding));
    }
}

const Curve Sample = {
    {.voltage = 0.1, .current = 667.0, .uncertainty = 1e-300, .collector = 12345, .seconds = 2.5},
    {.voltage = 4.5, .current = -0.0, .uncertainty = 0, .collector = -1, .seconds = 0, .retarding = 0},
    {.voltage = 7, .current = 2, .uncertainty = 1, .collector = 3, .seconds = 3e-08, .retarding = 0.3},
};

// The retarding voltage is written always, 0 V too.
const char* const SampleText = "voltage_V,current_pA,uncertainty_pA,collector_electrons,simulated_s,retarding_V\n"
                               "0.1,667,1e-300,12345,2.5,1.5\n"
                               "4.5,-0,0,,,0\n"
                               "7,2,1,3,3e-08,0.3\n";

TEST(CurveCsv, WritesHeaderShortestNumbersAndEmptyUnknowns)
{
    EXPECT_EQ(Written(Sample), SampleText);
    EXPECT_EQ(Written({}), std::string(measure::CurveCsvHeader) + "\n");
}

// Values a sweep never gives, each at an edge of what the writer's shortest
// form and the lab-file reader must carry: negative zero, the subnormals, the
// sums that are not what they look like, counts beyond 32 bits.
TEST(CurveCsv, AwkwardValuesReadBackBitForBit)
{
    const Curve curve = {
        {.voltage = 0.1,
         .current = 0.2,
         .uncertainty = 0.30000000000000004,
         .collector = 0,
         .seconds = 1e-300,
         .retarding = -0.0},
        {.voltage = 667.0,
         .current = 1.0 / 3.0,
         .uncertainty = DBL_MIN,
         .collector = 999'999'999'999'999,
         .seconds = 999'999'999'999'999.9,
         .retarding = 0.1 + 0.2},
        {.voltage = -0.0,
         .current = DBL_TRUE_MIN,
         .uncertainty = -1e15,
         .collector = 4'294'967'297,
         .seconds = 1e-300,
         .retarding = DBL_TRUE_MIN},
        {.voltage = 123456789.0,
         .current = -2.2250738585072014e-308,
         .uncertainty = 5e-324,
         .collector = -1,
         .seconds = 0,
         .retarding = -1e15},
    };
    ExpectSameBits(ReadBack(Written(curve)), curve);
}

// A long record of points, each with the longest numbers the writer makes,
// reads back whole.
TEST(CurveCsv, LongCurveWithLongestNumbersReadsBack)
{
    const CurvePoint longest = {.voltage = -2.2250738585072014e-308,
                                .current = -1.2345678901234567e-100,
                                .uncertainty = -2.2250738585072014e-308,
                                .collector = 999'999'999'999'999,
                                .seconds = -2.2250738585072014e-308,
                                .retarding = -2.2250738585072014e-308};
    const Curve curve(100'000, longest);
    ExpectSameBits(ReadBack(Written(curve)), curve);
}

// A realistic curve whose contact potential changes while the voltage goes on
// rising reads back as two curves, each with the contact it was written at.
TEST(CurveCsv, AChangedContactPotentialPartsTheCurveOnReading)
{
    Curve curve;
    for (int k = 0; k < 80; ++k) {
        CurvePoint point{.voltage = 0.5 * k, .current = 100.0 + (k % 10) * 10, .uncertainty = 3};
        point.tube = {.model = sim::Model::Realistic,
                      .gas = gases::Gas::Neon,
                      .temperatureC = sim::StandardOvenC,
                      .contactTenths = k < 40 ? 25 : 30};
        curve.push_back(point);
    }
    std::istringstream in(Written(curve));
    const auto read = labfile::ReadTable(in);
    ASSERT_TRUE(std::holds_alternative<labfile::Table>(read));
    const auto& table = std::get<labfile::Table>(read);
    const labfile::ColumnChoice choice = labfile::GuessColumns(table);
    const std::vector<labfile::TableSweep> sweeps = labfile::FindSweeps(table, choice);
    const std::vector<analysis::MeasuredCurve> curves = labfile::MeasuredCurves(table, choice, sweeps, std::nullopt);
    ASSERT_EQ(curves.size(), 2u);
    ASSERT_TRUE(curves[0].settings && curves[1].settings);
    EXPECT_EQ(curves[0].settings->contactVolts, 2.5);
    EXPECT_EQ(curves[1].settings->contactVolts, 3.0);
    EXPECT_EQ(curves[0].volts.back(), 19.5);
    EXPECT_EQ(curves[1].volts.front(), 20.0);
}

// A comma for the decimal point and a point between thousands, as a German
// desktop sets it for the whole program.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override { previous_ = std::locale::global(German()); }
    void TearDown() override { std::locale::global(previous_); }

private:
    // The real one sets the C library's locale too; machines without it get
    // the same punctuation for the C++ streams.
    static std::locale German()
    {
        try {
            return std::locale("de_DE.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale(std::locale::classic(), new GermanPunctuation);
        }
    }

    std::locale previous_;
};

TEST_F(GermanLocale, WriterAndReaderIgnoreIt)
{
    std::ostringstream probe;
    probe << 1.5 << ' ' << 12345;
    ASSERT_EQ(probe.str(), "1,5 12.345") << "the locale should change stream output";

    EXPECT_EQ(Written(Sample), SampleText);
    ExpectSameBits(ReadBack(SampleText), Sample);
}

} // namespace
