#include "UnitSymbol.h"

#include <algorithm>

QString UnitSymbol(analysis::CurrentUnit unit)
{
    if (std::ranges::find(analysis::AmpereUnits, unit) == std::end(analysis::AmpereUnits))
        return {};
    return QString::fromLatin1(analysis::CurrentUnitName(unit)).replace(QLatin1Char('u'), QStringLiteral("µ"));
}
