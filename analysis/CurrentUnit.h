#pragma once

namespace analysis {

// The unit of a measured current; Volt where the current is an amplifier's
// output voltage, Arbitrary where nothing tells.
enum class CurrentUnit { Ampere, Milliampere, Microampere, Nanoampere, Picoampere, Volt, Arbitrary };

// The units of a current proper, largest first.
inline constexpr CurrentUnit AmpereUnits[] = {CurrentUnit::Ampere, CurrentUnit::Milliampere, CurrentUnit::Microampere,
                                              CurrentUnit::Nanoampere, CurrentUnit::Picoampere};

// "A", "mA", "uA", "nA", "pA", "V" or "au": ASCII, for a CSV header.
const char* CurrentUnitName(CurrentUnit unit);

} // namespace analysis
