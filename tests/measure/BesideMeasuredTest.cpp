// The simulation beside a measured curve: which curve and gas it goes
// beside, over which voltages, and the contact potential that lays the
// model's minima onto the measured ones.
#include "measure/BesideMeasured.h"

#include <gtest/gtest.h>

using namespace measure;

namespace {

analysis::MeasuredCurve MeasuredTo(double highestVolts, std::optional<double> retarding = std::nullopt)
{
    analysis::MeasuredCurve curve;
    for (double u = 0; u < highestVolts; u += 0.5) {
        curve.volts.push_back(u);
        curve.current.push_back(u);
    }
    curve.volts.push_back(highestVolts);
    curve.current.push_back(highestVolts);
    curve.retarding = retarding;
    return curve;
}

std::vector<analysis::Minimum> Spaced(double first, double spacing, int count, int firstOrder = 1)
{
    std::vector<analysis::Minimum> minima;
    for (int k = 0; k < count; ++k)
        minima.push_back({first + k * spacing, 0.05, firstOrder + k});
    return minima;
}

} // namespace

TEST(BesideMeasured, GoesBesideTheChosenOrFirstShownCurveWhoseSpacingFitsAGas)
{
    CurveSet set;
    const size_t import =
        set.AddMeasured("zwei.csv", {MeasuredTo(30), MeasuredTo(44.6, 0.9)}, analysis::CurrentUnit::Nanoampere);
    EXPECT_FALSE(BesideMeasuredOf(set, 15)) << "no minima found yet";
    // The first curve's 8 V fit no gas; the second's 18.6 V fit neon.
    set.SetMinima(import, {Spaced(5, 8, 3), Spaced(21.4, 18.6, 2)});
    const auto beside = BesideMeasuredOf(set, 15);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->measured, 1u);
    EXPECT_EQ(beside->tube.model, sim::Model::Realistic);
    EXPECT_EQ(beside->tube.gas, gases::Gas::Neon);
    EXPECT_EQ(beside->retardingTenths, 9) << "the file's own retarding voltage";
    EXPECT_EQ(beside->toPosition, 450) << "over the measured voltages, to the next step";
    EXPECT_FALSE(beside->clipped);
    EXPECT_DOUBLE_EQ(beside->first.volts, 21.4);

    const SweepPlan reference = ReferencePlan(*beside);
    EXPECT_EQ(reference.tube.contactTenths, 0);
    EXPECT_EQ(reference.toPosition, 450);
    EXPECT_EQ(PlanBeside(*beside, 17).tube.contactTenths, 17);

    // The curve chosen in the panel, where one is; hidden, none.
    set.Choose(CurveSet::CurveRef{CurveSet::CurveRef::Kind::Measured, 0});
    EXPECT_FALSE(BesideMeasuredOf(set, 15)) << "the chosen curve fits no gas";
    set.Choose(std::nullopt);
    set.SetMeasuredHidden(1, true);
    EXPECT_FALSE(BesideMeasuredOf(set, 15)) << "the neon curve is hidden";

    // Mercury at the present oven where the realistic mercury tube is in force.
    set.Clear();
    set.SetMinima(set.AddMeasured("hg.csv", {MeasuredTo(30)}, analysis::CurrentUnit::Nanoampere),
                  {Spaced(7.1, 4.9, 4)});
    set.SetPresentTube({sim::Model::Realistic, gases::Gas::Mercury, 150, 20});
    const auto mercury = BesideMeasuredOf(set, 20);
    ASSERT_TRUE(mercury);
    EXPECT_EQ(mercury->tube.gas, gases::Gas::Mercury);
    EXPECT_EQ(mercury->tube.temperatureC, 150);
    EXPECT_EQ(mercury->retardingTenths, 20) << "the present retarding voltage where the file has none";
}

// The oven a file says goes before the present one; a spacing neon's would
// be at another factor is no curve of a heated tube to go beside.
TEST(BesideMeasured, TheOvenAFileSaysIsTheSimulationsOven)
{
    CurveSet set;
    set.SetPresentTube({sim::Model::Realistic, gases::Gas::Mercury, 150, 20});
    analysis::MeasuredCurve said = MeasuredTo(30);
    said.ovenSaid = 185;
    set.SetMinima(set.AddMeasured("f.csv", {said}, analysis::CurrentUnit::Nanoampere), {Spaced(7.1, 4.9, 4)});
    const auto beside = BesideMeasuredOf(set, 20);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->tube.temperatureC, 185);

    analysis::MeasuredCurve heatedNeon = MeasuredTo(80);
    heatedNeon.ovenSaid = 185;
    CurveSet neon;
    neon.SetMinima(neon.AddMeasured("f.csv", {heatedNeon}, analysis::CurrentUnit::Nanoampere), {Spaced(21.4, 18.6, 3)});
    EXPECT_FALSE(BesideMeasuredOf(neon, 20));
}

// Data beyond the model's range: the simulation ends where the model does,
// and says it was cut there.
TEST(BesideMeasured, ASimulationCutAtTheModelsEndSaysSo)
{
    CurveSet set;
    set.SetMinima(set.AddMeasured("f.csv", {MeasuredTo(89)}, analysis::CurrentUnit::Nanoampere),
                  {Spaced(21.4, 18.6, 4)});
    const auto beside = BesideMeasuredOf(set, 20);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->toPosition, sim::HighestRealisticVoltagePosition);
    EXPECT_TRUE(beside->clipped);
    EXPECT_DOUBLE_EQ(beside->highestVolts, 89);
}

TEST(BesideMeasured, TheContactPotentialLaysTheModelsMinimumOfTheSameNumberOnTheMeasuredOne)
{
    BesideMeasured beside;
    const struct {
        const char* name;
        analysis::Minimum measured;
        std::vector<analysis::Minimum> model;
        std::optional<int32_t> contact;
    } rows[] = {
        {"first on first", {21.4, 0.1, 1}, Spaced(19.6, 18.7, 3), 18},
        {"the measured first is the second", {40.0, 0.1, 2}, Spaced(19.6, 18.7, 3), 17},
        {"the model has none of that number: the nearest", {44.0, 0.1, 3}, Spaced(19.6, 18.7, 2), 50},
        {"below the model's: no negative contact", {19.0, 0.1, 1}, Spaced(19.6, 18.7, 3), 0},
        {"far above: at most 5 V", {27.0, 0.1, 1}, Spaced(19.6, 18.7, 3), 50},
        {"no minimum in the model", {21.4, 0.1, 1}, {}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        beside.first = row.measured;
        EXPECT_EQ(ContactTenthsBeside(beside, row.model), row.contact);
    }
}
