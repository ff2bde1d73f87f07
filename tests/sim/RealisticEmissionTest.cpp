// The realistic cathode's emission: limited by its space charge in the
// window's run, steady in a measuring run.
#include "sim/Apparatus.h"
#include "sim/realistic/CollisionTable.h"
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

// Back-diffusion into the cathode: the escaping share grows with the field
// and falls with the density, as the drift speed does; a gas without it
// lets every electron go.
TEST(RealisticEmission, TheShareEscapingTheCathodeGrowsWithTheFieldOverTheDensity)
{
    auto mercuryAt = [](int32_t celsius) {
        TubeSettings tube = Mercury;
        tube.temperatureC = celsius;
        return tube;
    };
    const double volts = gases::RowOf(gases::Gas::Mercury).backDiffusionVolts;
    ASSERT_GT(volts, 28) << "mercury's drift is slow against the emission's speed over the whole sweep";
    EXPECT_EQ(EscapingShare(Mercury, 0), 0);
    EXPECT_EQ(EscapingShare(Mercury, -1), 0);
    EXPECT_DOUBLE_EQ(EscapingShare(Mercury, volts), 0.5) << "at 180 °C, the tuned density";
    EXPECT_DOUBLE_EQ(EscapingShare(Mercury, 12) / EscapingShare(Mercury, 6), 2 * (6 + volts) / (12 + volts));
    const double density = MercuryDensity(165) / MercuryDensity(180);
    EXPECT_DOUBLE_EQ(EscapingShare(mercuryAt(165), 10), 1 / (1 + volts * density / 10));
    EXPECT_GT(EscapingShare(mercuryAt(150), 20), 2 * EscapingShare(mercuryAt(200), 20));
    const TubeSettings neon{.model = Model::Realistic, .gas = gases::Gas::Neon, .contactTenths = 25};
    EXPECT_EQ(EscapingShare(neon, 5), 1);

    EXPECT_DOUBLE_EQ(CathodeEmissionPerSecond(Mercury, 28), SteadyEmissionPerSecond);
    EXPECT_EQ(CathodeEmissionPerSecond(Mercury, 0), 0);
    for (const double v : {3.0, 14.0, 27.0}) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(CathodeEmissionPerSecond(mercuryAt(165), v) / CathodeEmissionPerSecond(Mercury, v),
                         EscapingShare(mercuryAt(165), v) / EscapingShare(Mercury, v));
        EXPECT_DOUBLE_EQ(CathodeEmissionPerSecond(neon, v), SpaceChargeEmissionPerSecond(v));
    }
}

// The window's run: fewer electrons leave the cathode at a low voltage, as
// many as the space charge and the back-diffusion let go (over 2e-8 s,
// before the cap on live electrons binds), and none at the contact potential.
TEST(RealisticEmission, TheWindowsCathodeEmitsWhatItsSpaceChargeAllows)
{
    constexpr int Frames = 2000;
    const struct {
        int32_t position;
        double aboveContact;
    } rows[] = {{20, 0}, {90, 7}, {160, 14}, {300, 28}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.position);
        const double expected = CathodeEmissionPerSecond(Mercury, r.aboveContact) * Frames * TimeStep;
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
