#include "words/ZonesText.h"
#include "TsCatalogue.h"

#include <gtest/gtest.h>

namespace {

// A zone around a column; the cathode stands at column 38, and a
// centimetre is 131.6 columns.
display::ExcitationProfile::Zone ZoneAt(double column)
{
    return {int32_t(column) - 5, int32_t(column) + 5, column};
}

} // namespace

// As the catalogue has them: none, one zone, several zones, each place with
// one decimal in the locale's mark.
TEST(ZonesText, NoneOneOrSeveralInEitherLanguage)
{
    using Zones = std::vector<display::ExcitationProfile::Zone>;
    const Zones one{ZoneAt(38 + 131.6)};
    const Zones three{ZoneAt(38 + 131.6), ZoneAt(38 + 329), ZoneAt(38 + 486.92)};
    const struct {
        const char* what;
        Zones zones;
        const char* german;
        const char* english;
    } rows[] = {
        {"none", {}, "keine Anregungen", "no excitations"},
        {"one", one, "1 Zone bei 1,0 cm", "1 zone at 1.0 cm"},
        {"two", {ZoneAt(38 + 131.6), ZoneAt(38 + 329)}, "2 Zonen bei 1,0; 2,5 cm", "2 zones at 1.0; 2.5 cm"},
        {"three", three, "3 Zonen bei 1,0; 2,5; 3,7 cm", "3 zones at 1.0; 2.5; 3.7 cm"},
        {"at the cathode", {ZoneAt(38)}, "1 Zone bei 0,0 cm", "1 zone at 0.0 cm"},
    };
    const words::CatalogueWords german = GermanWords();
    const words::CatalogueWords english = EnglishWords();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(words::ZonesText(row.zones, german), row.german);
        EXPECT_EQ(words::ZonesText(row.zones, english), row.english);
    }
}
