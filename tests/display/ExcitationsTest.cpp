#include "display/ExcitationProfile.h"
#include "display/GlowLayer.h"

#include <gtest/gtest.h>

using display::ExcitationProfile;
using display::GlowLayer;

namespace {

// Excitations spread around each of `centres`, `perZone` of them.
void Excite(ExcitationProfile& profile, std::initializer_list<int32_t> centres, int perZone, int spread)
{
    for (const int32_t centre : centres) {
        for (int k = 0; k < perZone; ++k)
            profile.Add(centre + (k % (2 * spread + 1)) - spread);
    }
}

} // namespace

// Zones are runs above a third of the largest, parted by columns below a
// tenth; a dip between a tenth and a third does not part a zone.
TEST(ExcitationProfile, FindsItsZonesWhereTheyStand)
{
    struct Row {
        const char* name;
        std::initializer_list<int32_t> centres;
        int spread;
        size_t zones;
    };
    const Row rows[] = {
        {"three apart", {200, 400, 600}, 6, 3},
        {"sharp", {150, 300, 450, 600}, 0, 4},
        {"two that touch", {300, 318}, 6, 1},
        {"none", {}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExcitationProfile profile;
        Excite(profile, row.centres, 100, row.spread);
        const auto zones = profile.Zones();
        ASSERT_EQ(zones.size(), row.zones);
        size_t k = 0;
        for (const int32_t centre : row.centres) {
            if (row.zones == row.centres.size()) {
                EXPECT_NEAR(zones[k++].centre, centre, 0.5);
            }
        }
    }
    ExcitationProfile weak;
    Excite(weak, {200, 400}, 100, 6);
    Excite(weak, {600}, 20, 6);
    EXPECT_EQ(weak.Zones().size(), 2u) << "a fifth of the largest is no zone";
}

// What was counted drops out once the window of simulated time has passed
// it, in slices, whatever the frames' length; what is newer stays.
TEST(ExcitationProfile, ForgetsWhatIsOlderThanItsWindow)
{
    for (const double frame : {1e-11, 2.5e-14 * 400, 3e-9, 1e-6}) {
        SCOPED_TRACE(frame);
        ExcitationProfile profile;
        profile.Add(300);
        double passed = 0;
        while (passed < 0.5 * ExcitationProfile::Window) {
            profile.Advance(frame);
            passed += frame;
        }
        if (passed < ExcitationProfile::Window) {
            EXPECT_EQ(profile.Columns()[300], 1);
        }
        profile.Add(500);
        while (passed < 1.1 * ExcitationProfile::Window) {
            profile.Advance(frame);
            passed += frame;
        }
        EXPECT_EQ(profile.Columns()[300], 0);
        if (frame < ExcitationProfile::Window / 2) {
            EXPECT_EQ(profile.Columns()[500], 1);
        }
    }
    ExcitationProfile outside;
    outside.Add(-1);
    outside.Add(display::RasterWidth);
    EXPECT_TRUE(outside.Zones().empty());
}

// The simple picture's zones: every k * level / volts of the gap.
TEST(ExcitationProfile, ZoneMarksFollowTheLevelAndTheField)
{
    EXPECT_EQ(display::ZoneColumns(4.9, 20).size(), 4u);
    EXPECT_EQ(display::ZoneColumns(18.7, 62.5).size(), 3u);
    EXPECT_TRUE(display::ZoneColumns(4.9, 4.0).empty());
    EXPECT_TRUE(display::ZoneColumns(4.9, -2).empty());
    EXPECT_NEAR(display::CentimetresOf(display::ZoneColumns(4.9, 9.8).front()), 0.5 * 4.99, 1e-9);
}

// The glow halves every 0.1 s of wall time, and is dark once faded.
TEST(GlowLayer, HalvesEveryTenthOfASecond)
{
    GlowLayer glow;
    glow.AgeTo(0);
    for (int k = 0; k < 8; ++k)
        glow.Add(100, 100);
    glow.AgeTo(0);
    EXPECT_FLOAT_EQ(glow.Brightest(), 8);
    glow.AgeTo(GlowLayer::HalfLifeNs);
    EXPECT_FLOAT_EQ(glow.Brightest(), 4);
    glow.AgeTo(3 * GlowLayer::HalfLifeNs);
    EXPECT_FLOAT_EQ(glow.Brightest(), 1);
    EXPECT_TRUE(glow.Lit());
    glow.AgeTo(20 * GlowLayer::HalfLifeNs);
    EXPECT_FALSE(glow.Lit());
    glow.Add(-1, 5);
    glow.Add(5, display::RasterHeight);
    EXPECT_FALSE(glow.Lit()) << "off the raster nothing glows";
}
