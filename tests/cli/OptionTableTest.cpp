// Every option of the table against every command: refused alike by each
// command it does not belong to, with exit status 2, and read by each it does
// belong to.
#include "cli/OptionTable.h"
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// Checks a hand-written list of options, Expected, against the rows of cli::OptionTable, first by
// name and then by crossing the rows with the commands. Words and Naming turn sample text and
// command into arguments, and Joined sets their order. A refusal is checked twice: RunProgram
// starts the real program and brings back its exit status and first error line, and Parsed calls
// the parser in this process. Acceptance is checked through the parser alone, with KindOf naming
// the alternative it returned.
extern char** environ;

namespace {

using cli::Mode;

// One bit for each command, and Every is 1 + 2 + 4. The tests pass these sets to cli::Has with a
// Mode, so the bits must agree with the ones cli::Has looks for.
constexpr cli::Modes Window = 1, Curve = 2, Analyze = 4, Every = 7;

// Which commands each option belongs to, written out apart from the table,
// and arguments that give it a good value, with what it needs beside it.
struct Belonging {
    std::string_view name;
    cli::Modes modes;
    // Split at single spaces, so a value cannot contain one; "-style=fusion" stays one argument.
    std::string_view sample;
};

// The option under test stands first in its sample, before what it needs: "--size 800x600 --plot
// out.png" after --curve must be refused for --size, not for --plot.
constexpr Belonging Expected[] = {
    {"--curve", Curve, "--curve"},
    {"--from", Curve, "--from 1"},
    {"--to", Curve, "--to 20"},
    {"--step", Curve, "--step 0.1"},
    {"--retarding", Curve, "--retarding 0.5"},
    {"--model", Curve, "--model realistic"},
    {"--gas", Curve, "--gas neon --model realistic"},
    {"--temperature", Curve, "--temperature 150 --model realistic"},
    {"--contact", Curve, "--contact 1 --model realistic"},
    {"--seed", Curve, "--seed 7"},
    {"--threads", Curve, "--threads 2"},
    {"--coarse", Curve, "--coarse"},
    {"--analyze", Analyze, "--analyze scope.csv"},
    {"--voltage-column", Analyze, "--voltage-column 3"},
    {"--current-column", Analyze, "--current-column 2"},
    {"--voltage-factor", Analyze, "--voltage-factor 10"},
    {"--sweep", Analyze, "--sweep 2"},
    {"--results", Analyze, "--results out.csv"},
    {"--plot", Analyze, "--plot out.svg"},
    {"--size", Analyze, "--size 800x600 --plot out.png"},
    {"--help", Every, "--help"},
    {"--version", Every, "--version"},
    {"-platform", Window, "-platform offscreen"},
    {"-platformpluginpath", Window, "-platformpluginpath /opt/qt/plugins"},
    {"-platformtheme", Window, "-platformtheme gtk3"},
    {"-plugin", Window, "-plugin evdevtouch"},
    {"-qmljsdebugger", Window, "-qmljsdebugger=port:1234"},
    {"-qwindowgeometry", Window, "-qwindowgeometry 640x480"},
    {"-qwindowicon", Window, "-qwindowicon kolvane"},
    {"-qwindowtitle", Window, "-qwindowtitle Versuch"},
    {"-reverse", Window, "-reverse"},
    {"-session", Window, "-session abc_def"},
    {"-style", Window, "-style=fusion"},
    {"-stylesheet", Window, "-stylesheet dark.qss"},
    {"-widgetcount", Window, "-widgetcount"},
    {"-display", Window, "-display :0"},
    {"-geometry", Window, "-geometry 800x600"},
    {"-title", Window, "-title Versuch"},
    {"-icon", Window, "-icon kolvane"},
    {"-name", Window, "-name kolvane"},
    {"-visual", Window, "-visual 0x21"},
    {"-nograb", Window, "-nograb"},
    {"-dograb", Window, "-dograb"},
    {"-sync", Window, "-sync"},
};

constexpr Mode Commands[] = {Mode::Window, Mode::Curve, Mode::Analyze};

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        // find gives npos at the last word, which min cuts to the length. "--from 1" has 8
        // characters: the first word ends at 6, the second starts at 7 and ends at 8, and start =
        // 9 ends the loop.
        const size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The arguments that ask for a command; the window is what is left without
// them.
std::vector<std::string> Naming(Mode mode)
{
    // The first element is the option that messages quote, so callers take front(); for the window
    // the list is empty and front() must not be used.
    if (mode == Mode::Curve)
        return {"--curve"};
    if (mode == Mode::Analyze)
        return {"--analyze", "scope.csv"};
    return {};
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::string Shown(const std::vector<std::string>& args)
{
    std::string shown;
    for (const std::string& arg : args)
        shown += (shown.empty() ? "" : " ") + arg;
    return shown;
}

cli::Command Parsed(const std::vector<std::string>& args)
{
    // The views point into args, which has to stay alive while the parser reads them.
    const std::vector<std::string_view> views(args.begin(), args.end());
    return cli::ParseCommandLine(views);
}

std::string MessageOf(const cli::Command& command)
{
    const auto* error = std::get_if<cli::UsageError>(&command);
    // Fixed text in place of a missing error, so that a line wrongly accepted fails the comparison
    // and says why.
    return error ? error->message : "(no error)";
}

std::string KindOf(const cli::Command& command)
{
    if (std::holds_alternative<cli::StartWindow>(command))
        return "window";
    if (std::holds_alternative<cli::ShowHelp>(command))
        return "help";
    if (std::holds_alternative<cli::ShowVersion>(command))
        return "version";
    if (std::holds_alternative<cli::CurveOptions>(command))
        return "curve";
    if (std::holds_alternative<cli::AnalyzeOptions>(command))
        return "analyze";
    return "error: " + MessageOf(command);
}

bool NamesACommand(std::string_view name)
{
    return name == Naming(Mode::Curve).front() || name == Naming(Mode::Analyze).front();
}

struct Outcome {
    // Stays -1 when the program did not start or was ended by a signal, which no expected status
    // equals.
    int status = -1;
    std::string firstErrorLine;
};

// The program run with the arguments, its standard output thrown away.
Outcome RunProgram(const std::vector<std::string>& args)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The child carries these out in order: its standard error must be joined to the pipe before
    // the pipe's own descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> argv{const_cast<char*>(KOLVANE_PROGRAM)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KOLVANE_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the writing end must go before the loop below, since read reports the end only
    // when no writer is left.
    close(pipeEnds[1]);
    std::string err;
    char buffer[4096];
    // Read to the end before waiting: a child that writes more than the pipe holds would otherwise
    // block while we wait for it. After a failed start there is no writer and the loop ends at
    // once.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    Outcome outcome;
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        outcome.status = WEXITSTATUS(status);
    outcome.firstErrorLine = err.substr(0, err.find('\n'));
    return outcome;
}

const Belonging* ExpectationOf(std::string_view name)
{
    const auto found = std::ranges::find(Expected, name, &Belonging::name);
    // Null for a row that Expected lacks; both tests that use it stop there with ASSERT_TRUE
    // before reading through the pointer.
    return found == std::end(Expected) ? nullptr : &*found;
}

} // namespace

TEST(OptionTable, HoldsTheOptionsExpectedHere)
{
    std::set<std::string_view> table;
    for (const cli::OptionRow& row : cli::OptionTable())
        table.insert(row.name);
    std::set<std::string_view> expected;
    for (const Belonging& option : Expected)
        expected.insert(option.name);
    // Fails in both directions, for a row added to the table alone and for one added here alone.
    // Order and duplicates do not count.
    EXPECT_EQ(table, expected);
}

// The command named first, then the option, at the command line as a user
// runs it; the option first, then the command, parsed.
TEST(OptionTable, AnOptionOfAnotherCommandDoesNotGoWithIt)
{
    for (const cli::OptionRow& row : cli::OptionTable()) {
        const Belonging* expected = ExpectationOf(row.name);
        ASSERT_TRUE(expected) << row.name;
        const std::vector<std::string> sample = Words(expected->sample);
        // The window is left out because no argument names it, so nothing could stand in the
        // message.
        for (const Mode mode : {Mode::Curve, Mode::Analyze}) {
            if (cli::Has(expected->modes, mode))
                continue;
            const std::vector<std::string> naming = Naming(mode);
            // For --from and Analyze the arguments are "--analyze scope.csv --from 1" and the
            // message "--from does not go with --analyze". The program puts "kolvane: " before it,
            // the parser does not.
            const std::string message = std::string(row.name) + " does not go with " + naming.front();
            const std::vector<std::string> args = Joined(naming, sample);
            SCOPED_TRACE(Shown(args));
            const Outcome outcome = RunProgram(args);
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.firstErrorLine, "kolvane: " + message);
            // An option that names a command of its own asks for it when it
            // comes first.
            if (!NamesACommand(row.name)) {
                EXPECT_EQ(MessageOf(Parsed(Joined(sample, naming))), message) << Shown(Joined(sample, naming));
            }
        }
    }
}

TEST(OptionTable, AnOptionOfItsCommandIsRead)
{
    for (const cli::OptionRow& row : cli::OptionTable()) {
        const Belonging* expected = ExpectationOf(row.name);
        ASSERT_TRUE(expected) << row.name;
        const std::vector<std::string> sample = Words(expected->sample);
        for (const Mode mode : Commands) {
            if (!cli::Has(expected->modes, mode))
                continue;
            std::vector<std::string> naming = Naming(mode);
            // The sample of --curve or --analyze already names its command, which would otherwise
            // be given twice.
            if (!naming.empty() && naming.front() == row.name)
                naming.clear();
            const std::vector<std::string> args = Joined(naming, sample);
            SCOPED_TRACE(Shown(args));
            std::string wanted = mode == Mode::Window ? "window" : mode == Mode::Curve ? "curve" : "analyze";
            // These two win over the command beside them: "--curve --help" must give "help", the
            // option's name without its two dashes.
            if (row.id == cli::OptionId::Help || row.id == cli::OptionId::Version)
                wanted = std::string(row.name.substr(2));
            EXPECT_EQ(KindOf(Parsed(args)), wanted);
        }
    }
}
