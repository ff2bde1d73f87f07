/*
 * Turns the texts collected for --analyze into AnalyzeOptions. Each reader checks one text and
 * sets its output only when the text is good, so an option that is absent keeps its default.
 * ReadAnalyzeValues passes a single fault along the chain: the first one found stops the later
 * readers and is what the user sees. On a fault the options may be partly filled, and Parse drops
 * them.
 */
#include "OptionValues.h"

#include "base/DecimalText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace cli {

namespace {

constexpr int MostColumns = 100'000;
constexpr int MostSweeps = 1'000'000;
// The complaint in ReadFactor spells this bound out as 1000000, so the two must change together.
constexpr double LargestFactor = 1e6;

Fault ReadWhole(std::string_view name, std::string_view text, int highest, std::optional<int>& out)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // std::from_chars reads past all the digits even when the number does not fit. So "2x" ends
    // early and is no whole number, while "99999999999" is read to its end and falls to the range
    // check below.
    if (end != text.data() + text.size() || (error != std::errc{} && error != std::errc::result_out_of_range))
        return Complaint(name, text, "is not a whole number");
    if (error != std::errc{} || number < 1 || number > highest)
        return Complaint(name, text, "is outside 1 to " + std::to_string(highest));
    out = number;
    return std::nullopt;
}

Fault ReadFactor(std::string_view text, std::optional<double>& out)
{
    double factor = 0;
    const auto [end, error] = base::ReadDecimal(text.data(), text.data() + text.size(), factor);
    if (end != text.data() + text.size() || (error != std::errc{} && error != std::errc::result_out_of_range))
        return Complaint("--voltage-factor", text, "is not a number");
    // Zero itself is refused and 1000000 is allowed.
    if (error != std::errc{} || !std::isfinite(factor) || !(factor > 0) || factor > LargestFactor)
        return Complaint("--voltage-factor", text, "is outside 0 to 1000000");
    out = factor;
    return std::nullopt;
}

Fault ReadSize(std::string_view text, figure::Size& out)
{
    const std::optional<figure::Size> size = figure::ReadSize(text);
    if (!size)
        return Complaint("--size", text,
                         "is not WIDTHxHEIGHT, each " + std::to_string(figure::SmallestSide) + " to " +
                             std::to_string(figure::LargestSide));
    out = *size;
    return std::nullopt;
}

// The figure's kind goes by the name's ending.
Fault ReadPlot(std::string_view path, std::string& out)
{
    // The last dot counts: "fig.v2.PNG" gives "PNG", lowered to "png". A name without a dot gives
    // an empty ending, which is refused below. The path itself keeps its case.
    const size_t dot = path.rfind('.');
    std::string ending = dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
    for (char& c : ending)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending != "svg" && ending != "png" && ending != "pdf")
        return Complaint("--plot", path, "does not end in .svg, .png or .pdf");
    out = std::string(path);
    return std::nullopt;
}

} // namespace

Fault ReadAnalyzeValues(const Given& given, AnalyzeOptions& options)
{
    const auto text = [&](OptionId option) { return given[static_cast<size_t>(option)]; };
    Fault fault;
    if (text(OptionId::VoltageColumn))
        fault = ReadWhole("--voltage-column", *text(OptionId::VoltageColumn), MostColumns, options.voltageColumn);
    if (!fault && text(OptionId::CurrentColumn))
        fault = ReadWhole("--current-column", *text(OptionId::CurrentColumn), MostColumns, options.currentColumn);
    if (!fault && text(OptionId::VoltageFactor))
        fault = ReadFactor(*text(OptionId::VoltageFactor), options.voltageFactor);
    if (!fault && text(OptionId::Sweep))
        fault = ReadWhole("--sweep", *text(OptionId::Sweep), MostSweeps, options.sweep);
    // Stands before the size is read, so a lone --size is told about --plot even when its value is
    // malformed too.
    if (!fault && text(OptionId::Size) && !text(OptionId::Plot))
        fault = "--size is for --plot";
    if (!fault && text(OptionId::Size))
        fault = ReadSize(*text(OptionId::Size), options.size);
    if (!fault && text(OptionId::Plot))
        fault = ReadPlot(*text(OptionId::Plot), options.plot);
    if (fault)
        return fault;
    if (text(OptionId::Results))
        options.results = std::string(*text(OptionId::Results));
    // The first test is needed because two empty optionals compare equal: without it, leaving out
    // both columns would be a fault.
    if (options.voltageColumn && options.voltageColumn == options.currentColumn)
        return "--voltage-column and --current-column name the same column";
    // Needs no check of its own: Parse calls RequireModeNamed first, which turns away analysis
    // options given without --analyze.
    options.file = std::string(*text(OptionId::Analyze));
    return std::nullopt;
}

} // namespace cli
