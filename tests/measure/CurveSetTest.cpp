/*
 * Checks the set of curves behind the plot: points gathered by runs, swept curves and curves
 * imported from files. Swept curves are reached by the index SweptAt gives for a retarding voltage
 * in tenths of a volt and a tube, measured ones by their place in the list, which shifts when one
 * is removed. Minima are delivered later, per import, through ImportToSearch and SetMinima. Names,
 * falls, the title's spacing and the choice all depend on which curves have points and show, so
 * the tests change the set step by step and ask again.
 */
#include "measure/CurveSet.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace measure;

namespace {

// A curve of sharp falls `period` apart, the first at period - 1.25 V, at one retarding voltage.
Curve Falling(double retarding, double period = 5)
{
    // With a period of 5 the current climbs up to 3.5 V and is 0 at 4 and 4.5 V, so the fall lies
    // midway between 3.5 and 4 V, at 3.75 V. Up to 20 V that makes four falls: 3.75, 8.75, 13.75
    // and 18.75 V.
    Curve curve;
    for (int k = 0; k <= 40; ++k) {
        const double volts = k * 0.5;
        const double current = std::fmod(volts, period) < period - 1 ? 1000 * (1 + volts) : 0;
        // A count of -1 and a time of 0 stand for unknown. The 1 under the root keeps the
        // uncertainty above zero where no current flows.
        curve.push_back({volts, current, std::sqrt(current + 1), -1, 0, retarding});
    }
    return curve;
}

} // namespace

TEST(CurveSet, TheRunsShowAtThePresentRetardingVoltageWithTheLivePoint)
{
    CurveSet set;
    // Two points share 5 V and two share 1.5 V, so neither voltage alone picks out a point.
    set.SetRuns({{5.0, 10, 1, 10, 1e-8, 1.5}, {5.0, 20, 1, 20, 1e-8, 0.5}, {6.0, 30, 1, 30, 1e-8, 1.5}});
    set.SetPresentVoltage(5.0);
    // Tenths of a volt: 5 is the 0.5 V of the second point.
    set.SetPresentRetarding(5);
    ASSERT_EQ(set.RunsAtPresent().size(), 1u);
    EXPECT_EQ(set.RunsAtPresent()[0].current, 20);
    ASSERT_TRUE(set.LivePoint());
    EXPECT_EQ(set.LivePoint()->current, 20) << "the point of the present pair of voltages";
    set.SetPresentVoltage(6.0);
    EXPECT_FALSE(set.LivePoint()) << "no run gathered a point at 6 V and 0.5 V";
    set.SetPresentRetarding(15);
    EXPECT_EQ(set.RunsAtPresent().size(), 2u);
    EXPECT_EQ(set.LivePoint()->current, 30);
}

TEST(CurveSet, ASweepGrowsByVoltageAndEachRetardingVoltageIsACurveOfItsOwn)
{
    CurveSet set;
    // The points arrive out of order, and 1 V arrives twice, to show that the curve sorts by
    // voltage and holds one point per voltage.
    const size_t at15 = set.SweptAt(15);
    for (const double volts : {2.0, 0.0, 1.0})
        set.AddSweptPoint(at15, {volts, volts * 10, 1, -1, 0, 1.5});
    set.AddSweptPoint(at15, {1.0, 99, 1, -1, 0, 1.5});
    const size_t at5 = set.SweptAt(5);
    EXPECT_NE(at5, at15);
    EXPECT_EQ(set.SweptAt(15), at15) << "asked again, the same curve";
    const Curve& swept = set.SweptCurves()[at15].points;
    ASSERT_EQ(swept.size(), 3u);
    EXPECT_EQ(swept[0].voltage, 0.0);
    EXPECT_EQ(swept[1].current, 99) << "a refined point takes the place of the coarse one";
    EXPECT_EQ(swept[2].voltage, 2.0);
    EXPECT_EQ(set.SweptName(at5), (CurveName{CurveName::Kind::Retarding, 0.5, 0}));

    // The 0.5 V curve was made second but is exported first: its one point and the three at 1.5 V
    // make four.
    set.SetSweptPoints(at5, {{0.0, 1, 1, -1, 0, 0.5}});
    const Curve simulated = set.Simulated();
    ASSERT_EQ(simulated.size(), 4u);
    EXPECT_EQ(simulated[0].retarding, 0.5) << "the export holds the curves by retarding voltage";

    // Clearing empties the curves without giving up their indices, so an index handed out before
    // still means the same curve.
    set.Clear();
    EXPECT_FALSE(set.AnySwept());
    EXPECT_EQ(set.SweptAt(5), at5) << "a cleared curve keeps its place";
}

TEST(CurveSet, TheFallsOfTheSweepsTakeOverFromThoseOfTheRuns)
{
    CurveSet set;
    set.SetRuns(Falling(1.5));
    EXPECT_EQ(set.RunFalls().size(), 4u);
    ASSERT_TRUE(set.TitleSpacing());
    EXPECT_NEAR(set.TitleSpacing()->volts, 5.0, 1e-9);

    // The title gives the curve at the present retarding voltage, wherever it stands.
    set.SweptAt(30); // swept first, but without points yet
    // This curve gets index 1, after the empty one at 3 V; its period of 4 puts the first fall at
    // 2.75 V.
    set.SetSweptPoints(set.SweptAt(0), Falling(0.0, 4));
    set.SetSweptPoints(set.SweptAt(15), Falling(1.5, 5));
    // Standing at the present 1.5 V does not pick a curve for the title; with two showing, one
    // must be chosen.
    set.SetPresentRetarding(15);
    EXPECT_TRUE(set.RunFalls().empty()) << "no falls of the runs once a sweep has points";
    EXPECT_NEAR(set.SweptFalls(1)[0], 2.75, 1e-9);
    EXPECT_FALSE(set.TitleSpacing()) << "two curves and none chosen: no one curve's spacing";
    set.Choose(CurveSet::CurveRef{CurveSet::CurveRef::Kind::Swept, set.SweptAt(0)});
    ASSERT_TRUE(set.TitleSpacing());
    EXPECT_NEAR(set.TitleSpacing()->volts, 4.0, 1e-9) << "the curve chosen";
    set.RemoveSwept(set.SweptAt(0));
    EXPECT_FALSE(set.Chosen()) << "a curve removed is no longer chosen";
    // The curve at 3 V has no points and so does not count as a second one.
    ASSERT_TRUE(set.TitleSpacing());
    EXPECT_NEAR(set.TitleSpacing()->volts, 5.0, 1e-9) << "the one curve left";
    // Hiding keeps the points but takes the curve out of the title's reckoning.
    set.SetSweptHidden(set.SweptAt(15), true);
    EXPECT_FALSE(set.TitleSpacing()) << "no curve shows";
}

namespace {

analysis::MeasuredCurve Sweep(size_t sweep)
{
    // No retarding voltage, so a curve can be told from the others of its file by its sweep number
    // alone.
    return {{1, 2, 3}, {3, 2, 3}, std::nullopt, sweep, std::nullopt};
}

} // namespace

// Each import adds its curves, named by the file; each import's minima come
// on their own, and a curve removed takes the simulation beside it along.
TEST(CurveSet, ImportsAddTheirCurvesNamedByTheirFilesAndEachCurveGoesOnItsOwn)
{
    CurveSet set;
    const size_t first = set.AddMeasured("hg150.csv", {Sweep(0), Sweep(1)}, analysis::CurrentUnit::Nanoampere);
    const size_t second = set.AddMeasured("hg200.csv", {Sweep(0)}, analysis::CurrentUnit::Nanoampere);
    ASSERT_EQ(set.MeasuredShown().size(), 3u);
    // Sweeps count from 0 in the data and from 1 in the name: Sweep(1) is shown as number 2.
    CurveName sweep2{CurveName::Kind::MeasuredSweep, 0, 2};
    sweep2.file = "hg150.csv";
    EXPECT_EQ(set.MeasuredName(1), sweep2);
    CurveName whole{CurveName::Kind::MeasuredFile, 0, 0};
    whole.file = "hg200.csv";
    EXPECT_EQ(set.MeasuredName(2), whole) << "one curve of its file: named by the file alone";
    EXPECT_EQ(set.MeasuredUnit(), analysis::CurrentUnit::Nanoampere);

    // The first import is looked for first; a search of the wrong size is dropped.
    ASSERT_TRUE(set.ImportToSearch());
    EXPECT_EQ(set.ImportToSearch()->first, first);
    EXPECT_EQ(set.ImportToSearch()->second->size(), 2u);
    // Three lists for an import of two curves cannot be matched up, so nothing is taken and the
    // import stays the next to search.
    set.SetMinima(first, CurveSet::Minima(3));
    EXPECT_EQ(set.ImportToSearch()->first, first);
    // One list for the one curve; its minima at 7.2 and 12.1 V give the spacing of 4.9 V checked
    // below.
    set.SetMinima(second, {{analysis::Minimum{7.2, 0.1, 1}, analysis::Minimum{12.1, 0.1, 2}}});
    EXPECT_FALSE(set.MeasuredShown()[0].minima) << "the first import's minima are still looked for";
    ASSERT_TRUE(set.MeasuredShown()[2].minima);
    EXPECT_EQ(set.MeasuredShown()[2].minima->front().volts, 7.2);
    EXPECT_EQ(set.ImportToSearch()->first, first);

    // A simulation beside the second file's curve, chosen, goes with it.
    const size_t beside = set.SweptAt(15, {sim::Model::Realistic, gases::Gas::Mercury, 180, 20});
    set.SetSweptPoints(beside, Falling(1.5));
    // The simulation takes its file name from the measured curve at index 2, so this link has to
    // follow when that index shifts.
    set.MarkBesideMeasured(beside, 2);
    EXPECT_EQ(set.SweptName(beside).file, "hg200.csv");
    EXPECT_TRUE(set.SweptName(beside).besideMeasured);
    set.Choose(CurveSet::CurveRef{CurveSet::CurveRef::Kind::Measured, 2});
    ASSERT_TRUE(set.TitleSpacing());
    EXPECT_NEAR(set.TitleSpacing()->volts, 4.9, 1e-9) << "the chosen measured curve's spacing";
    // Removing the first curve moves the others up: the second file's curve goes from 2 to 1, and
    // both the choice and the simulation's link go with it.
    set.RemoveMeasured(0);
    ASSERT_EQ(set.MeasuredShown().size(), 2u);
    EXPECT_EQ(set.MeasuredName(0).kind, CurveName::Kind::MeasuredFile) << "its file's only curve now";
    EXPECT_EQ(set.Chosen(), (CurveSet::CurveRef{CurveSet::CurveRef::Kind::Measured, 1})) << "moved up with it";
    set.RemoveMeasured(1);
    // The swept entry is emptied rather than erased, so the index still holds.
    EXPECT_TRUE(set.SweptCurves()[beside].points.empty()) << "the simulation beside it went too";
    EXPECT_FALSE(set.SweptCurves()[beside].besideMeasured);
    EXPECT_FALSE(set.Chosen());
    // The last curve left belongs to the first import, which never received minima; with it the
    // search and the unit go too.
    set.RemoveMeasured(0);
    EXPECT_FALSE(set.ImportToSearch()) << "no curve of the first import is left to look for";
    EXPECT_FALSE(set.MeasuredUnit());
}

TEST(CurveSet, MeasuredCurvesAreNamedByWhatSetsThemApartAndTakeOnlyTheirOwnMinima)
{
    // Curves that differ in retarding voltage are named by it; without one they go by sweep
    // number, and a lone curve by its file.
    const struct {
        const char* name;
        std::vector<analysis::MeasuredCurve> curves;
        CurveName first;
    } rows[] = {
        {"one curve", {{{1, 2}, {3, 4}, std::nullopt, 0, std::nullopt}}, {CurveName::Kind::MeasuredFile, 0, 0}},
        {"sweeps",
         {{{1}, {3}, std::nullopt, 0, std::nullopt}, {{1}, {3}, std::nullopt, 1, std::nullopt}},
         {CurveName::Kind::MeasuredSweep, 0, 1}},
        {"a family",
         {{{1}, {3}, 2.5, 0, std::nullopt}, {{1}, {3}, 1.0, 1, std::nullopt}},
         {CurveName::Kind::MeasuredRetarding, 2.5, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CurveSet set;
        const size_t import = set.AddMeasured("lauf.csv", row.curves, analysis::CurrentUnit::Nanoampere);
        CurveName first = row.first;
        first.file = "lauf.csv";
        EXPECT_EQ(set.MeasuredName(0), first);
        EXPECT_EQ(set.MeasuredUnit(), analysis::CurrentUnit::Nanoampere);
        EXPECT_FALSE(set.MeasuredShown()[0].minima) << "looked for until they come";
        // One list too many, so that the count does not match the import's.
        set.SetMinima(import, CurveSet::Minima(row.curves.size() + 1));
        EXPECT_FALSE(set.MeasuredShown()[0].minima) << "minima of other curves are dropped";
        // As many lists as curves, each with a single minimum at 7.1 V.
        set.SetMinima(import, CurveSet::Minima(row.curves.size(), {analysis::Minimum{7.1, 0.1, 1}}));
        ASSERT_TRUE(set.MeasuredShown()[0].minima);
        EXPECT_EQ((*set.MeasuredShown()[0].minima)[0].volts, 7.1);
        set.Clear();
        EXPECT_TRUE(set.MeasuredShown().empty());
        EXPECT_FALSE(set.ImportToSearch());
    }
}

// Each tube is a curve of its own. While only simplified curves are shown
// they are named by their retarding voltage; once a realistic one
// is among them every curve is named by its tube, and the retarding voltage
// only where several are shown. The runs' points show at the present tube.
TEST(CurveSet, EachTubeIsACurveNamedByItsTubeOnceARealisticOneIsShown)
{
    using gases::Gas;
    using sim::Model;
    // The order of steps matters: names are asked for before and after a realistic curve gets
    // points, and again once a second retarding voltage shows.
    CurveSet set;
    const sim::TubeSettings hot{Model::Realistic, Gas::Mercury, 200, 20};
    const sim::TubeSettings cold{Model::Realistic, Gas::Mercury, 140, 20};
    const sim::TubeSettings neon{Model::Realistic, Gas::Neon, 160, 25};
    const size_t simplified = set.SweptAt(15);
    set.SetSweptPoints(simplified, Falling(1.5));
    EXPECT_EQ(set.SweptName(simplified), (CurveName{CurveName::Kind::Retarding, 1.5, 0}));

    const size_t a = set.SweptAt(15, hot);
    const size_t b = set.SweptAt(15, cold);
    EXPECT_NE(a, b);
    // Gas, oven and contact are ignored for the simplified model, so differing values must not
    // open a second curve.
    EXPECT_EQ(set.SweptAt(15, {Model::Simplified, Gas::Neon, 150, 40}), simplified)
        << "the simplified model has no tube";
    // Ovens of 160 and 200 °C lead to the same neon curve, as gas and contact agree.
    EXPECT_EQ(set.SweptAt(15, neon), set.SweptAt(15, {Model::Realistic, Gas::Neon, 200, 25})) << "neon has no oven";
    Curve points = Falling(1.5);
    for (CurvePoint& point : points)
        point.tube = hot;
    set.SetSweptPoints(a, points);
    // The realistic curve's valleys are minima, placed as the lab files' are.
    EXPECT_FALSE(set.SweptByMinima(simplified));
    ASSERT_TRUE(set.SweptByMinima(a));
    const std::vector<analysis::Minimum> minima = set.SweptMinima(a);
    ASSERT_GE(minima.size(), 3u);
    // For a realistic curve the falls are the voltages of its minima, so code that reads falls
    // works for both models.
    EXPECT_EQ(set.SweptFalls(a).size(), minima.size());
    EXPECT_EQ(set.SweptFalls(a).front(), minima.front().volts);
    const CurveName named = set.SweptName(a);
    ASSERT_TRUE(named.tube);
    EXPECT_EQ(*named.tube, hot);
    EXPECT_FALSE(named.retardingNamed) << "one retarding voltage shown";
    ASSERT_TRUE(set.SweptName(simplified).tube);
    EXPECT_EQ(set.SweptName(simplified).tube->model, Model::Simplified);
    // These points still say 1.5 V; the curve counts as 0.5 V because of the tenths it was asked
    // for with, and that makes two retarding voltages.
    set.SetSweptPoints(set.SweptAt(5, hot), points);
    EXPECT_TRUE(set.SweptName(a).retardingNamed);

    CurvePoint run{5.0, 10, 1, 10, 1e-8, 1.5};
    run.tube = hot;
    // The two runs agree in both voltages and differ only in their tube, so the present tube alone
    // decides which is live.
    set.SetRuns({run, {5.0, 20, 1, 20, 1e-8, 1.5}});
    set.SetPresentVoltage(5.0);
    // Neither the present tube nor the retarding voltage has been set here; this relies on the set
    // starting at the simplified tube and 1.5 V.
    EXPECT_EQ(set.LivePoint()->current, 20);
    set.SetPresentTube(hot);
    EXPECT_EQ(set.LivePoint()->current, 10);
    ASSERT_EQ(set.RunsAtPresent().size(), 1u);

    const Curve all = set.Simulated();
    // Sorted by retarding voltage first, the realistic curve at 0.5 V would come before the
    // simplified one at 1.5 V.
    EXPECT_EQ(all.front().tube.model, Model::Simplified) << "by tube, then by retarding voltage";
    EXPECT_EQ(all.back().tube, hot);
}

// A file of ours names its curves by their tubes as the legend does.
TEST(CurveSet, OurFilesCurvesAreNamedByTheirTubes)
{
    CurveSet set;
    std::vector<analysis::MeasuredCurve> curves(2);
    // The file gives model and gas as words and the contact in volts; the name holds them as a
    // tube, with 2.0 V as 20 tenths.
    curves[0].settings = analysis::FileSettings{"realistic", "mercury", 160, 2.0};
    // Neon has no oven, so its temperature is not a number; the name must still get its tube.
    curves[1].settings = analysis::FileSettings{"realistic", "neon", NAN, 3.5};
    for (analysis::MeasuredCurve& curve : curves)
        curve.retarding = 1.5;
    set.AddMeasured("schar.csv", curves, analysis::CurrentUnit::Picoampere);
    const CurveName mercury = set.MeasuredName(0);
    ASSERT_TRUE(mercury.tube);
    EXPECT_EQ(*mercury.tube, (sim::TubeSettings{sim::Model::Realistic, gases::Gas::Mercury, 160, 20}));
    EXPECT_EQ(mercury.kind, CurveName::Kind::MeasuredRetarding);
    // The kind records that the file has a retarding voltage; the flag is off because both curves
    // share 1.5 V.
    EXPECT_FALSE(mercury.retardingNamed);
    EXPECT_EQ(set.MeasuredName(1).tube->contactTenths, 35);
    EXPECT_EQ(set.MeasuredName(1).tube->gas, gases::Gas::Neon);
}
