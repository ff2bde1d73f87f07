/*
 * Maps each current unit to a fixed text label.
 */
#include "CurrentUnit.h"

namespace analysis {

const char* CurrentUnitName(CurrentUnit unit)
{
    switch (unit) {
    case CurrentUnit::Ampere: return "A";
    case CurrentUnit::Milliampere: return "mA";
    case CurrentUnit::Microampere: return "uA";
    case CurrentUnit::Nanoampere: return "nA";
    case CurrentUnit::Picoampere: return "pA";
    case CurrentUnit::Volt: return "V";
    case CurrentUnit::Arbitrary: break;
    }
    // Reached for Arbitrary and for a value outside the enumeration, so the result is never null.
    return "au";
}

} // namespace analysis
