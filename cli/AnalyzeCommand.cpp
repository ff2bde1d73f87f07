#include "AnalyzeCommand.h"

#include "AnalyzeReport.h"
#include "analysis/GasMatch.h"
#include "analysis/Minima.h"
#include "analysis/OrderFit.h"
#include "analysis/Plausibility.h"
#include "base/DecimalText.h"
#include "gases/GasTable.h"
#include "labfile/ColumnGuess.h"
#include "labfile/OvenText.h"
#include "labfile/TableReader.h"
#include "labfile/TableSweeps.h"
#include "measure/ExcitationDoubt.h"
#include "measure/MeasuredResults.h"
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

// The spacings by order and the excitation energy read off them, where it holds.
void WriteExcitation(std::span<const analysis::Minimum> minima,
                     const std::optional<analysis::ExcitationVerdict>& verdict, std::ostream& err)
{
    for (const analysis::OrderSpacing& spacing : analysis::SpacingsByOrder(minima))
        err << "spacing " << spacing.order - 1 << "\u2013" << spacing.order << ": "
            << WithUncertainty(spacing.volts, spacing.uncertainty, "V") << '\n';
    if (!verdict) {
        err << "E_a: fewer than three minima; the spacing by order needs two spacings\n";
        return;
    }
    if (const auto* implausible = std::get_if<analysis::Implausible>(&*verdict)) {
        err << "E_a, \u03BB/L: not plausible: " << measure::NotPlausibleText(*implausible) << '\n';
        return;
    }
    const auto& fit = std::get<analysis::ExcitationFit>(*verdict);
    err << "E_a = " << WithUncertainty(fit.electronVolts, fit.electronVoltsUncertainty, "eV") << '\n';
    err << "\u03BB/L = " << WithUncertainty(fit.pathShare, fit.pathShareUncertainty, "") << '\n';
}

// The gas the spacing fits, or the factor on the voltage column that would
// make it fit one.
void WriteGas(const analysis::GasReading& reading, double factor, std::ostream& err)
{
    if (reading.gas) {
        err << "gas: " << gases::NameOf(*reading.gas) << '\n';
        return;
    }
    err << "gas: none fits (\u00D7 " << Shortest(factor) << ')';
    if (reading.otherGas)
        err << "; \u00D7 " << Shortest(*reading.otherFactor) << " gives " << gases::NameOf(*reading.otherGas);
    err << '\n';
}

void WriteMinima(std::span<const analysis::Minimum> minima, double factor, bool heated, std::ostream& err)
{
    for (const analysis::Minimum& m : minima)
        err << "minimum " << m.order << ": " << WithUncertainty(m.volts, m.uncertainty, "V") << '\n';
    const measure::Evaluation evaluation = measure::Evaluate(minima, factor, heated);
    const auto& spacing = evaluation.spacing;
    if (!spacing) {
        err << (minima.empty() ? "\u0394U: no minimum stands out of the noise in this sweep\n"
                               : "\u0394U: one minimum only; a spacing needs two\n");
        return;
    }
    err << "\u0394U = " << WithUncertainty(spacing->volts, spacing->uncertainty, "V") << '\n';
    WriteGas(evaluation.gas, factor, err);
    WriteExcitation(minima, evaluation.verdict, err);
}

// The file and how it was read, the minima and the gas, for the report.
measure::Results ResultsOf(const AnalyzeOptions& options, const labfile::Table& table,
                           const labfile::ColumnChoice& choice, const labfile::TableSweep& sweep,
                           std::vector<analysis::Minimum> minima, int index, std::optional<double> oven)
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
    if (oven)
        results.settings.push_back({"oven_temperature", Shortest(*oven), "\u00B0C"});
    results.gas = measure::Evaluate(minima, choice.voltageFactor, oven.has_value()).gas.gas;
    results.minima = std::move(minima);
    return results;
}

} // namespace

int RunAnalyzeCommand(const AnalyzeOptions& options, std::istream& file, std::ostream& out, std::ostream& err,
                      const FigureRenderer& render)
{
    const std::string name = "kolvane: " + options.file + ": ";
    auto decoded = labfile::ReadText(file);
    if (const auto* error = std::get_if<labfile::ImportError>(&decoded)) {
        err << name << labfile::ImportErrorMessage(*error) << '\n';
        return BadFile;
    }
    const labfile::DecodedText& text = std::get<labfile::DecodedText>(decoded);
    auto read = labfile::ReadTableText(text);
    if (const auto* error = std::get_if<labfile::ImportError>(&read)) {
        err << name << labfile::ImportErrorMessage(*error) << '\n';
        return BadFile;
    }
    // A file that says its oven holds a heated gas, as the window reads it.
    const std::optional<double> oven = labfile::OvenSaid(text.text, options.file);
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
    if (oven)
        err << "oven: " << Shortest(*oven) << " \u00B0C, as the file says\n";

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
    WriteMinima(minima, choice.voltageFactor, oven.has_value(), err);
    if (options.results.empty() && options.plot.empty())
        return 0;
    Analyzed analyzed{curve, ResultsOf(options, table, choice, sweep, minima, index, oven),
                      analysis::CurrentUnitName(choice.currentUnit)};
    return WriteReport(options, analyzed, err, render) ? 0 : BadFile;
}

} // namespace cli
