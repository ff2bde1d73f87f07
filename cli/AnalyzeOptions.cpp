#include "AnalyzeOptions.h"

#include "QuotedArgument.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace cli {

namespace {

constexpr auto AnalyzeNames = std::to_array<std::string_view>(
    {"--analyze", "--voltage-column", "--current-column", "--voltage-factor", "--sweep"});
constexpr auto CurveNames =
    std::to_array<std::string_view>({"--curve", "--from", "--to", "--step", "--seed", "--threads", "--coarse"});
constexpr int MostColumns = 100'000;
constexpr int MostSweeps = 1'000'000;
constexpr double LargestFactor = 1e6;

std::string_view NameOf(std::string_view arg)
{
    return arg.starts_with("--") ? arg.substr(0, arg.find('=')) : arg;
}

bool In(std::string_view name, std::span<const std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

std::optional<std::string> ReadWhole(std::string_view name, std::string_view text, int highest, std::optional<int>& out)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size() || (error != std::errc{} && error != std::errc::result_out_of_range))
        return std::string(name) + ": " + Quote(text) + " is not a whole number";
    if (error != std::errc{} || number < 1 || number > highest)
        return std::string(name) + ": " + Quote(text) + " is outside 1 to " + std::to_string(highest);
    out = number;
    return std::nullopt;
}

std::optional<std::string> ReadFactor(std::string_view text, std::optional<double>& out)
{
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (end != text.data() + text.size() || (error != std::errc{} && error != std::errc::result_out_of_range))
        return "--voltage-factor: " + Quote(text) + " is not a number";
    if (error != std::errc{} || !std::isfinite(factor) || !(factor > 0) || factor > LargestFactor)
        return "--voltage-factor: " + Quote(text) + " is outside 0 to 1000000";
    out = factor;
    return std::nullopt;
}

} // namespace

bool AsksToAnalyze(std::span<const std::string_view> args)
{
    return std::ranges::any_of(args, [](std::string_view arg) { return In(NameOf(arg), AnalyzeNames); });
}

std::variant<AnalyzeOptions, std::string> ParseAnalyze(std::span<const std::string_view> args)
{
    AnalyzeOptions options;
    std::optional<std::string_view> file;
    std::array<bool, AnalyzeNames.size()> seen{};
    std::optional<std::string> fault;
    for (size_t i = 0; i < args.size() && !fault; ++i) {
        const std::string_view name = NameOf(args[i]);
        const auto known = std::ranges::find(AnalyzeNames, name);
        if (known == AnalyzeNames.end()) {
            if (In(name, CurveNames))
                return std::string(name) + " does not go with --analyze";
            if (args[i].starts_with('-'))
                return "unknown option " + Quote(name);
            return "unexpected argument " + Quote(args[i]);
        }
        bool& once = seen[static_cast<size_t>(known - AnalyzeNames.begin())];
        if (once)
            return std::string(name) + " is given twice";
        once = true;
        // The value after '=' or as the next argument; a file may start with
        // one dash, never with two.
        std::optional<std::string_view> value;
        if (name.size() < args[i].size())
            value = args[i].substr(name.size() + 1);
        else if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
            value = args[++i];
        if (!value || value->empty())
            return std::string(name) + (name == "--analyze" ? " needs a file" : " needs a value");
        if (name == "--analyze")
            file = value;
        else if (name == "--voltage-column")
            fault = ReadWhole(name, *value, MostColumns, options.voltageColumn);
        else if (name == "--current-column")
            fault = ReadWhole(name, *value, MostColumns, options.currentColumn);
        else if (name == "--voltage-factor")
            fault = ReadFactor(*value, options.voltageFactor);
        else
            fault = ReadWhole(name, *value, MostSweeps, options.sweep);
    }
    if (fault)
        return *fault;
    if (!file) {
        const auto first = std::ranges::find_if(args, [](std::string_view a) { return In(NameOf(a), AnalyzeNames); });
        return std::string(NameOf(*first)) + " needs --analyze";
    }
    if (options.voltageColumn && options.voltageColumn == options.currentColumn)
        return "--voltage-column and --current-column name the same column";
    options.file = std::string(*file);
    return options;
}

} // namespace cli
