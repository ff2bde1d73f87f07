#pragma once

#include "analysis/MeasuredCurve.h"
#include "labfile/ColumnGuess.h"
#include "labfile/Table.h"
#include "labfile/TextDecoding.h"
#include "words/Words.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

namespace web {

// The page's import dialog as the desktop's: a lab file's text read as a
// table, read again with the delimiter and decimal mark the user tells (a
// reading that gives no table keeps the one shown), the columns guessed or
// chosen, a voltage factor offered or typed, the current's unit and sign,
// the sweep; and the curves the choice loads. In the page's words.
class PageImport {
public:
    explicit PageImport(const words::Words& words) : words_(words) {}

    // The file's bytes read as a table: what the dialog shows and offers, or
    // the reader's refusal in words, and the table read before stays.
    emscripten::val ReadFile(const std::string& bytes, const std::string& fileName);
    // The text read last, read again with a delimiter (its character; -1 for
    // the one found) and a decimal mark (its character; 0 for either): the
    // table as ReadFile gives it, or the refusal in the desktop's words with
    // the table as it was. Null with nothing read, or for a delimiter or
    // mark the reader has not.
    emscripten::val Reread(int32_t delimiter, int32_t decimal);
    // What the choice gives before it is loaded: the columns (a negative or
    // not numeric column: the guess's), the factor (0: the guess's), the
    // guessed columns to mark, the current's unit and sign as guessed for
    // them, the sweeps, the sweep shown unless another is chosen, and the gas
    // line of sweep `sweep` (of the first where it is -1, all). Null before
    // a table is read.
    emscripten::val Choice(int32_t voltageColumn, int32_t currentColumn, double factor, int32_t sweep) const;
    // A factor typed in place of those offered: { value } or { error }.
    emscripten::val TypedFactor(const std::string& text) const;

    // The measured curves the choice loads, with the file's name and oven,
    // and the unit of their current (one of the units offered); none where
    // it gives none or the unit is none of those.
    struct Chosen {
        std::vector<analysis::MeasuredCurve> curves;
        analysis::CurrentUnit unit = analysis::CurrentUnit::Arbitrary;
        std::string file;
    };
    std::optional<Chosen> Curves(int32_t voltageColumn, int32_t currentColumn, double factor, int32_t unit,
                                 bool flipSign, int32_t sweep) const;

private:
    emscripten::val TableValue() const;
    labfile::ColumnChoice ChoiceOf(int32_t voltageColumn, int32_t currentColumn, double factor) const;
    emscripten::val SweepsValue(const labfile::ColumnChoice& choice) const;
    std::string GasLine(const labfile::ColumnChoice& choice, size_t sweep) const;

    const words::Words& words_;
    std::optional<labfile::DecodedText> text_; // the file read last, to read again
    std::optional<labfile::Table> table_;      // as it is shown
    labfile::ReadChoices readWith_;            // what the user told of it
    std::string fileName_;
    std::optional<double> ovenSaid_; // °C, where the file says its oven
};

} // namespace web
