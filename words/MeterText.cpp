/*
 * Words the meter's state, with a reading taking precedence over a run in progress, so the
 * counting note appears only while there is no value yet.
 */
#include "MeterText.h"

#include "Filled.h"
#include "measure/SignificantDigits.h"

namespace words {

namespace {

constexpr Key Reading = Template("MeterText", "%1 pA \u00B1 %2 pA");
constexpr Key Counting = Template("MeterText", "misst \u2026");

} // namespace

std::string MeterText(const std::optional<measure::Current>& current, bool running, const Words& words)
{
    if (current) {
        // A small current keeps a non-zero uncertainty, so the digits never
        // round to "± 0,0".
        const measure::Rounded rounded = measure::RoundToUncertainty(current->picoamperes, current->uncertainty);
        // The rounded numbers are texts already; only their point is exchanged, and the digits
        // stay as rounded.
        const std::string mark = words.DecimalMark();
        return Filled(words.Translated(Reading),
                      {WithDecimalMark(rounded.value, mark), WithDecimalMark(rounded.uncertainty, mark)});
    }
    if (running)
        return words.Translated(Counting);
    // The same in every language, so it has no template.
    return "\u2013";
}

} // namespace words
