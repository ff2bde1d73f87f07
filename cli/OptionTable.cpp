/*
 * Holds the table of every option the program knows, its own and those of Qt, which the argument
 * scan searches and which carries the help texts. Rows puts it together from the defaults and
 * limits of the sweep, the tube, the gases and the figure, so most numbers in the help follow the
 * code that uses them. OptionTable builds it once and hands out a view of it. The order of the
 * rows has a meaning: when several options lack the one that names their mode, the fault names the
 * first in the table.
 */
#include "OptionTable.h"

#include "Tenths.h"
#include "WordList.h"
#include "figure/Figure.h"
#include "gases/GasTable.h"
#include "measure/Sweep.h"
#include "sim/Apparatus.h"
#include "sim/TubeSettings.h"

#include <vector>

namespace cli {

namespace {

// A mode as the type that a row's set of modes has. A row with exactly one of these belongs to
// that mode alone, which is how a lone option such as --step can imply its mode.
constexpr Modes Window = static_cast<Modes>(Mode::Window);
constexpr Modes Curve = static_cast<Modes>(Mode::Curve);
constexpr Modes Analyze = static_cast<Modes>(Mode::Analyze);

// All of Qt's options share one id, go with the window only and have no help text. The scan checks
// how they take a value but stores nothing, since Qt reads them itself. Names are given with a
// single dash, because the scan takes one dash off "--platform" before it looks here.
OptionRow Qt(std::string_view name, Argument argument)
{
    return {name, "", OptionId::Qt, argument, "", Window, false, ""};
}

// The gases by their rows: "mercury (default), neon or argon; the\nsweep
// ends at 30, 80 or 60 V".
std::string GasHelp()
{
    // Taken from freshly built settings, so the gas marked as default is the one a run without
    // --gas really uses.
    const gases::Gas standard = sim::TubeSettings{}.gas;
    std::vector<std::string> names;
    std::vector<std::string> ends;
    for (const gases::GasRow& row : gases::Table) {
        names.push_back(std::string(row.name) + (row.gas == standard ? " (default)" : ""));
        // Positions are tenths of a volt: 300 is shown as 30. Names and ends are filled in the
        // same pass, so the two lists in the text match place by place.
        ends.push_back(FormatVolts(row.sweepEndPosition));
    }
    return "realistic model: " + OneOf(names) + "; the\nsweep ends at " + OneOf(ends) + " V unless --to says";
}

// The gases with an oven: "mercury".
std::string OvenGases()
{
    // Picks by the same oven flag that ReadTube tests, so the help and the check of --temperature
    // agree on the gases.
    std::vector<std::string> names;
    for (const gases::GasRow& row : gases::Table) {
        if (row.oven)
            names.emplace_back(row.name);
    }
    return OneOf(names);
}

// The standard contact potential, and each gas's that differs from it: "2, neon 2.5".
std::string ContactDefaults()
{
    const int32_t standard = sim::TubeSettings{}.contactTenths;
    std::string text = FormatVolts(standard);
    for (const gases::GasRow& row : gases::Table) {
        // Gases with the common value are left out to keep the text short. With a standard of 20
        // tenths, a neon row of 25 adds ", neon 2.5", and if no gas differs the standard stands
        // alone.
        if (row.standardContactTenths != standard)
            text += ", " + std::string(row.name) + " " + FormatVolts(row.standardContactTenths);
    }
    return text;
}

// The help texts give the ranges and defaults as the apparatus has them. The
// usage starts a help text in column 17; a synopsis that reaches it is
// followed by the spaces its help text starts with.
std::vector<OptionRow> Rows()
{
    // A plan as built without any option: the defaults shown below are read from it and need no
    // change here when they change there.
    const measure::SweepPlan plan;
    // The general limit, used in the texts of --from, --to and --step. The realistic model has its
    // own, which the text of --model gives.
    const std::string highest = FormatVolts(sim::HighestVoltagePosition);
    const std::string tenthsDefault = " V in tenths (default ";
    // Each row gives name, alias, id, how a value is taken, the value's placeholder, the modes,
    // whether it names its mode, and the help. Argument::Value and Argument::File accept "--to=30"
    // as well as "--to 30"; Argument::Next refuses the equals sign. Just --curve and --analyze
    // name a mode, and NamingRow relies on one such row for each. The ranges of --seed and
    // --threads are plain text here and must be kept in step with their readers by hand. Help and
    // version go with every mode, but ParseCommandLine answers them before the scan.
    return {
        {"--curve", "", OptionId::Curve, Argument::None, "", Curve, true,
         "sweep the accelerating voltage without a window and\n"
         "write the curve as CSV to standard output"},
        {"--from", "", OptionId::From, Argument::Value, "V", Curve, false,
         "first voltage, 0 to " + highest + tenthsDefault + FormatVolts(plan.fromPosition) + ")"},
        {"--to", "", OptionId::To, Argument::Value, "V", Curve, false,
         "last voltage, --from to " + highest + tenthsDefault + FormatVolts(plan.toPosition) + ")"},
        {"--step", "", OptionId::Step, Argument::Value, "V", Curve, false,
         "voltage step, 0.1 to " + highest + tenthsDefault + FormatVolts(plan.stepPositions) + ")"},
        {"--retarding", "", OptionId::Retarding, Argument::Value, "V", Curve, false,
         "retarding voltage, 0 to " + FormatVolts(sim::HighestRetardingPosition) + tenthsDefault +
             FormatVolts(plan.retardingPosition) + ")"},
        {"--model", "", OptionId::Model, Argument::Value, "M", Curve, false,
         "simplified (default) or realistic: atoms by density,\n"
         "elastic collisions, excitation by chance, contact\n"
         "potential; its voltages run to " +
             FormatVolts(sim::HighestRealisticVoltagePosition) + " V"},
        {"--gas", "", OptionId::Gas, Argument::Value, "G", Curve, false, GasHelp()},
        {"--temperature", "", OptionId::Temperature, Argument::Value, "C", Curve, false,
         "  realistic " + OvenGases() + ": the oven, " + std::to_string(sim::LowestOvenC) + " to " +
             std::to_string(sim::HighestOvenC) + " °C (default " + std::to_string(sim::StandardOvenC) + ")"},
        {"--contact", "", OptionId::Contact, Argument::Value, "V", Curve, false,
         "realistic model: contact potential, 0 to " + FormatVolts(sim::HighestContactTenths) + tenthsDefault +
             ContactDefaults() + ")"},
        {"--seed", "", OptionId::Seed, Argument::Value, "N", Curve, false,
         "random seed, 0 to 18446744073709551615 (default 0)"},
        {"--threads", "", OptionId::Threads, Argument::Value, "N", Curve, false,
         "worker threads, 1 to 256 (default: one per core)"},
        {"--coarse", "", OptionId::Coarse, Argument::None, "", Curve, false, "stop after the quick first pass"},

        {"--analyze", "", OptionId::Analyze, Argument::File, "FILE", Analyze, true,
         "read a measured curve (CSV or text table), write it as\n"
         "CSV to standard output, and its minima and their\n"
         "spacing to standard error"},
        {"--voltage-column", "", OptionId::VoltageColumn, Argument::Value, "N", Analyze, false,
         "   the column of the voltage (from 1, as in a data line)"},
        {"--current-column", "", OptionId::CurrentColumn, Argument::Value, "N", Analyze, false,
         "   the column of the current"},
        {"--voltage-factor", "", OptionId::VoltageFactor, Argument::Value, "F", Analyze, false,
         "   volts per unit of the voltage column, e.g. 10 for U/10"},
        {"--sweep", "", OptionId::Sweep, Argument::Value, "K", Analyze, false,
         "the K-th sweep of the file (default 1)"},
        {"--results", "", OptionId::Results, Argument::File, "OUT.csv", Analyze, false,
         "   the results for a report: each minimum with its\n"
         "order and uncertainty, the spacings, \u0394U, E_a, \u03BB/L,\n"
         "the gas, the file and settings"},
        {"--plot", "", OptionId::Plot, Argument::File, "OUT", Analyze, false,
         "   the curve and its minima as a figure: OUT.svg, .png\n"
         "or .pdf"},
        {"--size", "", OptionId::Size, Argument::Value, "WxH", Analyze, false,
         "   the figure's size in pixels (default " + std::to_string(figure::Landscape.width) + "x" +
             std::to_string(figure::Landscape.height) + ";\nA5 at 300 dpi: " +
             std::to_string(figure::A5At300Dpi.width) + "x" + std::to_string(figure::A5At300Dpi.height) + ")"},

        {"--help", "-h", OptionId::Help, Argument::None, "", EveryMode, false, "show this text"},
        {"--version", "-v", OptionId::Version, Argument::None, "", EveryMode, false, "show the version"},

        Qt("-platform", Argument::Next),
        Qt("-platformpluginpath", Argument::Next),
        Qt("-platformtheme", Argument::Next),
        Qt("-plugin", Argument::Next),
        Qt("-qmljsdebugger", Argument::Value),
        Qt("-qwindowgeometry", Argument::Next),
        Qt("-qwindowicon", Argument::Next),
        Qt("-qwindowtitle", Argument::Next),
        Qt("-reverse", Argument::None),
        Qt("-session", Argument::Next), // the session manager restarts us with it
        Qt("-style", Argument::Value),
        Qt("-stylesheet", Argument::Value),
        Qt("-widgetcount", Argument::None),
        // X11
        Qt("-display", Argument::Next),
        Qt("-geometry", Argument::Next),
        Qt("-title", Argument::Next),
        Qt("-icon", Argument::Next),
        Qt("-name", Argument::Next),
        Qt("-visual", Argument::Next),
        Qt("-nograb", Argument::None),
        Qt("-dograb", Argument::None),
        Qt("-sync", Argument::None), // ignored by Qt 6, harmless to let through
    };
}

} // namespace

std::span<const OptionRow> OptionTable()
{
    // Built on the first call and unchanged until the program ends, so the row pointers that the
    // scan takes from the span stay valid. Building it inside the function also avoids depending
    // on the order in which globals of other sources are set up.
    static const std::vector<OptionRow> rows = Rows();
    return rows;
}

} // namespace cli
