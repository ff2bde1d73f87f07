#include "CommandLine.h"

#include "OptionScan.h"
#include "OptionValues.h"

#include <algorithm>

namespace cli {

namespace {

bool IsHelp(std::string_view arg)
{
    return arg == "--help" || arg == "-h";
}
bool IsVersion(std::string_view arg)
{
    return arg == "--version" || arg == "-v";
}

// The arguments read as options of the mode, then the values of the options.
template <typename Options>
Command Parse(std::span<const std::string_view> args, Mode mode, Fault (*readValues)(const Given&, Options&))
{
    Given given;
    Options options;
    Fault fault = Collect(args, mode, given);
    if (!fault)
        fault = RequireModeNamed(given, mode);
    if (!fault)
        fault = readValues(given, options);
    if (fault)
        return UsageError{std::move(*fault)};
    return options;
}

} // namespace

Command ParseCommandLine(std::span<const std::string_view> args)
{
    // Asking for help or the version always gets an answer, however wrong
    // the rest of the line is.
    if (std::any_of(args.begin(), args.end(), IsHelp))
        return ShowHelp{};
    if (std::any_of(args.begin(), args.end(), IsVersion))
        return ShowVersion{};
    switch (ModeOf(args)) {
    case Mode::Curve: return Parse(args, Mode::Curve, ReadCurveValues);
    case Mode::Analyze: return Parse(args, Mode::Analyze, ReadAnalyzeValues);
    case Mode::Window: break;
    }
    // Decided here, before Qt exists: Qt would ignore what it does not know.
    Given given;
    if (Fault fault = Collect(args, Mode::Window, given))
        return UsageError{std::move(*fault)};
    return StartWindow{};
}

} // namespace cli
