// libFuzzer entry for the command line: the input is an argument list, each
// argument ended by a NUL byte as in argv (the last one may lack it). Any list
// must give a command that keeps its promises, without a crash or a sanitizer
// report.
#include "cli/CommandLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each argument gets its own heap block of exactly its length, so that
// reading past an argument's end is caught rather than landing in the next.
std::vector<std::vector<char>> SplitArguments(const uint8_t* data, size_t size)
{
    std::vector<std::vector<char>> arguments;
    const auto* begin = reinterpret_cast<const char*>(data);
    const auto* end = begin + size;
    while (begin != end) {
        const auto* nul = std::find(begin, end, '\0');
        arguments.emplace_back(begin, nul);
        begin = nul == end ? end : nul + 1;
    }
    return arguments;
}

bool Holds(const cli::CurveOptions& curve)
{
    return 0 <= curve.plan.fromPosition && curve.plan.fromPosition <= curve.plan.toPosition &&
           curve.plan.toPosition <= 300 && 1 <= curve.plan.stepPositions && curve.plan.stepPositions <= 300 &&
           0 <= curve.plan.retardingPosition && curve.plan.retardingPosition <= 30 && 0 <= curve.threads &&
           curve.threads <= 256;
}

bool Holds(const cli::AnalyzeOptions& analyze)
{
    const auto side = [](int pixels) { return 200 <= pixels && pixels <= 10000; };
    const auto ending = analyze.plot.size() >= 4 ? analyze.plot.substr(analyze.plot.size() - 4) : std::string();
    return !analyze.file.empty() && side(analyze.size.width) && side(analyze.size.height) &&
           (analyze.plot.empty() || ending.front() == '.');
}

bool Holds(const cli::UsageError& error)
{
    return !error.message.empty() && error.message.find('\n') == std::string::npos;
}

bool AsksForHelp(const std::vector<std::string_view>& args)
{
    return std::ranges::any_of(args, [](std::string_view arg) { return arg == "--help" || arg == "-h"; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto arguments = SplitArguments(data, size);
    std::vector<std::string_view> args;
    for (const auto& argument : arguments)
        args.emplace_back(argument.data(), argument.size());
    const cli::Command command = cli::ParseCommandLine(args);

    if (const auto* curve = std::get_if<cli::CurveOptions>(&command); curve && !Holds(*curve))
        std::abort();
    if (const auto* analyze = std::get_if<cli::AnalyzeOptions>(&command); analyze && !Holds(*analyze))
        std::abort();
    if (const auto* error = std::get_if<cli::UsageError>(&command); error && !Holds(*error))
        std::abort();
    if (AsksForHelp(args) != std::holds_alternative<cli::ShowHelp>(command))
        std::abort();
    return 0;
}
