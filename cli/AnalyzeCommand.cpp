#include "AnalyzeCommand.h"

#include "AnalyzeReport.h"
#include "analysis/GasMatch.h"
#include "analysis/Minima.h"
#include "analysis/OrderFit.h"
#include "analysis/Plausibility.h"
#include "base/DecimalText.h"
#include "gases/GasTable.h"
#include "labfile/ColumnGuess.h"
#include "labfile/TableReader.h"
#include "labfile/TableSweeps.h"
#include "measure/SignificantDigits.h"

#include <ostream>
#include <string>

namespace cli {

namespace {

constexpr int BadFile = 1;
constexpr int BadOptions = 2;

std::string Shortest(double value)
{
    return base::ShortestDecimal(value);
}

// A 1-based column the user named must be a column of numbers in the file.
bool CheckColumn(const char* option, const std::optional<int>& column, const labfile::Table& table, std::ostream& err)
{
    if (!column)
        return true;
    const int count = static_cast<int>(table.columns.size());
    if (*column > count) {
        err << "kolvane: " << option << ' ' << *column << ": the file has " << count << " columns\n";
        return false;
    }
    if (!table.columns[*column - 1].numeric) {
        err << "kolvane: " << option << ' ' << *column << ": that column holds text, not numbers\n";
        return false;
    }
    return true;
}

std::string Describe(const labfile::Table& table, int column)
{
    const std::string& label = table.columns[column].label;
    std::string text = std::to_string(column + 1);
    if (!label.empty())
        text += " (" + label + ")";
    return text;
}

void WriteChoice(const labfile::Table& table, const labfile::ColumnChoice& choice, std::ostream& err)
{
    const labfile::ColumnPair& pair = choice.pairs.front();
    err << "voltage: column " << Describe(table, pair.voltage) << ", times " << Shortest(choice.voltageFactor)
        << "\ncurrent: column " << Describe(table, pair.current) << ", in "
        << analysis::CurrentUnitName(choice.currentUnit) << (choice.flipSign ? ", sign turned" : "") << '\n';
}

using measure::WithUncertainty;

// Why the excitation energy the minima give cannot hold.
std::string NotPlausible(const analysis::Implausible& implausible)
{
    const analysis::ExcitationFit& fit = implausible.fit;
    switch (implausible.doubt) {
    case analysis::Doubt::Numbering:
        return "the minima are numbered " + std::to_string(implausible.firstOrder) + " to " +
               std::to_string(implausible.lastOrder) + "; a curve shows its first minima first";
    case analysis::Doubt::NoGas: return "no gas has this spacing";
    case analysis::Doubt::OutOfReach:
        return "E_a = " + WithUncertainty(fit.electronVolts, fit.electronVoltsUncertainty, "eV") + " lies off " +
               std::string(gases::NameOf(*implausible.gas)) + "'s levels (" + Shortest(implausible.lowestReach) +
               " to " + Shortest(implausible.highestReach) + " eV)";
    case analysis::Doubt::NegativePath:
        return "\u03BB/L = " + WithUncertainty(fit.pathShare, fit.pathShareUncertainty, "") +
               " is below zero: the spacings shrink with their order";
    }
    return {};
}

// The spacings by order and the excitation energy read off them, where it holds.
void WriteExcitation(std::span<const analysis::Minimum> minima, std::optional<gases::Gas> gas, std::ostream& err)
{
    for (const analysis::OrderSpacing& spacing : analysis::SpacingsByOrder(minima))
        err << "spacing " << spacing.order - 1 << "\u2013" << spacing.order << ": "
            << WithUncertainty(spacing.volts, spacing.uncertainty, "V") << '\n';
    const std::optional<analysis::ExcitationVerdict> verdict = analysis::JudgeExcitation(minima, gas);
    if (!verdict) {
        err << "E_a: fewer than three minima; the spacing by order needs two spacings\n";
        return;
    }
    if (const auto* implausible = std::get_if<analysis::Implausible>(&*verdict)) {
        err << "E_a, \u03BB/L: not plausible: " << NotPlausible(*implausible) << '\n';
        return;
    }
    const auto& fit = std::get<analysis::ExcitationFit>(*verdict);
    err << "E_a = " << WithUncertainty(fit.electronVolts, fit.electronVoltsUncertainty, "eV") << '\n';
    err << "\u03BB/L = " << WithUncertainty(fit.pathShare, fit.pathShareUncertainty, "") << '\n';
}

// The gas the spacing fits, or the factor on the voltage column that would
// make it fit one.
std::optional<gases::Gas> WriteGas(double spacingVolts, double factor, std::ostream& err)
{
    const analysis::GasReading reading = analysis::ReadGas(spacingVolts, factor);
    if (reading.gas) {
        err << "gas: " << gases::NameOf(*reading.gas) << '\n';
        return reading.gas;
    }
    err << "gas: none fits (\u00D7 " << Shortest(factor) << ')';
    if (reading.otherGas)
        err << "; \u00D7 " << Shortest(*reading.otherFactor) << " gives " << gases::NameOf(*reading.otherGas);
    err << '\n';
    return std::nullopt;
}

void WriteMinima(std::span<const analysis::Minimum> minima, double factor, std::ostream& err)
{
    for (const analysis::Minimum& m : minima)
        err << "minimum " << m.order << ": " << WithUncertainty(m.volts, m.uncertainty, "V") << '\n';
    const auto spacing = analysis::FitSpacing(minima);
    if (!spacing) {
        err << (minima.empty() ? "\u0394U: no minimum stands out of the noise in this sweep\n"
                               : "\u0394U: one minimum only; a spacing needs two\n");
        return;
    }
    err << "\u0394U = " << WithUncertainty(spacing->volts, spacing->uncertainty, "V") << '\n';
    WriteExcitation(minima, WriteGas(spacing->volts, factor, err), err);
}

// The file and how it was read, the minima and the gas, for the report.
measure::Results ResultsOf(const AnalyzeOptions& options, const labfile::Table& table,
                           const labfile::ColumnChoice& choice, const labfile::TableSweep& sweep,
                           std::vector<analysis::Minimum> minima, int index)
{
    measure::Results results;
    results.file = options.file;
    const labfile::ColumnPair& pair = choice.pairs.front();
    results.settings = {
        {"voltage_column", Describe(table, pair.voltage), ""},
        {"voltage_factor", Shortest(choice.voltageFactor), ""},
        {"current_column", Describe(table, sweep.columns.current), ""},
        {"current_unit", analysis::CurrentUnitName(choice.currentUnit), ""},
        {"sign_turned", choice.flipSign ? "yes" : "no", ""},
        {"sweep", std::to_string(index), ""},
    };
    if (choice.parameter >= 0)
        results.settings.push_back({"retarding_voltage", Shortest(sweep.parameter), "V"});
    if (const auto spacing = analysis::FitSpacing(minima)) {
        if (const auto gas = analysis::ReadGas(spacing->volts, choice.voltageFactor).gas)
            results.gas = std::string(gases::NameOf(*gas));
    }
    results.minima = std::move(minima);
    return results;
}

} // namespace

int RunAnalyzeCommand(const AnalyzeOptions& options, std::istream& file, std::ostream& out, std::ostream& err,
                      const FigureRenderer& render)
{
    const std::string name = "kolvane: " + options.file + ": ";
    auto read = labfile::ReadTable(file);
    if (const auto* error = std::get_if<labfile::ImportError>(&read)) {
        err << name << labfile::ImportErrorMessage(*error) << '\n';
        return BadFile;
    }
    const labfile::Table& table = std::get<labfile::Table>(read);
    if (!CheckColumn("--voltage-column", options.voltageColumn, table, err) ||
        !CheckColumn("--current-column", options.currentColumn, table, err))
        return BadOptions;

    labfile::ColumnOverrides overrides;
    if (options.voltageColumn)
        overrides.voltage = *options.voltageColumn - 1;
    if (options.currentColumn)
        overrides.current = *options.currentColumn - 1;
    overrides.voltageFactor = options.voltageFactor;
    const labfile::ColumnChoice choice = labfile::GuessColumns(table, overrides);
    if (choice.pairs.empty()) {
        err << name << "no column of voltages with a column of currents beside it\n";
        return BadFile;
    }
    WriteChoice(table, choice, err);

    const std::vector<labfile::TableSweep> sweeps = labfile::FindSweeps(table, choice);
    if (sweeps.empty()) {
        err << name << "the voltage never sweeps: it stands still or has too few points\n";
        return BadFile;
    }
    const int count = static_cast<int>(sweeps.size());
    const int index = options.sweep.value_or(1);
    if (index > count) {
        err << "kolvane: --sweep " << index << ": the file has " << count << (count == 1 ? " sweep\n" : " sweeps\n");
        return BadOptions;
    }
    const labfile::TableSweep& sweep = sweeps[static_cast<size_t>(index - 1)];
    err << "sweep " << index << " of " << count << ": lines " << table.lines[sweep.rows.front()] << " to "
        << table.lines[sweep.rows.back()];
    if (choice.parameter >= 0)
        err << ", retarding voltage " << Shortest(sweep.parameter);
    if (choice.pairs.size() > 1)
        err << ", current column " << sweep.columns.current + 1;
    err << '\n';

    const labfile::SweepCurve curve = labfile::CurveOf(table, choice, sweep);
    out << "voltage_V,current_" << analysis::CurrentUnitName(choice.currentUnit) << '\n';
    for (size_t i = 0; i < curve.volts.size(); ++i)
        out << Shortest(curve.volts[i]) << ',' << Shortest(curve.current[i]) << '\n';
    out.flush();
    if (!out) {
        err << "kolvane: the curve could not be written to standard output\n";
        return BadFile;
    }
    const std::vector<analysis::Minimum> minima = analysis::FindMinima(curve.volts, curve.current);
    WriteMinima(minima, choice.voltageFactor, err);
    if (options.results.empty() && options.plot.empty())
        return 0;
    Analyzed analyzed{curve, ResultsOf(options, table, choice, sweep, minima, index),
                      analysis::CurrentUnitName(choice.currentUnit)};
    return WriteReport(options, analyzed, err, render) ? 0 : BadFile;
}

} // namespace cli
