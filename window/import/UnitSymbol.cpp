#include "UnitSymbol.h"

#include <algorithm>

QString UnitSymbol(labfile::CurrentUnit unit)
{
    if (std::ranges::find(labfile::AmpereUnits, unit) == std::end(labfile::AmpereUnits))
        return {};
    return QString::fromLatin1(labfile::CurrentUnitName(unit)).replace(QLatin1Char('u'), QStringLiteral("µ"));
}
