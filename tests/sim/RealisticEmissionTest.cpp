// The realistic cathode's emission: limited by its space charge in the
// window's run, steady in a measuring run.
#include "sim/Apparatus.h"
#include "sim/realistic/Emission.h"
#include "sim/realistic/RealisticRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace sim;

namespace {

class NoMarks final : public TubeMarks {
public:
    void SelectNotXor() override {}
    void ToggleMark(int32_t, int32_t) override {}
    void ToggleFlash(int32_t, int32_t, int32_t, int32_t) override {}
};

constexpr TubeSettings Mercury{.model = Model::Realistic, .gas = gases::Gas::Mercury, .contactTenths = 20};
constexpr double TimeStep = 1e-11;

// Electrons a fresh run emits in `frames` frames at a voltage, the 50 of the
// start left out: as the window runs it, or in the mode given.
int64_t EmittedIn(int frames, int32_t voltagePosition, std::optional<EmissionMode> mode = std::nullopt)
{
    RealisticRun run(Mercury, 5);
    if (mode)
        run.SetEmission(*mode);
    NoMarks marks;
    for (int f = 0; f < frames; ++f)
        run.Frame(voltagePosition, StandardRetardingPosition, TimeStep, marks);
    return run.Emitted() - 50;
}

} // namespace

TEST(RealisticEmission, GrowsAsTheVoltageAboveTheContactPotentialToThePowerThreeHalves)
{
    EXPECT_EQ(SpaceChargeEmissionPerSecond(0), 0);
    EXPECT_EQ(SpaceChargeEmissionPerSecond(-2), 0) << "below the contact potential the field turns electrons back";
    EXPECT_DOUBLE_EQ(SpaceChargeEmissionPerSecond(28), SteadyEmissionPerSecond);
    for (const double volts : {0.5, 3.0, 7.0, 26.0, 60.0}) {
        SCOPED_TRACE(volts);
        EXPECT_NEAR(SpaceChargeEmissionPerSecond(2 * volts) / SpaceChargeEmissionPerSecond(volts), std::pow(2, 1.5),
                    1e-12);
    }
}

// The window's run: fewer electrons leave the cathode at a low voltage, as
// many as the space charge allows (over 2e-8 s, before the cap on live
// electrons binds), and none at the contact potential.
TEST(RealisticEmission, TheWindowsCathodeEmitsWhatItsSpaceChargeAllows)
{
    constexpr int Frames = 2000;
    const struct {
        int32_t position;
        double aboveContact;
    } rows[] = {{20, 0}, {90, 7}, {160, 14}, {300, 28}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.position);
        const double expected = SpaceChargeEmissionPerSecond(r.aboveContact) * Frames * TimeStep;
        EXPECT_NEAR(static_cast<double>(EmittedIn(Frames, r.position)), expected, 1.0);
    }
}

TEST(RealisticEmission, AMeasuringRunEmitsSteadilyAtAnyVoltage)
{
    constexpr int Frames = 2000;
    const double steady = SteadyEmissionPerSecond * Frames * TimeStep;
    for (const int32_t position : {20, 90, 300}) {
        SCOPED_TRACE(position);
        EXPECT_NEAR(static_cast<double>(EmittedIn(Frames, position, EmissionMode::Steady)), steady, 1.0);
    }
}
