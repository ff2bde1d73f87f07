#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Describe(const cli::Command& command)
{
    if (const auto* error = std::get_if<cli::UsageError>(&command))
        return "error: " + error->message;
    const auto* options = std::get_if<cli::AnalyzeOptions>(&command);
    if (!options)
        return "something else";
    const auto number = [](const auto& value) { return value ? std::to_string(*value) : std::string("-"); };
    return "analyze " + options->file + " v" + number(options->voltageColumn) + " i" + number(options->currentColumn) +
           " f" + number(options->voltageFactor) + " s" + number(options->sweep) +
           (options->results.empty() ? "" : " results " + options->results) +
           (options->plot.empty() ? ""
                                  : " plot " + options->plot + ' ' + std::to_string(options->size.width) + 'x' +
                                        std::to_string(options->size.height));
}

TEST(AnalyzeOptions, ReadTheFileAndWhatTheUserSays)
{
    const struct {
        std::vector<std::string_view> args;
        std::string expected; // the outcome, or a fragment of the error
    } rows[] = {
        {{"--analyze", "scope.csv"}, "analyze scope.csv v- i- f- s-"},
        {{"--analyze=-odd name.txt", "--sweep=2"}, "analyze -odd name.txt v- i- f- s2"},
        {{"--voltage-column", "3", "--analyze", "a.csv", "--current-column", "2", "--voltage-factor", "10"},
         "analyze a.csv v3 i2 f10.000000 s-"},
        {{"--analyze"}, "error: --analyze needs a file"},
        {{"--analyze", "--sweep", "1"}, "error: --analyze needs a file"},
        {{"--sweep", "2"}, "error: --sweep needs --analyze"},
        {{"--analyze", "a", "--sweep", "0"}, "error: --sweep: '0' is outside 1 to 1000000"},
        {{"--analyze", "a", "--voltage-column", "1.5"}, "error: --voltage-column: '1.5' is not a whole number"},
        {{"--analyze", "a", "--current-column", "99999999999"}, "error: --current-column: '99999999999' is outside"},
        {{"--analyze", "a", "--voltage-factor", "0"}, "error: --voltage-factor: '0' is outside 0 to 1000000"},
        {{"--analyze", "a", "--voltage-factor", "1,5"}, "error: --voltage-factor: '1,5' is not a number"},
        {{"--analyze", "a", "--voltage-factor", "inf"}, "error: --voltage-factor: 'inf' is outside"},
        {{"--analyze", "a", "--voltage-column", "2", "--current-column", "2"}, "error: --voltage-column and"},
        {{"--analyze", "a", "--analyze", "b"}, "error: --analyze is given twice"},
        {{"--analyze", "a", "--curve"}, "error: --curve does not go with --analyze"},
        {{"--analyze", "a", "b"}, "error: unexpected argument 'b'"},
        {{"--analyze", "a", "--bogus"}, "error: unknown option '--bogus'"},
        {{"--analyze", "a", "--sweep", ""}, "error: --sweep needs a value"},
        {{"--analyze", ""}, "error: --analyze needs a file"},
        {{"--sweep", "2", "--voltage-column", "1"}, "error: --voltage-column needs --analyze"},
        {{"--analyze", "a", "--results", "r.csv", "--plot", "f.svg"},
         "analyze a v- i- f- s- results r.csv plot f.svg 1600x1000"},
        {{"--analyze", "a", "--plot", "f.PDF", "--size", "2480\u00D71748"},
         "analyze a v- i- f- s- plot f.PDF 2480x1748"},
        {{"--analyze", "a", "--plot", "f.png", "--size=800x600"}, "analyze a v- i- f- s- plot f.png 800x600"},
        {{"--analyze", "a", "--plot", "f.tsv"}, "error: --plot: 'f.tsv' does not end in .svg, .png or .pdf"},
        {{"--analyze", "a", "--plot", "svg"}, "error: --plot: 'svg' does not end in"},
        {{"--analyze", "a", "--plot", "f.svg", "--size", "800"}, "error: --size: '800' is not WIDTHxHEIGHT"},
        {{"--analyze", "a", "--plot", "f.svg", "--size", "10x10"}, "error: --size: '10x10' is not WIDTHxHEIGHT"},
        {{"--analyze", "a", "--size", "800x600"}, "error: --size is for --plot"},
        {{"--analyze", "a", "--results"}, "error: --results needs a file"},
        {{"--results", "r.csv"}, "error: --results needs --analyze"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        const std::string outcome = Describe(cli::ParseCommandLine(row.args));
        EXPECT_EQ(outcome.substr(0, row.expected.size()), row.expected) << outcome;
    }
}

} // namespace
