#include "CommandLine.h"

#include "QuotedArgument.h"
#include "sim/Apparatus.h"
#include "sim/TubeSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace cli {

namespace {

enum class Option {
    Curve,
    From,
    To,
    Step,
    Retarding,
    Model,
    Gas,
    Temperature,
    Contact,
    Seed,
    Threads,
    Coarse,
    Help,
    Version
};
constexpr size_t OptionCount = size_t(Option::Version) + 1;

struct OptionName {
    std::string_view name;
    Option option;
    bool takesValue;
};

// In the order faults are reported when several options lack --curve.
constexpr std::array<OptionName, 16> OptionNames{{
    {"--curve", Option::Curve, false},
    {"--from", Option::From, true},
    {"--to", Option::To, true},
    {"--step", Option::Step, true},
    {"--retarding", Option::Retarding, true},
    {"--model", Option::Model, true},
    {"--gas", Option::Gas, true},
    {"--temperature", Option::Temperature, true},
    {"--contact", Option::Contact, true},
    {"--seed", Option::Seed, true},
    {"--threads", Option::Threads, true},
    {"--coarse", Option::Coarse, false},
    {"--help", Option::Help, false},
    {"-h", Option::Help, false},
    {"--version", Option::Version, false},
    {"-v", Option::Version, false},
}};

// How one of Qt's options takes its value: not at all, as the next argument,
// or also after an equals sign (-style=fusion).
enum class QtValue { None, Next, NextOrEquals };

struct QtOption {
    std::string_view name; // as Qt spells it; Qt takes two dashes as well
    QtValue value;
};

// The options QApplication and its X11 platform plugin take out of the
// arguments when the window opens. Qt quietly ignores anything else, so
// everything else is refused before Qt sees it.
constexpr auto QtOptions = std::to_array<QtOption>({
    {"-platform", QtValue::Next},
    {"-platformpluginpath", QtValue::Next},
    {"-platformtheme", QtValue::Next},
    {"-plugin", QtValue::Next},
    {"-qmljsdebugger", QtValue::NextOrEquals},
    {"-qwindowgeometry", QtValue::Next},
    {"-qwindowicon", QtValue::Next},
    {"-qwindowtitle", QtValue::Next},
    {"-reverse", QtValue::None},
    {"-session", QtValue::Next}, // the session manager restarts us with it
    {"-style", QtValue::NextOrEquals},
    {"-stylesheet", QtValue::NextOrEquals},
    {"-widgetcount", QtValue::None},
    // X11
    {"-display", QtValue::Next},
    {"-geometry", QtValue::Next},
    {"-title", QtValue::Next},
    {"-icon", QtValue::Next},
    {"-name", QtValue::Next},
    {"-visual", QtValue::Next},
    {"-nograb", QtValue::None},
    {"-dograb", QtValue::None},
    {"-sync", QtValue::None}, // no longer read by Qt 6, harmless to let through
});

constexpr double LargestVoltage = 1e6; // beyond this, tenths could overflow
constexpr double TenthTolerance = 1e-9;
constexpr int32_t MostThreads = 256;

// What the arguments said, before any value is read. A flag that is present
// holds an empty text.
using Given = std::array<std::optional<std::string_view>, OptionCount>;

// A fault found while reading the arguments; empty when all is well.
using Fault = std::optional<std::string>;

const OptionName* FindOption(std::string_view name)
{
    const auto found = std::ranges::find(OptionNames, name, &OptionName::name);
    return found == OptionNames.end() ? nullptr : &*found;
}

// Qt reads "--platform" as "-platform": one dash less finds the option either
// way. The name is what comes before any equals sign.
const QtOption* FindQtOption(std::string_view arg)
{
    const std::string_view name = arg.substr(0, arg.find('='));
    const std::string_view single = name.starts_with("--") ? name.substr(1) : name;
    const auto found = std::ranges::find(QtOptions, single, &QtOption::name);
    return found == QtOptions.end() ? nullptr : &*found;
}

// "--from=4.5" is "--from" with the value "4.5"; a single dash never carries
// a value.
std::pair<std::string_view, std::optional<std::string_view>> SplitAtEquals(std::string_view arg)
{
    const size_t equals = arg.find('=');
    if (!arg.starts_with("--") || equals == std::string_view::npos)
        return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

bool IsHelp(std::string_view arg)
{
    return arg == "--help" || arg == "-h";
}
bool IsVersion(std::string_view arg)
{
    return arg == "--version" || arg == "-v";
}

bool AnyOfOurs(std::span<const std::string_view> args)
{
    return std::ranges::any_of(args, [](std::string_view arg) { return FindOption(SplitAtEquals(arg).first); });
}

std::string UnknownArgument(std::string_view arg, std::string_view name)
{
    if (arg.starts_with('-'))
        return "unknown option " + Quote(name);
    return "unexpected argument " + Quote(arg);
}

// A value follows its option, unless the next argument is another option; a
// single dash may start a value ("--threads -1" is a bad number, not a
// missing one).
std::optional<std::string_view> TakeValue(std::span<const std::string_view> args, size_t& i,
                                          std::optional<std::string_view> inlineValue)
{
    if (inlineValue)
        return inlineValue->empty() ? std::nullopt : inlineValue;
    if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
        return args[++i];
    return std::nullopt;
}

Fault Collect(std::span<const std::string_view> args, Given& given)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const auto [name, inlineValue] = SplitAtEquals(args[i]);
        const OptionName* option = FindOption(name);
        if (!option && FindQtOption(args[i]))
            return std::string(args[i].substr(0, args[i].find('='))) + " is for the window, not for --curve";
        if (!option)
            return UnknownArgument(args[i], name);
        if (!option->takesValue && inlineValue)
            return std::string(name) + " takes no value";
        std::optional<std::string_view> value = "";
        if (option->takesValue) {
            value = TakeValue(args, i, inlineValue);
            if (!value)
                return std::string(name) + " needs a value";
        }
        auto& slot = given[size_t(option->option)];
        if (slot)
            return std::string(name) + " is given twice";
        slot = value;
    }
    return std::nullopt;
}

// Without any of our options the window opens, and every argument must be
// one of Qt's options with its value, if it takes one.
Fault CheckQtArguments(std::span<const std::string_view> args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const size_t equals = args[i].find('=');
        const std::string name(args[i].substr(0, equals));
        const QtOption* option = FindQtOption(args[i]);
        if (!option)
            return UnknownArgument(args[i], name);
        std::optional<std::string_view> inlineValue;
        if (equals != std::string_view::npos)
            inlineValue = args[i].substr(equals + 1);
        if (inlineValue && option->value == QtValue::None)
            return name + " takes no value";
        if (inlineValue && option->value == QtValue::Next)
            return name + " takes its value as the next argument, not after '='";
        if (option->value != QtValue::None && !TakeValue(args, i, inlineValue))
            return name + " needs a value";
    }
    return std::nullopt;
}

Fault RequireCurve(const Given& given)
{
    if (given[size_t(Option::Curve)])
        return std::nullopt;
    for (const OptionName& option : OptionNames) {
        if (given[size_t(option.option)])
            return std::string(option.name) + " needs --curve";
    }
    return std::nullopt;
}

std::string Complaint(std::string_view option, std::string_view text, std::string_view what)
{
    return std::string(option) + ": " + Quote(text) + " " + std::string(what);
}

std::string FormatVolts(int32_t tenths)
{
    std::string volts = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        volts += '.';
        volts += static_cast<char>('0' + tenths % 10);
    }
    return volts;
}

// Reads a voltage as a count of tenths of a volt within [lowest, highest].
// Decimal point only, whatever the locale says.
Fault ReadTenths(std::string_view option, std::string_view text, int32_t lowest, int32_t highest, int32_t& tenths)
{
    double volts = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), volts);
    const std::string outside = "is outside " + FormatVolts(lowest) + " to " + FormatVolts(highest) + " V";
    if (error == std::errc::result_out_of_range && end == text.data() + text.size())
        return Complaint(option, text, outside);
    if (error != std::errc{} || end != text.data() + text.size())
        return Complaint(option, text, "is not a number");
    if (!std::isfinite(volts))
        return Complaint(option, text, "is not a finite number");
    if (std::abs(volts) > LargestVoltage)
        return Complaint(option, text, outside);
    const double scaled = volts * 10;
    const double whole = std::round(scaled);
    if (std::abs(scaled - whole) > TenthTolerance)
        return Complaint(option, text, "is not a whole tenth of a volt");
    if (whole < lowest || whole > highest)
        return Complaint(option, text, outside);
    tenths = static_cast<int32_t>(whole);
    return std::nullopt;
}

// Digits only, with a minus sign for signed types: no plus, no spaces, no
// decimals. A number that does not fit reports result_out_of_range.
template <typename Number>
std::pair<std::errc, Number> ReadWholeNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size())
        return {std::errc::invalid_argument, number};
    return {error, number};
}

Fault ReadThreads(std::string_view text, int32_t& threads)
{
    const auto [error, number] = ReadWholeNumber<int32_t>(text);
    if (error != std::errc{} && error != std::errc::result_out_of_range)
        return Complaint("--threads", text, "is not a whole number");
    if (error != std::errc{} || number < 1 || number > MostThreads)
        return Complaint("--threads", text, "is outside 1 to 256");
    threads = number;
    return std::nullopt;
}

Fault ReadSeed(std::string_view text, uint64_t& seed)
{
    const auto [error, number] = ReadWholeNumber<uint64_t>(text);
    if (error != std::errc{})
        return Complaint("--seed", text, "is not a whole number from 0 to 18446744073709551615");
    seed = number;
    return std::nullopt;
}

Fault ReadModel(std::string_view text, sim::Model& model)
{
    const auto named = sim::ModelNamed(text);
    if (!named)
        return Complaint("--model", text, "is not simplified or realistic");
    model = *named;
    return std::nullopt;
}

Fault ReadGas(std::string_view text, sim::Gas& gas)
{
    const auto named = sim::GasNamed(text);
    if (!named)
        return Complaint("--gas", text, "is not mercury, neon or argon");
    gas = *named;
    return std::nullopt;
}

Fault ReadTemperature(std::string_view text, int32_t& celsius)
{
    const std::string range =
        "is outside " + std::to_string(sim::LowestOvenC) + " to " + std::to_string(sim::HighestOvenC) + " °C";
    const auto [error, number] = ReadWholeNumber<int32_t>(text);
    if (error != std::errc{} && error != std::errc::result_out_of_range)
        return Complaint("--temperature", text, "is not a whole number of degrees Celsius");
    if (error != std::errc{} || number < sim::LowestOvenC || number > sim::HighestOvenC)
        return Complaint("--temperature", text, range);
    celsius = number;
    return std::nullopt;
}

// The model and the gas come first: they set the ranges of the rest. The
// tube's settings beyond the model belong to the realistic one, and the oven
// to mercury.
Fault ReadTube(const Given& given, sim::TubeSettings& tube)
{
    const auto text = [&](Option option) { return given[size_t(option)]; };
    if (text(Option::Model))
        if (Fault fault = ReadModel(*text(Option::Model), tube.model))
            return fault;
    if (tube.model == sim::Model::Simplified) {
        for (const auto& [option, name] :
             {std::pair{Option::Gas, "--gas"}, std::pair{Option::Temperature, "--temperature"},
              std::pair{Option::Contact, "--contact"}}) {
            if (text(option))
                return std::string(name) + " needs --model realistic";
        }
        return std::nullopt;
    }
    if (text(Option::Gas))
        if (Fault fault = ReadGas(*text(Option::Gas), tube.gas))
            return fault;
    tube.contactTenths = sim::StandardContactTenths(tube.gas);
    if (text(Option::Temperature)) {
        if (tube.gas != sim::Gas::Mercury)
            return std::string("--temperature is for mercury only, not for ") + std::string(sim::NameOf(tube.gas));
        if (Fault fault = ReadTemperature(*text(Option::Temperature), tube.temperatureC))
            return fault;
    }
    if (text(Option::Contact))
        return ReadTenths("--contact", *text(Option::Contact), 0, sim::HighestContactTenths, tube.contactTenths);
    return std::nullopt;
}

Fault ReadValues(const Given& given, CurveOptions& curve)
{
    Fault fault = ReadTube(given, curve.plan.tube);
    const auto read = [&](Option option, auto reader) {
        if (!fault && given[size_t(option)])
            fault = reader(*given[size_t(option)]);
    };
    const int32_t highest = sim::HighestVoltagePositionOf(curve.plan.tube.model);
    curve.plan.toPosition = sim::SweepEndPosition(curve.plan.tube);
    read(Option::From,
         [&](std::string_view text) { return ReadTenths("--from", text, 0, highest, curve.plan.fromPosition); });
    read(Option::To,
         [&](std::string_view text) { return ReadTenths("--to", text, 0, highest, curve.plan.toPosition); });
    read(Option::Step,
         [&](std::string_view text) { return ReadTenths("--step", text, 1, highest, curve.plan.stepPositions); });
    read(Option::Retarding, [&](std::string_view text) {
        return ReadTenths("--retarding", text, 0, sim::HighestRetardingPosition, curve.plan.retardingPosition);
    });
    read(Option::Seed, [&](std::string_view text) { return ReadSeed(text, curve.plan.seed); });
    read(Option::Threads, [&](std::string_view text) { return ReadThreads(text, curve.threads); });
    if (!fault && curve.plan.fromPosition > curve.plan.toPosition) {
        fault = "--from " + FormatVolts(curve.plan.fromPosition) + " V is above --to " +
                FormatVolts(curve.plan.toPosition) + " V";
    }
    return fault;
}

Command ParseCurve(std::span<const std::string_view> args)
{
    Given given;
    CurveOptions curve;
    Fault fault = Collect(args, given);
    if (!fault)
        fault = RequireCurve(given);
    if (!fault)
        fault = ReadValues(given, curve);
    if (fault)
        return UsageError{std::move(*fault)};
    curve.coarse = given[size_t(Option::Coarse)].has_value();
    return curve;
}

} // namespace

Command ParseCommandLine(std::span<const std::string_view> args)
{
    // Asking for help or the version always gets an answer, however wrong
    // the rest of the line is.
    if (std::ranges::any_of(args, IsHelp))
        return ShowHelp{};
    if (std::ranges::any_of(args, IsVersion))
        return ShowVersion{};
    if (AsksToAnalyze(args)) {
        auto parsed = ParseAnalyze(args);
        if (auto* fault = std::get_if<std::string>(&parsed))
            return UsageError{std::move(*fault)};
        return std::get<AnalyzeOptions>(std::move(parsed));
    }
    // Any of our options asks for the sweep, where Qt's options have no place.
    if (AnyOfOurs(args))
        return ParseCurve(args);
    // Decided here, before Qt exists: Qt would ignore what it does not know.
    if (Fault fault = CheckQtArguments(args))
        return UsageError{std::move(*fault)};
    return StartWindow{};
}

namespace {

// The ranges and defaults as the apparatus has them.
std::string UsageText()
{
    const measure::SweepPlan plan;
    const std::string highest = FormatVolts(sim::HighestVoltagePosition);
    return "Usage: kolvane [--curve [options] | --analyze FILE [options] | --help | --version]\n"
           "Without arguments kolvane opens its window.\n"
           "The window accepts Qt's standard options, e.g. -platform, -style, -session.\n"
           "\n"
           "  --curve        sweep the accelerating voltage without a window and\n"
           "                 write the curve as CSV to standard output\n"
           "  --from V       first voltage, 0 to " +
           highest + " V in tenths (default " + FormatVolts(plan.fromPosition) +
           ")\n"
           "  --to V         last voltage, --from to " +
           highest + " V in tenths (default " + FormatVolts(plan.toPosition) +
           ")\n"
           "  --step V       voltage step, 0.1 to " +
           highest + " V in tenths (default " + FormatVolts(plan.stepPositions) +
           ")\n"
           "  --retarding V  retarding voltage, 0 to " +
           FormatVolts(sim::HighestRetardingPosition) + " V in tenths (default " + FormatVolts(plan.retardingPosition) +
           ")\n"
           "  --model M      simplified (default) or realistic: atoms by density,\n"
           "                 elastic collisions, excitation by chance, contact\n"
           "                 potential; its voltages run to " +
           FormatVolts(sim::HighestRealisticVoltagePosition) +
           " V\n"
           "  --gas G        realistic model: mercury (default), neon or argon; the\n"
           "                 sweep ends at 30, 80 or 60 V unless --to says\n"
           "  --temperature C  realistic mercury: the oven, " +
           std::to_string(sim::LowestOvenC) + " to " + std::to_string(sim::HighestOvenC) + " °C (default " +
           std::to_string(sim::StandardOvenC) +
           ")\n"
           "  --contact V    realistic model: contact potential, 0 to " +
           FormatVolts(sim::HighestContactTenths) + " V in tenths (default " +
           FormatVolts(sim::StandardContactTenths(sim::Gas::Mercury)) + ", neon " +
           FormatVolts(sim::StandardContactTenths(sim::Gas::Neon)) +
           ")\n"
           "  --seed N       random seed, 0 to 18446744073709551615 (default 0)\n"
           "  --threads N    worker threads, 1 to 256 (default: one per core)\n"
           "  --coarse       stop after the quick first pass\n"
           "\n"
           "  --analyze FILE read a measured curve (CSV or text table), write it as\n"
           "                 CSV to standard output, and its minima and their\n"
           "                 spacing to standard error\n"
           "  --voltage-column N   the column of the voltage (from 1, as in a data line)\n"
           "  --current-column N   the column of the current\n"
           "  --voltage-factor F   volts per unit of the voltage column, e.g. 10 for U/10\n"
           "  --sweep K      the K-th sweep of the file (default 1)\n"
           "\n"
           "  -h, --help     show this text\n"
           "  -v, --version  show the version\n"
           "Values may also follow an equals sign: --from=4.5\n";
}

} // namespace

std::string_view Usage()
{
    static const std::string usage = UsageText();
    return usage;
}

} // namespace cli
