/*
 * Lists the centres of the excitation zones in one line of text, in the order given, with separate
 * templates for none, one and several.
 */
#include "ZonesText.h"

#include "Filled.h"

namespace words {

namespace {

constexpr Key NoZone = Template("ZonesText", "keine Anregungen");
constexpr Key OneZone = Template("ZonesText", "1 Zone bei %1 cm");
constexpr Key Zones = Template("ZonesText", "%1 Zonen bei %2 cm");

} // namespace

std::string ZonesText(const std::vector<display::ExcitationProfile::Zone>& zones, const Words& words)
{
    if (zones.empty())
        return words.Translated(NoZone);
    const std::string mark = words.DecimalMark();
    std::string places;
    for (const auto& zone : zones) {
        // A semicolon, since the decimal mark may itself be a comma.
        if (!places.empty())
            places += "; ";
        places += FixedWithMark(display::CentimetresOf(zone.centre), 1, mark);
    }
    // In the singular template %1 is the place; in the plural one it is the count.
    if (zones.size() == 1)
        return Filled(words.Translated(OneZone), {places});
    return Filled(words.Translated(Zones), {std::to_string(zones.size()), places});
}

} // namespace words
