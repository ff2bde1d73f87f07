// Each shape of lab file opens with the right columns, the right sweeps, and
// the spacing of its minima; the spacing is compared with the one worked out
// from the synthetic curve directly.
#include "LabFiles.h"

#include "analysis/Minima.h"
#include "labfile/ColumnGuess.h"
#include "labfile/TableReader.h"
#include "labfile/TableSweeps.h"

#include "labfile/MeasuredCurves.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace labfiles;
using namespace synthetic;
using analysis::CurrentUnit;
using labfile::Delimiter;

std::string Comma(double value, int decimals)
{
    return Number(value, decimals, ',');
}

std::string Logger()
{
    std::vector<std::string> lines{"Anal\xF3gico 1\tAnal\xF3gico 2", "U1/V\tIA/nA", ""};
    for (const auto& row : HandSteps([](double u, double i) { return Comma(u, 2) + "\t" + Comma(10 * i, 3); }))
        lines.push_back(row);
    return Lines(lines, "\r\n");
}

std::string LoggerWithIndex()
{
    // The index is written as 1,0 then 2,0 and so on, and rises as steadily as a voltage ramp
    // would. The voltage is nevertheless expected in column 2.
    std::vector<std::string> lines{"n/#\tU1/V\tIA/nA"};
    int n = 0;
    for (const auto& row :
         HandSteps([&](double u, double i) { return Comma(++n, 1) + "\t" + Comma(u, 2) + "\t" + Comma(10 * i, 3); }))
        lines.push_back(row);
    return Lines(lines, "\r\n");
}

// The time first, then the amplifier's output, then the ramp at a tenth
// written twice.
std::string LoggerTwoVoltages()
{
    // The two U1 columns hold the same numbers, and the first of them, column 3, is expected as
    // the one voltage. A ramp to 30 V would be written as 3,000, and nothing in the header says
    // so: the guessed factor stays 1 and the test sets 10 as a user would.
    std::vector<std::string> lines{"t/s\tU2/V\tU1/V\tU1/V"};
    int n = 0;
    for (const auto& row : HandSteps([&](double u, double i) {
             return Comma(0.1 * n++, 1) + "\t" + Comma(i, 4) + "\t" + Comma(u / 10, 3) + "\t" + Comma(u / 10, 3);
         }))
        lines.push_back(row);
    return Lines(lines);
}

std::string LoggerOwnFormat()
{
    std::vector<std::string> lines{"MIN=0\t-1", "MAX=30\t10", "SCALE=1\t1", "DEC=2\t3",
                                   "DEF=\"Spannung\" U_B1 / V  0 30 2\t\"Strom\" I_A / nA  -1 10 3"};
    for (const auto& row : HandSteps([](double u, double i) { return Comma(u, 2) + "\t" + Comma(10 * i, 3); }))
        lines.push_back(row);
    return "\xEF\xBB\xBF" + Lines(lines, "\r\r\n");
}

// Time first, the current negative in ampere, a long idle stretch first and
// a hold at the end.
std::string SensorInterface()
{
    Noise noise(7);
    // Two of the names are quoted because they contain the delimiter. A reader that split inside
    // the quotes would see five names over three columns.
    std::vector<std::string> lines{"Time (s) Run #2,\"Current, Ch A (A) Run #2\",\"Voltage, Ch B (V) Run #2\""};
    double t = 0;
    // The time goes on by 0.01 s with every row, also while the voltage stands still. The current
    // is written with its sign turned, so the test expects the guess to flip it back.
    const auto add = [&](double u, double i) {
        lines.push_back(Number(t, 3) + "," + Scientific(-(i + noise(0.005)) * 1e-12) + "," + Number(u, 4));
        t += 0.01;
    };
    for (int k = 0; k < 300; ++k)
        add(noise(0.004), 0);
    // Dividing by 1499 makes the last of the 1500 points exactly 30 V, where the hold goes on. The
    // step is about 0.02 V.
    for (int k = 0; k < 1500; ++k)
        add(30.0 * k / 1499, MercuryLike(30.0 * k / 1499));
    for (int k = 0; k < 100; ++k)
        add(30 + noise(0.004), MercuryLike(30));
    return Lines(lines);
}

// A sawtooth of U/10 twice, the current as amplifier volts quantised to
// 10 mV, with spikes, and clipped at 5.5 V.
std::string OscilloscopeSawtooth()
{
    Noise noise(11);
    std::vector<std::string> lines{"Model,DSO-X 1102", "Firmware Version,01.20"};
    for (int k = 0; k < 13; ++k)
        lines.push_back("Setting " + std::to_string(k) + "," + std::to_string(k * 3));
    lines.push_back("TIME,CH1,CH2");
    constexpr int perRamp = 1200;
    for (int k = 0; k < 2 * perRamp; ++k) {
        // The remainder starts again at 0 after 1200 rows, so the voltage falls from 30 V to 0 in
        // one step, which is where the two sweeps have to be parted.
        const double u = 30.0 * (k % perRamp) / (perRamp - 1);
        double i = 3 * MercuryLike(u) + noise(0.02);
        if (noise.Uniform() < 0.01)
            i += 2;
        // Rounding and clipping come after the spike is added, so a spike is cut off at 5.5 as
        // well, as an overdriven input would do.
        i = std::min(std::round(i * 100) / 100, 5.5);
        lines.push_back(Scientific(k * 1e-4) + "," + Number(i, 2) + "," + Number(u / 10 + noise(0.002), 4));
    }
    return Lines(lines);
}

std::string OscilloscopeComments()
{
    // Both lines open with a percent sign, yet the second carries the names and units that the
    // guess needs: the expected unit is volt. The blank after each comma must not make the
    // delimiter count as spaces.
    std::vector<std::string> lines{"% Recorded with the scope program", "% Time (s), Channel A (V), Channel B (V)"};
    for (int k = 0; k < 600; ++k) {
        const double u = 30.0 * k / 599;
        lines.push_back(Number(k * 1e-3, 5) + ", " + Number(2 * MercuryLike(u), 4) + ", " + Number(u, 4));
    }
    return Lines(lines);
}

std::string OscilloscopeGerman()
{
    std::vector<std::string> lines{"Zeit;Kanal A;Kanal B", "(ms);(V);(V)"};
    for (int k = 0; k < 600; ++k) {
        const double u = 30.0 * k / 599;
        lines.push_back(Comma(k * 0.1, 2) + ";" + Comma(2 * MercuryLike(u), 4) + ";" + Comma(u / 10, 4));
    }
    return Lines(lines);
}

std::string HandHalfVolts()
{
    // The divisor in the column's name is to be undone: 10 V is written as 5,00 and the guessed
    // factor 2 brings it back. The commas in the names must not win over the semicolon as the
    // delimiter.
    std::vector<std::string> lines{"U/2, B;I, mkA"};
    for (const auto& row : HandSteps([](double u, double i) { return Comma(u / 2, 2) + ";" + Comma(i, 4); }))
        lines.push_back(row);
    return Lines(lines);
}

std::string HandSideBySide()
{
    // An empty column parts the three blocks. Their currents differ by the factors 1, 1.1 and 1.2,
    // which leave the minima at the same voltages, so one true spacing serves all three.
    std::vector<std::string> lines{"U;I;;U;I;;U;I"};
    for (const auto& row : HandSteps([](double u, double i) {
             std::string line;
             for (int run = 0; run < 3; ++run)
                 line += (run ? ";;" : "") + Comma(u, 1) + ";" + Comma(i * (1 + 0.1 * run), 4);
             return line;
         }))
        lines.push_back(row);
    return Lines(lines);
}

std::string HandSpaces()
{
    return Lines(HandSteps([](double u, double i) { return std::string(" ") + Number(u, 2) + "   " + Number(i, 4); }));
}

std::string HandHashHeader()
{
    // The comma at the end of each row leaves a third, empty field that the header doesn't name;
    // one pair of columns is still expected. The names behind the hash sign must still give the
    // unit.
    std::vector<std::string> lines{"# U/V, I/nA"};
    for (const auto& row : HandSteps([](double u, double i) { return Number(u, 1) + "," + Number(i, 4) + ","; }))
        lines.push_back(row);
    return Lines(lines);
}

std::string HandCurrentFirst()
{
    // The columns are named by their units alone, and the order is turned round: the voltage is
    // expected in column 2 and the current in column 1.
    std::vector<std::string> lines{"A\tV"};
    for (const auto& row : HandSteps([](double u, double i) { return Scientific(i * 1e-9) + "\t" + Number(u, 1); }))
        lines.push_back(row);
    return Lines(lines);
}

// One voltage column, twelve runs, and a row of heater voltages first.
std::string WideRuns()
{
    std::string names = "U_B/V";
    std::string heater = "U_H/V";
    for (int run = 0; run < 12; ++run) {
        names += ";I/nA";
        heater += ';' + Comma(5 + 0.2 * run, 1);
    }
    std::vector<std::string> lines{names, heater};
    for (const auto& row : HandSteps([](double u, double i) {
             std::string line = Comma(u, 1);
             // All twelve currents share the voltage in column 1, so twelve pairs are expected,
             // with one sweep each.
             for (int run = 0; run < 12; ++run)
                 line += ';' + Comma(i * (1 + 0.05 * run), 4);
             return line;
         }))
        lines.push_back(row);
    return Lines(lines);
}

std::string LongFamily()
{
    std::vector<std::string> lines{"Vr,Va,observed_uA"};
    // The runs stand below one another, so there is one pair of columns and three sweeps. Dividing
    // by the retarding voltage doubles the current at 0.5 and leaves two thirds of it at 1.5,
    // without moving the minima.
    for (const double retarding : {0.5, 1.0, 1.5}) {
        for (const auto& row : HandSteps([&](double u, double i) {
                 return Number(retarding, 1) + "," + Number(u, 1) + "," + Number(i / retarding, 4);
             }))
            lines.push_back(row);
    }
    return Lines(lines);
}

// Our own export of a family of two: the current's uncertainty and the
// electrons counted beside it, the retarding voltage last.
std::string OwnExport()
{
    // Four more number columns follow the voltage and the current, and none of them may be taken
    // for a second current: the test expects one pair, parted into two sweeps.
    std::vector<std::string> lines{"voltage_V,current_pA,uncertainty_pA,collector_electrons,simulated_s,retarding_V"};
    for (const char* retarding : {"0.5", "1.5"}) {
        for (const auto& row : HandSteps([&](double u, double i) {
                 return Number(u, 1) + "," + Number(100 * i, 3) + "," + Number(10 * std::sqrt(i), 3) + "," +
                        std::to_string(static_cast<int>(30 * i)) + ",3e-07," + retarding;
             }))
            lines.push_back(row);
    }
    return Lines(lines);
}

// Our export of a simulated curve with a measured family beside it: the
// measured columns make the curves, parted by their own retarding voltage,
// named as we write it or as earlier versions did.
std::string OwnExportWithMeasured(const std::string& retardingName)
{
    // Six simulated columns stand before the three measured ones, so the measured voltage and
    // current are expected in columns 7 and 8, not in 1 and 2.
    std::vector<std::string> lines{"voltage_V,current_pA,uncertainty_pA,collector_electrons,simulated_s,retarding_V,"
                                   "Messung U/V,Messung I/nA,Messung " +
                                   retardingName + "/V"};
    // Counts on over both measured runs and isn't reset, so the simulated points are written once.
    // After row 30, six commas keep the place of the six empty fields, without which the measured
    // columns would slip to the left.
    size_t row = 0;
    for (const char* retarding : {"1", "2"}) {
        for (const auto& measured :
             HandSteps([&](double u, double i) { return Number(u, 1) + "," + Number(10 * i, 3) + "," + retarding; })) {
            // Simulated points in 1 V steps at 1.5 V, as long as they last.
            const std::string simulated =
                row <= 30 ? Number(static_cast<double>(row), 1) + ",250,11,700,3e-07,1.5," : ",,,,,,";
            lines.push_back(simulated + measured);
            ++row;
        }
    }
    return Lines(lines);
}

std::string Utf16(const std::string& ascii, bool little)
{
    // The byte order mark comes first and tells the order. For plain ASCII the other byte of each
    // pair is zero: U becomes 55 00 in little endian and 00 55 in big endian. The zero is added as
    // a char, since a string literal would end at it and add nothing.
    std::string text = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
        text += little ? c : '\0';
        text += little ? '\0' : c;
    }
    return text;
}

std::string PlainTable(const std::string& end)
{
    // The same small table serves for the encodings and the line ends, so a failure in one of
    // those rows points at the decoding and not at the columns.
    std::vector<std::string> lines{"U/V\tI/nA"};
    for (const auto& row : HandSteps([](double u, double i) { return Comma(u, 1) + "\t" + Comma(i, 4); }))
        lines.push_back(row);
    return Lines(lines, end);
}

// A row id "1,1,7" in a TAB file of decimal commas, and one voltage typed
// with a point.
std::string RowIdAndStrayPoint()
{
    std::vector<std::string> lines{"Nr\tU/V\tI/nA"};
    int n = 0;
    for (const auto& row : HandSteps([&](double u, double i) {
             // Counted in a statement of its own because the return below uses the number twice,
             // for the row id and to pick row 20 for the decimal point. The commas in id and
             // numbers outnumber the TABs, yet TAB is the expected delimiter.
             ++n;
             return "1,1," + std::to_string(n) + "\t" + Number(u, 1, n == 20 ? '.' : ',') + "\t" + Comma(i, 4);
         }))
        lines.push_back(row);
    return Lines(lines);
}

struct Shape {
    const char* name;
    std::string text;
    Delimiter delimiter;
    // Counted from 1, with header, comment and empty lines included.
    int firstDataLine;
    int voltage; // 1-based
    int current;
    // The factor guessed without any override, also in the rows that set factorGiven: those expect
    // 1 here and are then read with 10.
    double factor;
    CurrentUnit unit;
    bool flipped;
    size_t pairs;
    // Counted over all pairs together: twelve pairs of one run give 12, one pair with three runs
    // below one another gives 3.
    size_t sweeps;
    double factorGiven = 0; // what the user would set; 0: the guess is right
};

// GoogleTest finds this through the namespace of Shape and prints the name in its messages;
// otherwise it would print the bytes of the object.
void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name;
}

class LabFileShapes : public testing::TestWithParam<Shape> {};

// Takes each file the whole way: text to table, table to columns, columns to sweeps, each sweep to
// a curve, its minima and their spacing. The early checks tell at which stage a shape goes wrong;
// the spacing at the end fails if a column, a factor or a cut between sweeps was wrong but
// plausible.
TEST_P(LabFileShapes, OpenWithTheirColumnsSweepsAndSpacing)
{
    const Shape& shape = GetParam();
    std::istringstream in(shape.text);
    auto read = labfile::ReadTable(in);
    // FAIL leaves the test at once, so the std::get below can't throw on an error.
    if (const auto* error = std::get_if<labfile::ImportError>(&read))
        FAIL() << labfile::ImportErrorMessage(*error);
    const labfile::Table& table = std::get<labfile::Table>(read);
    EXPECT_EQ(table.layout.delimiter, shape.delimiter);
    EXPECT_EQ(table.layout.firstDataLine, shape.firstDataLine);

    labfile::ColumnOverrides overrides;
    if (shape.factorGiven > 0)
        overrides.voltageFactor = shape.factorGiven;
    const labfile::ColumnChoice choice = labfile::GuessColumns(table, overrides);
    ASSERT_EQ(choice.pairs.size(), shape.pairs);
    // The choice counts columns from 0 and the table of shapes from 1. The size was asserted
    // above, so a first pair exists.
    EXPECT_EQ(choice.pairs[0].voltage + 1, shape.voltage);
    EXPECT_EQ(choice.pairs[0].current + 1, shape.current);
    // Guesses again without the overrides, since the choice above may carry the factor the test
    // set itself.
    EXPECT_EQ(labfile::GuessColumns(table).voltageFactor, shape.factor);
    EXPECT_EQ(choice.currentUnit, shape.unit);
    EXPECT_EQ(choice.flipSign, shape.flipped);

    const auto sweeps = labfile::FindSweeps(table, choice);
    ASSERT_EQ(sweeps.size(), shape.sweeps);
    // One value serves all shapes, as scaling the current or turning its sign back doesn't move
    // the minima. The voltage factor does matter: a ramp written at a tenth and read with the
    // factor 1 would give a tenth of the spacing.
    const auto truth = SlopeAgainstNumber(TrueMinima(3, 30));
    for (const labfile::TableSweep& sweep : sweeps) {
        const auto curve = labfile::CurveOf(table, choice, sweep);
        const auto minima = analysis::FindMinima(curve.volts, curve.current);
        // Exactly five minima: one more would be noise, a spike or the idle stretch taken for a
        // minimum, one fewer a sweep cut short. The message turns the sweep's first row into its
        // line in the file.
        ASSERT_EQ(minima.size(), 5u) << "sweep from line " << table.lines[sweep.rows.front()];
        const auto spacing = analysis::FitSpacing(minima);
        ASSERT_TRUE(spacing);
        EXPECT_NEAR(spacing->volts, truth, 0.05);
        EXPECT_LT(spacing->uncertainty, 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , LabFileShapes,
    testing::Values(
        Shape{"LoggerTabDecimalCommaLatin1Crlf", Logger(), Delimiter::Tab, 4, 1, 2, 1, CurrentUnit::Nanoampere, false,
              1, 1},
        Shape{"LoggerIndexColumn", LoggerWithIndex(), Delimiter::Tab, 2, 2, 3, 1, CurrentUnit::Nanoampere, false, 1, 1},
        Shape{"LoggerTimeAndTwoVoltages", LoggerTwoVoltages(), Delimiter::Tab, 2, 3, 2, 1, CurrentUnit::Volt, false, 1,
              1, 10},
        Shape{"LoggerOwnFormat", LoggerOwnFormat(), Delimiter::Tab, 6, 1, 2, 1, CurrentUnit::Nanoampere, false, 1, 1},
        Shape{"SensorInterface", SensorInterface(), Delimiter::Comma, 2, 3, 2, 1, CurrentUnit::Ampere, true, 1, 1},
        Shape{"OscilloscopeSawtooth", OscilloscopeSawtooth(), Delimiter::Comma, 17, 3, 2, 1, CurrentUnit::Arbitrary,
              false, 1, 2, 10},
        Shape{"OscilloscopeCommentHeader", OscilloscopeComments(), Delimiter::Comma, 3, 3, 2, 1, CurrentUnit::Volt,
              false, 1, 1},
        Shape{"OscilloscopeGerman", OscilloscopeGerman(), Delimiter::Semicolon, 3, 3, 2, 1, CurrentUnit::Volt, false, 1,
              1, 10},
        Shape{"HandHalfVolts", HandHalfVolts(), Delimiter::Semicolon, 2, 1, 2, 2, CurrentUnit::Microampere, false, 1,
              1},
        Shape{"HandSideBySide", HandSideBySide(), Delimiter::Semicolon, 2, 1, 2, 1, CurrentUnit::Arbitrary, false, 3,
              3},
        Shape{"HandSpaces", HandSpaces(), Delimiter::Spaces, 1, 1, 2, 1, CurrentUnit::Arbitrary, false, 1, 1},
        Shape{"HandHashHeaderTrailingComma", HandHashHeader(), Delimiter::Comma, 2, 1, 2, 1, CurrentUnit::Nanoampere,
              false, 1, 1},
        Shape{"HandCurrentFirst", HandCurrentFirst(), Delimiter::Tab, 2, 2, 1, 1, CurrentUnit::Ampere, false, 1, 1},
        Shape{"WideRunsWithHeaterRow", WideRuns(), Delimiter::Semicolon, 3, 1, 2, 1, CurrentUnit::Nanoampere, false, 12,
              12},
        Shape{"LongFamily", LongFamily(), Delimiter::Comma, 2, 2, 3, 1, CurrentUnit::Microampere, false, 1, 3},
        Shape{"OwnExport", OwnExport(), Delimiter::Comma, 2, 1, 2, 1, CurrentUnit::Picoampere, false, 1, 2},
        Shape{"OwnExportWithMeasured", OwnExportWithMeasured("Bremsspannung"), Delimiter::Comma, 2, 7, 8, 1,
              CurrentUnit::Nanoampere, false, 1, 2},
        Shape{"EarlierExportWithMeasured", OwnExportWithMeasured("Gegenspannung"), Delimiter::Comma, 2, 7, 8, 1,
              CurrentUnit::Nanoampere, false, 1, 2},
        Shape{"Utf16LittleEndian", Utf16(PlainTable("\r\n"), true), Delimiter::Tab, 2, 1, 2, 1, CurrentUnit::Nanoampere,
              false, 1, 1},
        Shape{"Utf16BigEndian", Utf16(PlainTable("\n"), false), Delimiter::Tab, 2, 1, 2, 1, CurrentUnit::Nanoampere,
              false, 1, 1},
        Shape{"CarriageReturnsOnly", PlainTable("\r"), Delimiter::Tab, 2, 1, 2, 1, CurrentUnit::Nanoampere, false, 1,
              1},
        Shape{"RowIdAndStrayPoint", RowIdAndStrayPoint(), Delimiter::Tab, 2, 2, 3, 1, CurrentUnit::Nanoampere, false, 1,
              1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST(LabFileSweeps, LeaveOutTheIdleStartAndTheHoldAndPartAtTheJumpBack)
{
    // The sensor's file: idle on lines 2 to 301, the ramp on 302 to 1801,
    // the hold after it; a few points of either may stay. The scope's: ramps
    // on lines 17 to 1216 and 1217 to 2416, each starting within noise of 0 V.
    const struct {
        const char* name;
        std::string text;
        // Counted from 0, in the order in which the sweeps are found.
        size_t sweep;
        int32_t firstFrom, firstTo, lastFrom, lastTo;
    } rows[] = {
        {"sensor", SensorInterface(), 0, 295, 320, 1795, 1810},
        {"scope, first ramp", OscilloscopeSawtooth(), 0, 17, 30, 1205, 1216},
        {"scope, second ramp", OscilloscopeSawtooth(), 1, 1217, 1230, 2405, 2416},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::istringstream in(row.text);
        const auto read = labfile::ReadTable(in);
        ASSERT_TRUE(std::holds_alternative<labfile::Table>(read));
        const auto& table = std::get<labfile::Table>(read);
        // The scope's voltages stay at a tenth here, as no factor is set; the lines at which the
        // sweeps part must come out right all the same.
        const auto sweeps = labfile::FindSweeps(table, labfile::GuessColumns(table));
        ASSERT_GT(sweeps.size(), row.sweep);
        const auto& rowsOf = sweeps[row.sweep].rows;
        EXPECT_GE(table.lines[rowsOf.front()], row.firstFrom);
        EXPECT_LE(table.lines[rowsOf.front()], row.firstTo);
        EXPECT_GE(table.lines[rowsOf.back()], row.lastFrom);
        EXPECT_LE(table.lines[rowsOf.back()], row.lastTo);
    }
}

TEST(LabFileSweeps, ABlockSideBySideWithTextWhereTheCurrentWouldBeHoldsNoCurve)
{
    std::string text = "U;I;;U;I\n";
    // A row reads 7;2;;7;n/a. The second block has a proper voltage and a header like the first,
    // and only the text in its last column tells that it holds no curve.
    for (int k = 0; k <= 20; ++k)
        text += std::to_string(k) + ";" + std::to_string(k % 5) + ";;" + std::to_string(k) + ";n/a\n";
    std::istringstream in(text);
    const auto read = labfile::ReadTable(in);
    ASSERT_TRUE(std::holds_alternative<labfile::Table>(read));
    const auto& table = std::get<labfile::Table>(read);
    const auto choice = labfile::GuessColumns(table);
    ASSERT_EQ(choice.pairs.size(), 1u);
    EXPECT_EQ(choice.pairs[0].current, 1);
    EXPECT_EQ(labfile::FindSweeps(table, choice).size(), 1u);
}

} // namespace

namespace {

// Our own export of realistic curves: each of the tube's settings parts it
// into curves also where the voltage goes on rising, and a file without them
// is one curve.
TEST(LabFileSweeps, OurExportIsPartedByTheTubesSettings)
{
    // Each call writes 41 rows that rise by 10 V from the given start. A second block starting at
    // 10 therefore goes on where the first ended, with no jump back and the same retarding
    // voltage, so only the settings can part the two.
    const auto rowsOf = [](const char* model, const char* gas, const char* celsius, double from,
                           const char* contact = "2") {
        std::string text;
        for (int k = 0; k <= 40; ++k) {
            text += std::to_string(from + k * 0.25) + "," + std::to_string(100 + (k % 10) * 10) + ",3,,,1.5";
            // A null model leaves the four settings out of the row, to match a header without
            // them. The other three are used only behind this check, so they may be null too.
            if (model)
                text += std::string(",") + model + "," + gas + "," + celsius + "," + contact;
            text += "\n";
        }
        return text;
    };
    const std::string header = "voltage_V,current_pA,uncertainty_pA,collector_electrons,simulated_s,retarding_V";
    const struct {
        const char* name;
        std::string text;
        size_t curves;
        // The same as the default contact of rowsOf, so a case that doesn't vary it need not give
        // it.
        double firstContact = 2; // V
        double lastContact = 2;
    } rows[] = {
        {"two oven temperatures",
         header + ",model,gas,temperature_C,contact_V\n" + rowsOf("realistic", "mercury", "150", 0) +
             rowsOf("realistic", "mercury", "200", 10),
         2},
        {"two gases",
         header + ",model,gas,temperature_C,contact_V\n" + rowsOf("realistic", "neon", "", 0) +
             rowsOf("realistic", "argon", "", 10),
         2},
        {"two contact potentials",
         header + ",model,gas,temperature_C,contact_V\n" + rowsOf("realistic", "neon", "", 0, "2.5") +
             rowsOf("realistic", "neon", "", 10, "3"),
         2, 2.5, 3},
        {"one tube",
         header + ",model,gas,temperature_C,contact_V\n" + rowsOf("realistic", "argon", "", 0) +
             rowsOf("realistic", "argon", "", 10),
         1},
        {"no settings", header + "\n" + rowsOf(nullptr, nullptr, nullptr, 0) + rowsOf(nullptr, nullptr, nullptr, 10),
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::istringstream in(row.text);
        const auto read = labfile::ReadTable(in);
        ASSERT_TRUE(std::holds_alternative<labfile::Table>(read));
        const auto& table = std::get<labfile::Table>(read);
        const labfile::ColumnChoice choice = labfile::GuessColumns(table);
        const std::vector<labfile::TableSweep> sweeps = labfile::FindSweeps(table, choice);
        EXPECT_EQ(sweeps.size(), row.curves);
        // Each curve carries the settings it was written at.
        const std::vector<analysis::MeasuredCurve> curves =
            labfile::MeasuredCurves(table, choice, sweeps, std::nullopt);
        ASSERT_FALSE(curves.empty());
        // Settings are expected exactly where the header names a model column; a file without one
        // must give a curve with no settings, not with default ones.
        EXPECT_EQ(curves.front().settings.has_value(), row.text.find(",model,") != std::string::npos);
        if (curves.front().settings) {
            EXPECT_EQ(curves.front().settings->model, "realistic");
            // Compared exactly, which works because 2, 2.5 and 3 have exact binary values.
            EXPECT_EQ(curves.front().settings->contactVolts, row.firstContact);
            EXPECT_EQ(curves.back().settings->contactVolts, row.lastContact);
        }
        // A string_view compares the characters; two plain char pointers would compare addresses.
        if (std::string_view(row.name) == "two oven temperatures") {
            EXPECT_EQ(curves.front().settings->temperatureC, 150);
            EXPECT_EQ(curves.back().settings->temperatureC, 200);
        }
        if (std::string_view(row.name) == "two gases") {
            EXPECT_EQ(curves.back().settings->gas, "argon");
            // The temperature field is empty for this gas and comes back as NaN, which equals
            // nothing, not even itself, so it needs isnan.
            EXPECT_TRUE(std::isnan(curves.back().settings->temperatureC));
        }
    }
}

} // namespace
