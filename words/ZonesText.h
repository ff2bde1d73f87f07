#pragma once

#include "Words.h"
#include "display/ExcitationProfile.h"

#include <string>
#include <vector>

namespace words {

// The excitation profile's zones in words, for screen readers: how many,
// and where each lies from the cathode in centimetres, e.g. "3 Zonen bei
// 1,2; 2,5; 3,7 cm".
std::string ZonesText(const std::vector<display::ExcitationProfile::Zone>& zones, const Words& words);

} // namespace words
