/*
 * Gives a current unit's symbol for display, or an empty text for units outside
 * analysis::AmpereUnits.
 */
#include "UnitSymbol.h"

#include <algorithm>

namespace words {

std::string UnitSymbol(analysis::CurrentUnit unit)
{
    if (std::find(std::begin(analysis::AmpereUnits), std::end(analysis::AmpereUnits), unit) ==
        std::end(analysis::AmpereUnits))
        return {};
    std::string name = analysis::CurrentUnitName(unit);
    // Only a leading u is replaced: "uA" becomes "µA".
    if (name.front() == 'u')
        name.replace(0, 1, "\u00B5");
    return name;
}

} // namespace words
