// Curves of the realistic model, refined: the gases' spacings, the oven's
// temperature, and the same curve on any number of threads.
#include "analysis/Minima.h"
#include "measure/SimulatedMinima.h"
#include "measure/Sweep.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace measure;

namespace {

SweepPlan RealisticPlan(gases::Gas gas, int32_t stepPositions, int32_t celsius = sim::StandardOvenC)
{
    SweepPlan plan;
    plan.tube = {sim::Model::Realistic, gas, celsius, sim::StandardContactTenths(gas)};
    plan.toPosition = sim::SweepEndPosition(plan.tube);
    plan.stepPositions = stepPositions;
    plan.seed = 2;
    return plan;
}

Curve Refined(const SweepPlan& plan, int32_t threads = WorkersPerMachine())
{
    Sweep sweep(plan);
    sweep.Run(Pass::Coarse, threads);
    return sweep.Run(Pass::Refined, threads).points;
}

double MostCurrent(const Curve& curve, double from, double to)
{
    double most = 0;
    for (const CurvePoint& point : curve) {
        if (point.voltage >= from && point.voltage <= to)
            most = std::max(most, point.current);
    }
    return most;
}

double MeanCurrent(const Curve& curve, double from, double to)
{
    double sum = 0;
    int n = 0;
    for (const CurvePoint& point : curve) {
        if (point.voltage >= from && point.voltage <= to) {
            sum += point.current;
            ++n;
        }
    }
    return sum / n;
}

} // namespace

TEST(RealisticSweep, EachGasShowsItsOwnSpacing)
{
    const struct {
        const char* name;
        gases::Gas gas;
        int32_t step; // tenths
        double lowest;
        double highest;
    } rows[] = {
        {"mercury", gases::Gas::Mercury, 5, 4.7, 5.1},
        {"neon", gases::Gas::Neon, 5, 18, 20},
        {"argon", gases::Gas::Argon, 5, 11, 11.7}, // its metastable level just past 11.55 eV sets it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Curve curve = Refined(RealisticPlan(row.gas, row.step));
        const std::vector<analysis::Minimum> minima = SimulatedMinima(curve);
        EXPECT_GE(minima.size(), 3u);
        const auto spacing = analysis::FitSpacing(minima);
        ASSERT_TRUE(spacing);
        EXPECT_GE(spacing->volts, row.lowest);
        EXPECT_LE(spacing->volts, row.highest);
        for (const CurvePoint& point : curve)
            EXPECT_EQ(point.tube, RealisticPlan(row.gas, row.step).tube) << "every point carries the tube's settings";
    }
}

// The cathode's emission grows with the voltage as its space charge allows,
// and the cap on live electrons does not flatten it: the peaks climb from
// order to order, the first a fraction of the second.
TEST(RealisticSweep, ThePeaksClimbWithTheCathodesEmission)
{
    const Curve curve = Refined(RealisticPlan(gases::Gas::Mercury, 5));
    const double first = MostCurrent(curve, 5, 7.5);
    const double second = MostCurrent(curve, 10, 12.5);
    const double fifth = MostCurrent(curve, 24, 27);
    EXPECT_LE(first, 0.5 * second);
    EXPECT_GE(fifth, 2.5 * second);
}

// Neon's first dip lies where the cathode's emission is still low: a coarse
// curve at contact 0, as "Simulation dazu" first sweeps it, shows it among
// the noise of the much higher currents above it.
TEST(RealisticSweep, ACoarseCurveShowsTheDipsAtLowCurrent)
{
    SweepPlan plan = RealisticPlan(gases::Gas::Neon, 5);
    plan.tube.contactTenths = 0;
    plan.toPosition = 750;
    plan.seed = 0;
    Sweep sweep(plan);
    const std::vector<analysis::Minimum> minima = SimulatedMinima(sweep.Run(Pass::Coarse, WorkersPerMachine()).points);
    ASSERT_EQ(minima.size(), 3u);
    EXPECT_NEAR(minima[0].volts, 19.5, 1);
}

// The oven acts through the density alone: a hotter one scatters more
// electrons back, into the cathode and in the gap, and fewer reach the
// collector (150 to 200 °C is 5.6 times the density).
TEST(RealisticSweep, AHotterOvenGivesLessCurrent)
{
    const Curve cool = Refined(RealisticPlan(gases::Gas::Mercury, 5, 150));
    const Curve hot = Refined(RealisticPlan(gases::Gas::Mercury, 5, 200));
    const double ratio = MeanCurrent(cool, 20, 30) / MeanCurrent(hot, 20, 30);
    EXPECT_GE(ratio, 3);
    EXPECT_LE(ratio, 15);
    EXPECT_GE(SimulatedMinima(cool).size(), 3u);
    EXPECT_GE(SimulatedMinima(hot).size(), 3u);
}

TEST(RealisticSweep, ASeedGivesTheSameCurveOnAnyNumberOfThreads)
{
    SweepPlan plan = RealisticPlan(gases::Gas::Argon, 50);
    plan.toPosition = 300;
    const Curve one = Refined(plan, 1);
    const Curve three = Refined(plan, 3);
    ASSERT_EQ(one.size(), three.size());
    for (size_t k = 0; k < one.size(); ++k) {
        EXPECT_EQ(one[k].collector, three[k].collector) << one[k].voltage << " V";
        EXPECT_EQ(one[k].seconds, three[k].seconds);
    }
    plan.tube.contactTenths += 1;
    EXPECT_NE(Refined(plan, 1)[3].collector, one[3].collector) << "the contact potential changes the seed and the run";
}
