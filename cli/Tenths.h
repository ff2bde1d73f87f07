#pragma once

#include "Fault.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// A voltage in tenths as the usage and the messages write it: "4.5", "30".
std::string FormatVolts(int32_t tenths);

// Reads a voltage as a count of tenths of a volt within [lowest, highest].
// Decimal point only, whatever the locale says.
Fault ReadTenths(std::string_view option, std::string_view text, int32_t lowest, int32_t highest, int32_t& tenths);

} // namespace cli
