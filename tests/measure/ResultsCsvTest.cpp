/*
 * Writes the results of an evaluation as CSV and reads them back with labfile::ReadResults, so
 * that writer and reader are held to the same format. MercuryRun supplies the input, and ReadBack
 * turns the text into a map by quantity and order, which the tests search without regard to the
 * order of lines. One test takes a full set of minima, the other cuts it down to see which lines
 * drop out.
 */
#include "measure/ResultsCsv.h"
#include "labfile/ResultsFile.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <variant>

namespace {

// A line of the results as read back: value, uncertainty and unit, by quantity and order.
using Key = std::tuple<std::string, std::string>;
using Line = std::tuple<std::string, std::string, std::string>;

// Read back by the program's own reader of results.
std::map<Key, Line> ReadBack(const std::string& csv)
{
    std::istringstream in(csv);
    auto read = labfile::ReadResults(in);
    // The pointer is null when the reader returned something other than lines. The check is an
    // EXPECT because ASSERT needs a function returning void; the empty map returned then fails the
    // lookups in the caller.
    const auto* read_lines = std::get_if<std::vector<labfile::ResultLine>>(&read);
    EXPECT_NE(read_lines, nullptr) << csv;
    std::map<Key, Line> lines;
    if (!read_lines)
        return lines;
    // emplace reports false for a key already present, so a quantity written twice with the same
    // order fails instead of being lost in the map.
    for (const labfile::ResultLine& line : *read_lines)
        EXPECT_TRUE(lines.emplace(Key{line.quantity, line.order}, Line{line.value, line.uncertainty, line.unit}).second)
            << line.quantity << ' ' << line.order;
    return lines;
}

measure::Results MercuryRun()
{
    measure::Results results;
    // The quotes and the comma in the name make the writer quote and escape the field.
    results.file = "Hg 180 \"C\", Gruppe 3.csv";
    results.settings = {{"voltage_factor", "10", ""}, {"current_unit", "nA", ""}, {"sweep", "1", ""}};
    // Spacings of 4.9, 5.0 and 5.1 V: E_a from their climb.
    results.minima = {{7.1, 0.05, 1}, {12.0, 0.05, 2}, {17.0, 0.06, 3}, {22.1, 0.08, 4}};
    results.gas = "mercury";
    return results;
}

TEST(ResultsCsv, ReadsBackLineForLine)
{
    std::ostringstream csv;
    measure::WriteResultsCsv(csv, MercuryRun());
    EXPECT_EQ(csv.str().substr(0, csv.str().find('\n')), measure::ResultsCsvHeader);
    const auto lines = ReadBack(csv.str());
    // The uncertainty of a spacing is that of its two minima added in quadrature: for 3-4, the
    // root of 0.06² + 0.08² is 0.10.
    const std::map<Key, Line> expected = {
        {{"file", ""}, {"Hg 180 \"C\", Gruppe 3.csv", "", ""}},
        {{"voltage_factor", ""}, {"10", "", ""}},
        {{"current_unit", ""}, {"nA", "", ""}},
        {{"sweep", ""}, {"1", "", ""}},
        {{"minimum", "1"}, {"7.10", "0.05", "V"}},
        {{"minimum", "2"}, {"12.00", "0.05", "V"}},
        {{"minimum", "3"}, {"17.00", "0.06", "V"}},
        {{"minimum", "4"}, {"22.10", "0.08", "V"}},
        {{"spacing", "1-2"}, {"4.90", "0.07", "V"}},
        {{"spacing", "2-3"}, {"5.00", "0.08", "V"}},
        {{"spacing", "3-4"}, {"5.10", "0.10", "V"}},
        {{"gas", ""}, {"mercury", "", ""}},
    };
    // Looks only for the expected lines, so the fitted quantities, checked by presence below, may
    // stand beside them.
    for (const auto& [key, line] : expected) {
        const auto found = lines.find(key);
        ASSERT_NE(found, lines.end()) << std::get<0>(key) << ' ' << std::get<1>(key) << '\n' << csv.str();
        EXPECT_EQ(found->second, line) << std::get<0>(key) << ' ' << std::get<1>(key);
    }
    for (const char* fitted : {"delta_U", "E_a", "lambda_over_L"})
        EXPECT_TRUE(lines.count({fitted, ""})) << fitted << '\n' << csv.str();
    EXPECT_EQ(std::get<2>(lines.at({"E_a", ""})), "eV");
}

TEST(ResultsCsv, LeavesOutWhatTooFewMinimaDoNotGive)
{
    measure::Results results = MercuryRun();
    // Two minima leave a single spacing: enough for delta_U, but with no climb from one spacing to
    // the next for E_a to come from.
    results.minima.resize(2);
    results.gas.clear();
    std::ostringstream csv;
    measure::WriteResultsCsv(csv, results);
    const auto lines = ReadBack(csv.str());
    EXPECT_TRUE(lines.count({"delta_U", ""}));
    EXPECT_TRUE(lines.count({"spacing", "1-2"}));
    for (const char* missing : {"E_a", "lambda_over_L", "gas"})
        EXPECT_FALSE(lines.count({missing, ""})) << missing;
}

} // namespace
