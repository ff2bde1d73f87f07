// libFuzzer entry for measured lab files, as kolvane --analyze reads them:
// any input comes back as an error with a line in the file, or as a table
// whose columns all have a value for each row; the guess, the sweeps and the
// minima then stay within the table and give finite numbers. Each input is
// read again with a delimiter and decimal mark told, as the import dialog may,
// and the oven it says is a heated tube's or none.
#include "analysis/Minima.h"
#include "analysis/OrderFit.h"
#include "analysis/Plausibility.h"
#include "labfile/ColumnGuess.h"
#include "labfile/OvenText.h"
#include "labfile/TableReader.h"
#include "labfile/TableSweeps.h"
#include "labfile/TextDecoding.h"
#include "measure/SignificantDigits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckTable(const labfile::Table& table)
{
    const size_t rows = table.lines.size();
    Check(rows > 0 && std::ssize(table.lines) <= labfile::MaxTableRows);
    Check(std::ranges::is_sorted(table.lines));
    for (const labfile::TableColumn& column : table.columns)
        Check(column.numeric ? column.values.size() == rows : column.texts.size() == rows);

    const labfile::ColumnChoice choice = labfile::GuessColumns(table);
    const auto numericColumn = [&](int c) {
        return c >= 0 && c < std::ssize(table.columns) && table.columns[c].numeric;
    };
    for (const labfile::ColumnPair& pair : choice.pairs)
        Check(numericColumn(pair.voltage) && numericColumn(pair.current) && pair.voltage != pair.current);
    Check(std::isfinite(choice.voltageFactor) && choice.voltageFactor > 0);

    for (const labfile::TableSweep& sweep : labfile::FindSweeps(table, choice)) {
        Check(sweep.pair < choice.pairs.size() && !sweep.rows.empty());
        Check(std::ranges::all_of(sweep.rows, [&](size_t row) { return row < rows; }));
        const labfile::SweepCurve curve = labfile::CurveOf(table, choice, sweep);
        const auto minima = analysis::FindMinima(curve.volts, curve.current);
        for (const analysis::Minimum& m : minima)
            Check(std::isfinite(m.volts) && m.order >= 1 && m.uncertainty >= 0);
        if (const auto spacing = analysis::FitSpacing(minima))
            measure::RoundToUncertainty(spacing->volts, spacing->uncertainty);
        for (const analysis::OrderSpacing& s : analysis::SpacingsByOrder(minima))
            measure::RoundToUncertainty(s.volts, s.uncertainty);
        if (const auto fit = analysis::FitExcitation(minima)) {
            Check(fit->electronVolts > 0 && std::isfinite(fit->pathShare));
            measure::RoundToUncertainty(fit->electronVolts, fit->electronVoltsUncertainty);
            measure::RoundToUncertainty(fit->pathShare, fit->pathShareUncertainty);
            for (const gases::GasRow& row : gases::Table)
                Check(analysis::JudgeExcitation(minima, row.gas).has_value());
        }
    }
}

void CheckRead(const std::variant<labfile::Table, labfile::ImportError>& result, const std::string& text)
{
    if (const auto* error = std::get_if<labfile::ImportError>(&result)) {
        // UTF-16 has a line for every two bytes at most.
        Check(error->line >= 0 && error->line <= std::ssize(text) + 1);
        Check(!labfile::ImportErrorMessage(*error).empty());
    } else {
        CheckTable(std::get<labfile::Table>(result));
    }
}

// The import dialog's delimiter and decimal mark, as the user may tell them.
labfile::ReadChoices ChoicesOf(uint8_t byte)
{
    using labfile::Delimiter;
    constexpr std::optional<Delimiter> delimiters[] = {std::nullopt, Delimiter::Tab, Delimiter::Semicolon,
                                                       Delimiter::Comma, Delimiter::Spaces};
    constexpr labfile::DecimalMark marks[] = {labfile::DecimalMark::Either, labfile::DecimalMark::Point,
                                              labfile::DecimalMark::Comma};
    return {delimiters[byte % 5], marks[(byte / 5) % 3]};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    CheckRead(labfile::ReadTable(in), text);
    // Told a layout, the same text read again: the choice comes from the last byte.
    if (size > 0) {
        labfile::TextDecoder decoder;
        if (!decoder.Feed(text.substr(0, size - 1))) {
            if (auto decoded = decoder.Finish(); auto* ok = std::get_if<labfile::DecodedText>(&decoded)) {
                CheckRead(labfile::ReadTableText(*ok, {}, ChoicesOf(data[size - 1])), text);
                // The oven the text says, its last line taken for the file's name.
                const std::string_view said = ok->text;
                const size_t last = said.find_last_of('\n');
                const std::optional<double> oven =
                    labfile::OvenSaid(said, last == said.npos ? said : said.substr(last + 1));
                Check(!oven || (*oven >= labfile::LowestOvenSaid && *oven <= labfile::HighestOvenSaid));
            }
        }
    }
    return 0;
}
