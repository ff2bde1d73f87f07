#pragma once

#include <optional>
#include <string_view>

namespace labfile {

// The oven temperature a lab file says it was measured at, in °C, where it
// says so: the first row of our export's temperature_C column, a header or
// comment line that gives a temperature in °C ("# Ofen: 170 °C",
// "Temperatur;185;°C", "T = 150 °C"), or else the file's name ("hg_170C.csv",
// "Messung 185 °C.txt"). Only the lines above the data are looked at, and only
// a heated tube's temperatures count, LowestOvenSaid to HighestOvenSaid: a
// room temperature on a noble gas's sheet is no oven.
inline constexpr double LowestOvenSaid = 100;
inline constexpr double HighestOvenSaid = 300;
std::optional<double> OvenSaid(std::string_view text, std::string_view fileName);

} // namespace labfile
