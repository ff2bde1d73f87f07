/*
 * Reads a lab file into a table, guesses which columns hold voltage and current, and turns the
 * user's choices into measured curves. ReadFile must succeed first: it keeps the table, the
 * decoded text, the file name and the oven, and Reread parses that text again with other marks.
 * Choice describes what a selection would give and Curves delivers it; both go through ChoiceOf,
 * so they rest on the same guess. The selection itself is not stored but passed in with each call.
 */
#include "PageImport.h"

#include "CurveTexts.h"
#include "analysis/CurrentUnit.h"
#include "analysis/GasMatch.h"
#include "analysis/Minima.h"
#include "base/DecimalText.h"
#include "labfile/MeasuredCurves.h"
#include "labfile/OvenText.h"
#include "labfile/TableReader.h"
#include "labfile/TableSweeps.h"
#include "words/FactorText.h"
#include "words/Filled.h"
#include "words/ImportErrorText.h"
#include "words/UnitSymbol.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <variant>

namespace web {

namespace {

using emscripten::val;
using labfile::DecimalMark;
using labfile::Delimiter;
using words::Key;
using words::Template;

constexpr Key NoPair = Template("ImportDialog", "Keine Spalte mit Spannungen und daneben eine mit Strömen gefunden.");
constexpr Key NoSweep =
    Template("ImportDialog",
             "Die Spannung durchläuft in dieser Spalte keinen Bereich: sie steht still oder hat zu wenige Punkte.");
constexpr Key FewMinima = Template("ImportDialog", "Gas: zu wenige Minima für einen Abstand");
constexpr Key SweepLines = Template("ImportDialog", "%1: Zeilen %2 bis %3");
constexpr Key SweepRetarding = Template("ImportDialog", ", U_G = %1 V");
constexpr Key SweepColumn = Template("ImportDialog", ", Strom aus Spalte %1");
constexpr Key OneSweep = Template("ImportDialog", "Ein Durchlauf der Spannung.");
constexpr Key FamilySweeps = Template("ImportDialog", "%1 Kennlinien bei verschiedenen Bremsspannungen.");
constexpr Key ManySweeps = Template("ImportDialog", "%1 Durchläufe der Spannung.");
constexpr Key TooManyOverlaid =
    Template("ImportDialog", "Überlagern lassen sich bis zu %1; jeder ist einzeln wählbar.");
constexpr Key Found = Template("ImportDialog", "erkannt: %1");
constexpr Key Times = Template("ImportDialog", "× %1");
constexpr Key Arbitrary = Template("ImportDialog", "willkürliche Einheiten");
constexpr Key Either = Template("ImportDialog", "Punkt oder Komma");
constexpr Key NoTableSoRead =
    Template("ImportDialog", "So gelesen, ergibt die Datei keine Tabelle: %1. Die Tabelle bleibt, wie sie war.");

// These two lists are both what ReadFile offers and what Reread accepts, so a new entry here
// serves both. Either is missing from the marks and handled separately in both places.
constexpr Delimiter Delimiters[] = {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma, Delimiter::Spaces};
constexpr DecimalMark Marks[] = {DecimalMark::Point, DecimalMark::Comma};

// Limits only the rows sent for display; the sweeps are searched in the whole table.
constexpr size_t PreviewRows = 12;
constexpr int MostOverlaid = 12;

Key DelimiterWord(Delimiter delimiter)
{
    switch (delimiter) {
    case Delimiter::Tab: return Template("ImportDialog", "Tabulator");
    case Delimiter::Semicolon: return Template("ImportDialog", "Semikolon");
    case Delimiter::Comma: return Template("ImportDialog", "Komma");
    case Delimiter::Spaces: return Template("ImportDialog", "Leerzeichen");
    }
    // Reached only by a value not listed above.
    return Template("ImportDialog", "Komma");
}

Key MarkWord(DecimalMark mark)
{
    return mark == DecimalMark::Point ? Template("ImportDialog", "Punkt") : Template("ImportDialog", "Komma");
}

// The value is a double so that enumerators, the -1 for "found" and fractional factors fit the
// same form.
val Offer(const std::string& text, double value)
{
    val offer = val::object();
    offer.set("text", text);
    offer.set("value", value);
    return offer;
}

val Numbers(const std::vector<int>& numbers)
{
    val array = val::array();
    for (const int number : numbers)
        array.call<void>("push", number);
    return array;
}

// An amplifier's output in volts is only proportional to the current.
analysis::CurrentUnit ShownUnit(analysis::CurrentUnit guessed)
{
    return guessed == analysis::CurrentUnit::Volt ? analysis::CurrentUnit::Arbitrary : guessed;
}

// Guards the unit number that comes from the page: it accepts exactly the units ReadFile offers.
bool Offered(analysis::CurrentUnit unit)
{
    return unit == analysis::CurrentUnit::Arbitrary ||
           std::find(std::begin(analysis::AmpereUnits), std::end(analysis::AmpereUnits), unit) !=
               std::end(analysis::AmpereUnits);
}

} // namespace

// Each stage either yields its result or ends in an object holding only "error". The members are
// assigned after the last stage that can refuse, so a refused file leaves the earlier table
// usable.
val PageImport::ReadFile(const std::string& bytes, const std::string& fileName)
{
    const auto refused = [&](const labfile::ImportError& error) {
        val result = val::object();
        result.set("error", words::ImportErrorText(error, words_));
        return result;
    };
    // Checked before decoding, so that an oversized file costs no further work.
    if (int64_t(bytes.size()) > labfile::MaxTableBytes)
        return refused({labfile::ImportFault::TooLarge});
    labfile::TextDecoder decoder;
    if (const std::optional<labfile::ImportError> error = decoder.Feed(bytes))
        return refused(*error);
    std::variant<labfile::DecodedText, labfile::ImportError> decoded = decoder.Finish();
    if (const auto* error = std::get_if<labfile::ImportError>(&decoded))
        return refused(*error);
    labfile::DecodedText& text = std::get<labfile::DecodedText>(decoded);
    std::variant<labfile::Table, labfile::ImportError> read = labfile::ReadTableText(text);
    if (const auto* error = std::get_if<labfile::ImportError>(&read))
        return refused(*error);
    table_ = std::move(std::get<labfile::Table>(read));
    // The choices made for the earlier file are forgotten, and TableValue then reports -1 for the
    // delimiter.
    readWith_ = {};
    fileName_ = fileName;
    // Must stand before the move in the next line, which takes the text it reads.
    ovenSaid_ = labfile::OvenSaid(text.text, fileName);
    text_ = std::move(text);

    val result = TableValue();
    // What the dialog offers: its first delimiter names what was found.
    val delimiters = val::array();
    // The value -1 is below the enumerators Reread looks for and tells it to leave the delimiter
    // to the reader.
    delimiters.call<void>("push", Offer(words::Filled(words_.Translated(Found),
                                                      {words_.Translated(DelimiterWord(table_->layout.delimiter))}),
                                        -1));
    for (const Delimiter delimiter : Delimiters)
        delimiters.call<void>("push", Offer(words_.Translated(DelimiterWord(delimiter)), int(delimiter)));
    val marks = val::array();
    // Unlike the delimiter, an undecided mark has an enumerator of its own, so no -1 is needed
    // here.
    marks.call<void>("push", Offer(words_.Translated(Either), int(DecimalMark::Either)));
    for (const DecimalMark mark : Marks)
        marks.call<void>("push", Offer(words_.Translated(MarkWord(mark)), int(mark)));
    val factors = val::array();
    for (const double factor : analysis::VoltageFactors)
        factors.call<void>(
            "push", Offer(words::Filled(words_.Translated(Times),
                                        {words::WithDecimalMark(base::ShortestDecimal(factor), words_.DecimalMark())}),
                          factor));
    val units = val::array();
    for (const analysis::CurrentUnit unit : analysis::AmpereUnits)
        units.call<void>("push", Offer(words::UnitSymbol(unit), int(unit)));
    units.call<void>("push", Offer(words_.Translated(Arbitrary), int(analysis::CurrentUnit::Arbitrary)));
    result.set("delimiters", delimiters);
    result.set("marks", marks);
    result.set("factors", factors);
    result.set("units", units);
    return result;
}

// Null means no file was read or a number is not among those offered. A reading that yields no
// table gives the old table with "error" added.
val PageImport::Reread(int32_t delimiter, int32_t decimal)
{
    if (!text_)
        return val::null();
    labfile::ReadChoices asked;
    if (delimiter >= 0) {
        const auto* told = std::find_if(std::begin(Delimiters), std::end(Delimiters),
                                        [&](Delimiter d) { return int(d) == delimiter; });
        if (told == std::end(Delimiters))
            return val::null();
        asked.delimiter = *told;
    }
    // The number is compared with the known marks before it is cast, so no other value reaches the
    // reader.
    if (decimal != int(DecimalMark::Either) && std::find_if(std::begin(Marks), std::end(Marks), [&](DecimalMark m) {
                                                   return int(m) == decimal;
                                               }) == std::end(Marks))
        return val::null();
    asked.decimal = static_cast<DecimalMark>(decimal);
    std::variant<labfile::Table, labfile::ImportError> read = labfile::ReadTableText(*text_, {}, asked);
    if (const auto* error = std::get_if<labfile::ImportError>(&read)) {
        // The delimiter and decimal in this answer are those of the table that still stands, not
        // the ones just asked for.
        val result = TableValue();
        result.set("error", words::Filled(words_.Translated(NoTableSoRead), {words::ImportErrorText(*error, words_)}));
        return result;
    }
    // Table and choices are replaced together, since TableValue reports the one as read with the
    // other.
    table_ = std::move(std::get<labfile::Table>(read));
    readWith_ = asked;
    return TableValue();
}

// The table shown, its first rows as the reader took them, each field as
// written again; and what the user told of it.
val PageImport::TableValue() const
{
    // Needs a table; its callers make sure of one before they come here.
    const labfile::Table& table = *table_;
    val columns = val::array();
    for (const labfile::TableColumn& column : table.columns) {
        val entry = val::object();
        entry.set("label", column.label);
        entry.set("numeric", column.numeric);
        columns.call<void>("push", entry);
    }
    val rows = val::array();
    const size_t shown = std::min(table.lines.size(), PreviewRows);
    for (size_t r = 0; r < shown; ++r) {
        val row = val::array();
        for (const labfile::TableColumn& column : table.columns) {
            // Texts may be shorter than the table, and a missing one is shown empty. Numbers mark
            // a gap with NaN instead and are indexed without a check, so a numeric column needs a
            // value for each line.
            if (!column.numeric)
                row.call<void>("push", r < column.texts.size() ? column.texts[r] : std::string());
            else if (std::isnan(column.values[r]))
                row.call<void>("push", std::string());
            else
                row.call<void>("push",
                               words::WithDecimalMark(base::ShortestDecimal(column.values[r]), words_.DecimalMark()));
        }
        rows.call<void>("push", row);
    }
    val result = val::object();
    result.set("columns", columns);
    result.set("rows", rows);
    // The count of the whole table, not of the rows shown.
    result.set("lines", double(table.lines.size()));
    result.set("delimiter", readWith_.delimiter ? int(*readWith_.delimiter) : -1);
    result.set("decimal", int(readWith_.decimal));
    return result;
}

// Passes on only the choices that hold and leaves the rest to the guess, so the page can send -1
// for a column or 0 for the factor to have it guessed.
labfile::ColumnChoice PageImport::ChoiceOf(int32_t voltageColumn, int32_t currentColumn, double factor) const
{
    labfile::ColumnOverrides overrides;
    const auto numeric = [this](int32_t column) {
        // The sign is tested before the cast and the range before the access; a text column is no
        // choice either.
        return column >= 0 && size_t(column) < table_->columns.size() && table_->columns[size_t(column)].numeric;
    };
    if (numeric(voltageColumn))
        overrides.voltage = voltageColumn;
    if (numeric(currentColumn))
        overrides.current = currentColumn;
    // NaN fails the comparison, and infinity is caught by isfinite.
    if (factor > 0 && std::isfinite(factor))
        overrides.voltageFactor = factor;
    return labfile::GuessColumns(*table_, overrides);
}

// Each sweep's rows, and its retarding voltage or current column where
// those tell the sweeps apart.
val PageImport::SweepsValue(const labfile::ColumnChoice& choice) const
{
    val sweeps = val::array();
    for (const labfile::TableSweep& sweep : labfile::FindSweeps(*table_, choice)) {
        std::string text =
            words::Filled(words_.Translated(SweepLines), {std::to_string(sweeps["length"].as<int>() + 1),
                                                          std::to_string(table_->lines[sweep.rows.front()]),
                                                          std::to_string(table_->lines[sweep.rows.back()])});
        // A negative parameter means that no column holds a retarding voltage.
        if (choice.parameter >= 0)
            text += words::Filled(words_.Translated(SweepRetarding),
                                  {words::FixedWithMark(sweep.parameter, 1, words_.DecimalMark())});
        // Columns count from 0 in the table and from 1 for the reader.
        if (choice.pairs.size() > 1)
            text += words::Filled(words_.Translated(SweepColumn), {std::to_string(sweep.columns.current + 1)});
        sweeps.call<void>("push", text);
    }
    return sweeps;
}

// As the desktop's dialog: the minima of the sweep with the voltage as
// written, their spacing then read at the factor chosen; below, E_a and λ/L
// at that factor for the gas it fits, or why they do not hold.
std::string PageImport::GasLine(const labfile::ColumnChoice& choice, size_t sweep) const
{
    labfile::ColumnChoice written = choice;
    written.voltageFactor = 1;
    const std::vector<labfile::TableSweep> sweeps = labfile::FindSweeps(*table_, written);
    const std::vector<analysis::MeasuredCurve> curves = labfile::MeasuredCurves(*table_, written, sweeps, sweep);
    std::vector<analysis::Minimum> minima;
    if (!curves.empty())
        minima = analysis::FindMinima(curves.front().volts, curves.front().current);
    // Tested before scaling, and only for whether a spacing can be fitted. An empty list of curves
    // ends here too, as it leaves no minima.
    if (!analysis::FitSpacing(minima))
        return words_.Translated(FewMinima);
    const double factor = choice.voltageFactor;
    // Position and uncertainty scale alike: a minimum written as 0.49 with uncertainty 0.02
    // becomes 4.9 and 0.2 at factor 10.
    for (analysis::Minimum& minimum : minima) {
        minimum.volts *= factor;
        minimum.uncertainty *= factor;
    }
    return ImportGasText(minima, factor, ovenSaid_.has_value(), words_);
}

// Answers null without a table, only "said" where no pair of columns is found, and the full set of
// properties otherwise; "gas" is added only where there is a sweep.
val PageImport::Choice(int32_t voltageColumn, int32_t currentColumn, double factor, int32_t sweep) const
{
    if (!table_)
        return val::null();
    val result = val::object();
    const labfile::ColumnChoice choice = ChoiceOf(voltageColumn, currentColumn, factor);
    if (choice.pairs.empty()) {
        result.set("said", words_.Translated(NoPair));
        return result;
    }
    std::vector<int> voltages;
    std::vector<int> currents;
    for (const labfile::ColumnPair& pair : choice.pairs) {
        voltages.push_back(pair.voltage);
        currents.push_back(pair.current);
    }
    // The first pair stands for the selection, while the two lists name the columns of each pair,
    // with equal places belonging together.
    result.set("voltage", choice.pairs.front().voltage);
    result.set("current", choice.pairs.front().current);
    result.set("voltages", Numbers(voltages));
    result.set("currents", Numbers(currents));
    result.set("factor", choice.voltageFactor);
    // As the factor's box takes it typed: without groups of digits.
    result.set("factorText", words::WithDecimalMark(base::ShortestDecimal(choice.voltageFactor), words_.DecimalMark()));
    // The guessed unit passes through ShownUnit, so a guess of volts is shown as arbitrary units.
    result.set("unit", int(ShownUnit(choice.currentUnit)));
    result.set("flip", choice.flipSign);
    const val sweeps = SweepsValue(choice);
    result.set("sweeps", sweeps);
    const int found = sweeps["length"].as<int>();
    std::string said;
    if (found == 0)
        said = words_.Translated(NoSweep);
    else if (found == 1)
        said = words_.Translated(OneSweep);
    else
        said = words::Filled(words_.Translated(choice.parameter >= 0 ? FamilySweeps : ManySweeps),
                             {std::to_string(found)});
    // Added to the count, not put in its place: 40 sweeps give their number and then the limit of
    // 12.
    if (found > MostOverlaid)
        said += ' ' + words::Filled(words_.Translated(TooManyOverlaid), {std::to_string(MostOverlaid)});
    result.set("said", said);
    // As the desktop's dialog: a few sweeps may be overlaid, the hundreds of
    // a long record would hide each other; a family or a run per column is
    // shown whole, of repeated sweeps the first.
    const bool overlay = found > 1 && found <= MostOverlaid;
    const bool whole = choice.parameter >= 0 || choice.pairs.size() > 1;
    result.set("overlay", overlay);
    // Here -1 means all sweeps together, as Curves takes it. Five sweeps of a family give -1, five
    // repeated ones give 0, and thirteen of either kind give 0 because they are too many to
    // overlay.
    result.set("chosen", overlay && whole ? -1 : 0);
    // A sweep of -1 or beyond the last falls back to the first, so there is a gas line even when
    // all are chosen.
    if (found > 0)
        result.set("gas", GasLine(choice, sweep >= 0 && sweep < found ? size_t(sweep) : 0));
    return result;
}

// Sets exactly one of "value" and "error", so the page can tell the outcome by which is there.
val PageImport::TypedFactor(const std::string& text) const
{
    val result = val::object();
    const std::variant<double, std::string> read = words::ReadTypedFactor(text, words_);
    if (const auto* value = std::get_if<double>(&read))
        result.set("value", *value);
    else
        result.set("error", std::get<std::string>(read));
    return result;
}

std::optional<PageImport::Chosen> PageImport::Curves(int32_t voltageColumn, int32_t currentColumn, double factor,
                                                     int32_t unit, bool flipSign, int32_t sweep) const
{
    const auto currentUnit = static_cast<analysis::CurrentUnit>(unit);
    // The unit is checked before anything uses it, and without a table ChoiceOf could not run.
    if (!table_ || !Offered(currentUnit))
        return std::nullopt;
    labfile::ColumnChoice choice = ChoiceOf(voltageColumn, currentColumn, factor);
    if (choice.pairs.empty())
        return std::nullopt;
    // The user's unit and sign replace the guessed ones before the curves are made from the
    // choice.
    choice.currentUnit = currentUnit;
    choice.flipSign = flipSign;
    const std::vector<labfile::TableSweep> sweeps = labfile::FindSweeps(*table_, choice);
    // A sweep beyond the last is refused here, whereas Choice falls back to the first; a negative
    // one passes and means all.
    if (sweeps.empty() || sweep >= int32_t(sweeps.size()))
        return std::nullopt;
    const std::optional<size_t> chosen = sweep >= 0 ? std::optional<size_t>(size_t(sweep)) : std::nullopt;
    Chosen curves{labfile::MeasuredCurves(*table_, choice, sweeps, chosen), currentUnit, fileName_};
    if (curves.curves.empty())
        return std::nullopt;
    // What the file said of its oven goes with each curve, because View later reads it from the
    // curve and the next file replaces it here.
    for (analysis::MeasuredCurve& curve : curves.curves)
        curve.ovenSaid = ovenSaid_;
    return curves;
}

} // namespace web
