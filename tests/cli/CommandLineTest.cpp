/*
 * Checks how the program's arguments become a command: the window, the help, the version, a curve
 * or a usage error. Accepted command lines are compared through Describe(), which turns both the
 * parsed and the expected command into text, so a mismatch is readable. Refused ones go through
 * ExpectRejected(), which looks for a fragment of the error's message and for the absence of a
 * line break. Curve() and Realistic() build the expected commands, with voltages in tenths of a
 * volt.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cli;

namespace {

// A length above 1 means that something already follows the bracket, so a space goes in between;
// an empty first argument leaves no trace.
std::string Join(const std::vector<std::string_view>& args)
{
    std::string joined = "[";
    for (const std::string_view arg : args) {
        if (joined.size() > 1)
            joined += ' ';
        joined += arg;
    }
    return joined + ']';
}

// One line per outcome, so that a failing case shows what came back instead.
std::string Describe(const Command& command)
{
    if (std::holds_alternative<StartWindow>(command))
        return "window";
    if (std::holds_alternative<ShowHelp>(command))
        return "help";
    if (std::holds_alternative<ShowVersion>(command))
        return "version";
    if (const auto* error = std::get_if<UsageError>(&command))
        return "error: " + error->message;
    // The other outcomes handled here are ruled out by now. std::get throws
    // std::bad_variant_access for a command that is no curve, such as an analysis.
    const auto& curve = std::get<CurveOptions>(command);
    const sim::TubeSettings& tube = curve.plan.tube;
    std::string model;
    // Gas, temperature and contact potential are shown for the realistic model only, so they take
    // no part in comparing simplified curves.
    if (tube.model == sim::Model::Realistic) {
        model += ' ';
        model += gases::NameOf(tube.gas);
        model += ' ' + std::to_string(tube.temperatureC);
        model += " C contact " + std::to_string(tube.contactTenths);
    }
    // Accepted cases compare this text and nothing else: a new option has to be added here before
    // a test can see its value.
    return "curve " + std::to_string(curve.plan.fromPosition) + ".." + std::to_string(curve.plan.toPosition) +
           " step " + std::to_string(curve.plan.stepPositions) + " retarding " +
           std::to_string(curve.plan.retardingPosition) + " seed " + std::to_string(curve.plan.seed) + " threads " +
           std::to_string(curve.threads) + (curve.coarse ? " coarse" : "") + model;
}

// A realistic sweep's command, from and to in tenths.
CurveOptions Realistic(gases::Gas gas, int32_t from, int32_t to, int32_t celsius = 180, int32_t contact = -1)
{
    // Step, seed, retarding voltage and threads keep their defaults, so a row that uses this
    // helper also checks that the parser leaves them alone.
    CurveOptions curve;
    // A negative contact asks for the gas's standard one. Zero cannot serve as that mark, since
    // "--contact 0" is a valid setting; "--contact=5" is expected as 50 tenths.
    curve.plan.tube = {sim::Model::Realistic, gas, celsius, contact < 0 ? sim::StandardContactTenths(gas) : contact};
    curve.plan.fromPosition = from;
    curve.plan.toPosition = to;
    return curve;
}

// The default arguments are what a plain --curve must give: seed 0, no coarse steps and 15 tenths,
// or 1.5 V, of retarding voltage. Zero threads means that no number was given, as --threads itself
// accepts only 1 to 256.
CurveOptions Curve(int32_t from, int32_t to, int32_t step, uint64_t seed = 0, int32_t threads = 0, bool coarse = false,
                   int32_t retarding = 15)
{
    // The tube is not named here and so keeps its default, which has to match both a plain --curve
    // and "--model simplified".
    const measure::SweepPlan plan = {
        .fromPosition = from, .toPosition = to, .stepPositions = step, .seed = seed, .retardingPosition = retarding};
    return CurveOptions{plan, threads, coarse};
}

// The views point into string literals, which outlive the tables. The arguments come without the
// program's name: an empty list stands for a start with no arguments.
struct Accepted {
    std::vector<std::string_view> args;
    Command expected;
};

struct Rejected {
    std::vector<std::string_view> args;
    std::string_view message; // a fragment of the expected message
};

void ExpectRejected(const std::vector<Rejected>& cases)
{
    for (const Rejected& c : cases) {
        SCOPED_TRACE(Join(c.args));
        const Command command = ParseCommandLine(c.args);
        const auto* error = std::get_if<UsageError>(&command);
        // A command line that was wrongly accepted is reported with what it became, and the loop
        // goes on to the remaining cases.
        if (!error) {
            ADD_FAILURE() << Describe(command);
            continue;
        }
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
        // Checked for each case, not only for those with a line break in an argument.
        EXPECT_EQ(error->message.find('\n'), std::string::npos) << error->message;
    }
}

} // namespace

TEST(CommandLine, AcceptedFormsGiveTheirCommand)
{
    // Volts are typed and tenths are kept: "4.5" becomes 45, and a step of "0.1" becomes 1. Left
    // out, the sweep runs from 0 to 300 in steps of 5. Equal ends are allowed, and so is a step
    // wider than the sweep. 18446744073709551615 is the largest 64-bit seed. In the realistic
    // model mercury still stops at 300 unless told, though --to may reach 800, while neon runs to
    // 800 and argon to 600 by themselves.
    const std::vector<Accepted> cases = {
        {{}, StartWindow{}},
        {{"--curve"}, Curve(0, 300, 5)},
        {{"--curve", "--from", "4.5", "--to=12", "--step", "0.1"}, Curve(45, 120, 1)},
        {{"--to", "30", "--from=0", "--curve"}, Curve(0, 300, 5)},
        {{"--curve", "--from", "30", "--step=30"}, Curve(300, 300, 300)},
        // A tenth that binary floating point cannot hold exactly still counts.
        {{"--curve", "--from", "0.3", "--to", "29.9"}, Curve(3, 299, 5)},
        {{"--curve", "--from", "5", "--to", "5"}, Curve(50, 50, 5)},
        {{"--curve", "--seed", "18446744073709551615", "--threads", "1"}, Curve(0, 300, 5, 18446744073709551615u, 1)},
        {{"--curve", "--seed=0", "--threads=256", "--coarse"}, Curve(0, 300, 5, 0, 256, true)},
        {{"--curve", "--retarding", "0.5"}, Curve(0, 300, 5, 0, 0, false, 5)},
        {{"--curve", "--retarding=0"}, Curve(0, 300, 5, 0, 0, false, 0)},
        {{"--curve", "--retarding", "0.3"}, Curve(0, 300, 5, 0, 0, false, 3)},
        {{"--retarding", "3", "--curve", "--from", "4"}, Curve(40, 300, 5, 0, 0, false, 30)},
        // The realistic model's ranges hold whatever the options' order; each
        // gas sweeps its own range unless told.
        {{"--curve", "--to", "80", "--model", "realistic"}, Realistic(gases::Gas::Mercury, 0, 800)},
        {{"--curve", "--model=realistic"}, Realistic(gases::Gas::Mercury, 0, 300)},
        {{"--curve", "--gas", "neon", "--model", "realistic"}, Realistic(gases::Gas::Neon, 0, 800)},
        {{"--curve", "--model", "realistic", "--gas", "argon", "--contact", "0"},
         Realistic(gases::Gas::Argon, 0, 600, 180, 0)},
        {{"--curve", "--temperature", "120", "--model", "realistic", "--contact=5"},
         Realistic(gases::Gas::Mercury, 0, 300, 120, 50)},
        {{"--curve", "--model", "simplified"}, Curve(0, 300, 5)},
        // Asking for help or the version is answered whatever else is wrong.
        {{"--curve", "--from", "nan", "-h"}, ShowHelp{}},
        {{"--bogus", "--help"}, ShowHelp{}},
        {{"--version", "--help"}, ShowHelp{}},
        {{"-platform", "offscreen", "-v"}, ShowVersion{}},
        {{"--curve", "--seed", "-1", "--version"}, ShowVersion{}},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(Join(c.args));
        // Comparing the texts makes a failure print both commands in full.
        EXPECT_EQ(Describe(ParseCommandLine(c.args)), Describe(c.expected));
    }
}

TEST(CommandLine, EachFaultGetsItsOwnOneLineMessage)
{
    // Messages quote the value as typed. "1e400" is too large for a double and "99999999999" for
    // 32 bits, yet both must be reported as outside the range, not as malformed. "4.55" would be
    // 45.5 tenths and is refused, not rounded. 18446744073709551616 is one past the largest seed.
    // A value may begin with one dash, so "-0.1" reaches the range check, while two dashes start
    // an option: in "--from --to 5" it is --from that lacks its value. An option of the curve
    // settles the command even without --curve, as "--from 1 --sweep 2" shows.
    const std::vector<Rejected> cases = {
        {{"--curve", "--frm", "3"}, "unknown option '--frm'"},
        {{"--curve", "--frm=3"}, "unknown option '--frm'"},
        // Qt's options belong to the window, in every form Qt reads.
        {{"--curve", "-platform", "offscreen"}, "-platform does not go with --curve"},
        {{"--style=fusion", "--curve"}, "--style does not go with --curve"},
        {{"-platform=xcb", "--from", "3"}, "-platform does not go with --curve"},
        // The first option that names a command decides which it is.
        {{"--curve", "--analyze", "a.csv"}, "--analyze does not go with --curve"},
        {{"--curve", "--sweep", "2"}, "--sweep does not go with --curve"},
        {{"--from", "1", "--sweep", "2"}, "--sweep does not go with --curve"},
        {{"--curve", "-bogus=1"}, "unknown option '-bogus'"},
        {{"--curve", "--from", ""}, "--from needs a value"},
        {{"--curve", "4.5"}, "unexpected argument '4.5'"},
        {{"--from", "4.5"}, "--from needs --curve"},
        {{"--coarse"}, "--coarse needs --curve"},
        {{"--curve=yes"}, "--curve takes no value"},
        {{"--curve", "--from"}, "--from needs a value"},
        {{"--curve", "--from", "--to", "5"}, "--from needs a value"},
        {{"--curve", "--seed="}, "--seed needs a value"},
        {{"--curve", "--curve"}, "--curve is given twice"},
        {{"--curve", "--to", "5", "--to=6"}, "--to is given twice"},
        {{"--curve", "--from", "4,5"}, "--from: '4,5' is not a number"},
        {{"--curve", "--to", " 5"}, "--to: ' 5' is not a number"},
        {{"--curve", "--to", "5V"}, "--to: '5V' is not a number"},
        {{"--curve", "--from", "nan"}, "--from: 'nan' is not a finite number"},
        {{"--curve", "--step", "inf"}, "--step: 'inf' is not a finite number"},
        {{"--curve", "--from", "31"}, "--from: '31' is outside 0 to 30 V"},
        {{"--curve", "--from", "-0.1"}, "--from: '-0.1' is outside 0 to 30 V"},
        {{"--curve", "--to", "1e300"}, "--to: '1e300' is outside 0 to 30 V"},
        {{"--curve", "--to", "1e400"}, "--to: '1e400' is outside 0 to 30 V"},
        {{"--curve", "--from", "4.55"}, "--from: '4.55' is not a whole tenth of a volt"},
        {{"--curve", "--from", "20", "--to", "10.5"}, "--from 20 V is above --to 10.5 V"},
        {{"--curve", "--step", "0"}, "--step: '0' is outside 0.1 to 30 V"},
        {{"--curve", "--step", "-0.5"}, "--step: '-0.5' is outside 0.1 to 30 V"},
        {{"--curve", "--step", "0.25"}, "--step: '0.25' is not a whole tenth of a volt"},
        {{"--retarding", "1"}, "--retarding needs --curve"},
        {{"--curve", "--retarding"}, "--retarding needs a value"},
        {{"--curve", "--retarding", "3.1"}, "--retarding: '3.1' is outside 0 to 3 V"},
        {{"--curve", "--retarding", "-0.5"}, "--retarding: '-0.5' is outside 0 to 3 V"},
        {{"--curve", "--retarding", "15"}, "--retarding: '15' is outside 0 to 3 V"},
        {{"--curve", "--retarding", "0.05"}, "--retarding: '0.05' is not a whole tenth of a volt"},
        {{"--curve", "--retarding", "1,5"}, "--retarding: '1,5' is not a number"},
        {{"--curve", "--retarding", "nan"}, "--retarding: 'nan' is not a finite number"},
        {{"--curve", "--threads", "0"}, "--threads: '0' is outside 1 to 256"},
        {{"--curve", "--threads", "257"}, "--threads: '257' is outside 1 to 256"},
        {{"--curve", "--threads", "99999999999"}, "--threads: '99999999999' is outside 1 to 256"},
        {{"--curve", "--threads", "2.0"}, "--threads: '2.0' is not a whole number"},
        {{"--curve", "--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--curve", "--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is not a whole number"},
        {{"--curve", "--seed", "+1"}, "--seed: '+1' is not a whole number"},
        {{"--curve", "--seed", "1.0"}, "--seed: '1.0' is not a whole number"},
        {{"--curve", "--model", "real"}, "--model: 'real' is not simplified or realistic"},
        {{"--curve", "--to", "30.1"}, "--to: '30.1' is outside 0 to 30 V"},
        {{"--curve", "--to", "80.1", "--model", "realistic"}, "--to: '80.1' is outside 0 to 80 V"},
        {{"--curve", "--gas", "neon"}, "--gas needs --model realistic"},
        {{"--curve", "--temperature", "150", "--model", "simplified"}, "--temperature needs --model realistic"},
        {{"--curve", "--contact", "1"}, "--contact needs --model realistic"},
        {{"--curve", "--model", "realistic", "--gas", "xenon"}, "--gas: 'xenon' is not mercury, neon or argon"},
        {{"--curve", "--temperature", "150", "--gas", "neon", "--model", "realistic"},
         "--temperature is for mercury only, not for neon"},
        {{"--curve", "--model", "realistic", "--temperature", "119"}, "--temperature: '119' is outside 120 to 210 °C"},
        {{"--curve", "--model", "realistic", "--temperature", "211"}, "--temperature: '211' is outside 120 to 210 °C"},
        {{"--curve", "--model", "realistic", "--temperature", "150.5"},
         "--temperature: '150.5' is not a whole number of degrees Celsius"},
        {{"--curve", "--model", "realistic", "--contact", "5.1"}, "--contact: '5.1' is outside 0 to 5 V"},
        {{"--curve", "--model", "realistic", "--contact", "0.05"}, "--contact: '0.05' is not a whole tenth of a volt"},
        // A line break typed into an argument must not break the message.
        {{"--curve", "--frm\nx"}, "unknown option '--frm\\x0ax'"},
    };
    ExpectRejected(cases);
}

// Each of Qt's options in the forms Qt reads: one dash or two, the value as
// the next argument, and after "=" where Qt allows it.
TEST(CommandLine, QtOptionsStartTheWindow)
{
    // A value has to be consumed together with its option, or "offscreen" would come back as an
    // unexpected argument. The rows with several options check that reading goes on at the right
    // place after each kind: a value in the next argument, a value after "=" and no value at all.
    const std::vector<std::vector<std::string_view>> cases = {
        {"-platform", "offscreen"},
        {"--platform", "xcb:nodebug"},
        {"-platformpluginpath", "/opt/qt/plugins"},
        {"--platformpluginpath", "/opt/qt/plugins"},
        {"-platformtheme", "gtk3"},
        {"-plugin", "evdevtouch", "--plugin", "tslib"},
        {"-qmljsdebugger=port:1234,block"},
        {"--qmljsdebugger=port:1234"},
        {"-qmljsdebugger", "port:1234"},
        // An X11 geometry may start with a minus sign.
        {"-qwindowgeometry", "-0-0"},
        {"--qwindowgeometry", "640x480+10+10"},
        {"-qwindowicon", "kolvane"},
        {"-qwindowtitle", "Versuch"},
        {"-reverse"},
        {"--reverse"},
        // How the session manager restarts the program.
        {"-session", "10d7b6a4e1f2000170000000100000012340000_1700000000_123456"},
        {"--session", "abc_def"},
        {"-style", "fusion"},
        {"-style=fusion"},
        {"--style", "fusion"},
        {"--style=fusion"},
        {"-stylesheet", "dark.qss"},
        {"-stylesheet=dark.qss"},
        {"--stylesheet=dark.qss"},
        {"-widgetcount"},
        {"-display", ":0"},
        {"--display", "host:10.1"},
        {"-geometry", "800x600"},
        {"-title", "Versuch"},
        {"-icon", "kolvane"},
        {"-name", "kolvane"},
        {"-visual", "0x21"},
        {"-nograb"},
        {"--dograb"},
        {"-sync"},
        {"-platform", "xcb", "-style=fusion", "-reverse", "-session", "abc_def", "--nograb"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(Join(args));
        // "window" is the whole text for this outcome, so a refusal shows its message in the
        // failure.
        EXPECT_EQ(Describe(ParseCommandLine(args)), "window");
    }
}

TEST(CommandLine, TheWindowRefusesWhatQtWouldIgnore)
{
    // One dash or two name the same Qt option, but three do not, and case counts: "-Platform" is
    // unknown. For an unknown option with "=" only the part before it is quoted, so "--curv=1"
    // gives '--curv'. An empty value after "=" counts as missing. The style options take their
    // value after "=", while -platform must be refused there. As -reverse takes no value, the "x"
    // behind it is left over as an argument of its own.
    const std::vector<Rejected> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--curv"}, "unknown option '--curv'"},
        {{"--curv=1"}, "unknown option '--curv'"},
        {{"-bogus=1"}, "unknown option '-bogus'"},
        {{"-Platform", "xcb"}, "unknown option '-Platform'"},
        {{"---platform", "xcb"}, "unknown option '---platform'"},
        {{"-"}, "unknown option '-'"},
        {{"--"}, "unknown option '--'"},
        {{"foo"}, "unexpected argument 'foo'"},
        {{""}, "unexpected argument ''"},
        {{"-style", "fusion", "extra"}, "unexpected argument 'extra'"},
        {{"-reverse", "x"}, "unexpected argument 'x'"},
        {{"-platform"}, "-platform needs a value"},
        {{"--platform"}, "--platform needs a value"},
        {{"-session"}, "-session needs a value"},
        {{"-qmljsdebugger"}, "-qmljsdebugger needs a value"},
        {{"-style="}, "-style needs a value"},
        {{"--stylesheet="}, "--stylesheet needs a value"},
        // Two dashes start an option, not a value, as for our own options.
        {{"-display", "--reverse"}, "-display needs a value"},
        {{"-platform=xcb"}, "-platform takes its value as the next argument, not after '='"},
        {{"-reverse=yes"}, "-reverse takes no value"},
        {{"foo\nbar"}, "unexpected argument 'foo\\x0abar'"},
    };
    ExpectRejected(cases);
}

TEST(CommandLine, UsageNamesEveryOptionAndEndsTheLine)
{
    const std::string_view usage = Usage();
    // Looks for each name as plain text anywhere in the usage. An option is checked only once it
    // stands in this list, so a new one has to be added by hand.
    for (const std::string_view option : {"--curve", "--from", "--to", "--step", "--retarding", "--seed", "--threads",
                                          "--coarse", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string_view::npos) << option;
    }
    EXPECT_NE(usage.find("Qt's standard options"), std::string_view::npos);
    // The text brings its own final line break, so whoever prints it need not add one.
    EXPECT_TRUE(usage.ends_with('\n'));
}
