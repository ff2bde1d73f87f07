/*
 * Turns a typed factor into a double or a refusal text. The input is trimmed, rewritten with a
 * point, read as a number and checked against the range; failing at any stage leads to the same
 * message, which states the limits.
 */
#include "FactorText.h"

#include "Filled.h"
#include "analysis/GasMatch.h"
#include "base/DecimalText.h"

#include <optional>
#include <string>
#include <system_error>

namespace words {

namespace {

constexpr Key NoFactor =
    Template("ImportDialog", "„%1“ ist kein Faktor: erlaubt sind %2 bis %3 mit höchstens %4 Nachkommastellen.");

bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with at most one decimal mark between or after them, as a text
// base::ReadDecimal reads; none for anything else.
std::optional<std::string> PlainDecimal(std::string_view text, std::string_view mark, int& decimals)
{
    std::string plain;
    bool marked = false;
    decimals = 0;
    // The branches advance k themselves, because a decimal mark may be several bytes long.
    for (size_t k = 0; k < text.size();) {
        if (Digit(text[k])) {
            plain += text[k++];
            // Adds 1 only once the mark has been seen: "1,25" gives "1.25" and two decimals.
            decimals += marked;
        } else if (!marked && !mark.empty() && text.substr(k).starts_with(mark) && !plain.empty()) {
            // Reached once at most and only after a digit, so ",5" and "1,2,3" are refused, as are
            // signs and exponents.
            plain += '.';
            marked = true;
            k += mark.size();
        } else {
            return std::nullopt;
        }
    }
    // A mark needs a digit after it: "1," is refused here.
    if (plain.empty() || plain.back() == '.')
        return std::nullopt;
    return plain;
}

} // namespace

std::variant<double, std::string> ReadTypedFactor(std::string_view text, const Words& words)
{
    const std::string mark = words.DecimalMark();
    std::string_view typed = text;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!typed.empty() && blank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back()))
        typed.remove_suffix(1);
    int decimals = 0;
    // Decimals are counted as typed, so trailing zeros use up the limit too.
    if (const std::optional<std::string> plain = PlainDecimal(typed, mark, decimals);
        plain && decimals <= analysis::OtherFactorDecimals) {
        double value = 0;
        const base::DecimalRead read = base::ReadDecimal(plain->data(), plain->data() + plain->size(), value);
        if (read.error == std::errc() && read.end == plain->data() + plain->size() &&
            value >= analysis::LowestOtherFactor && value <= analysis::HighestOtherFactor)
            return value;
    }
    // Quotes the text as typed, with the blanks that were trimmed for reading.
    return Filled(words.Translated(NoFactor),
                  {text, FixedWithMark(analysis::LowestOtherFactor, analysis::OtherFactorDecimals, mark),
                   base::ShortestDecimal(analysis::HighestOtherFactor), std::to_string(analysis::OtherFactorDecimals)});
}

} // namespace words
