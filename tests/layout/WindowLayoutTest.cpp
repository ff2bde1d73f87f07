#include "layout/WindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace layout {

void PrintTo(const Rect& r, std::ostream* os)
{
    *os << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

} // namespace layout

namespace {

using namespace layout;

// The designed form and its parts as the window measures them at 100 %.
Input Designed(Size client, Zoom zoom, View view, bool curve)
{
    Input input;
    input.client = client;
    input.form = {929, 537};
    input.bar = 92;
    input.barLeastWidth = 900;
    input.compactBar = 48;
    input.zoom = zoom;
    input.view = view;
    input.curveShown = curve;
    input.panel = {260, 120, 240, 90};
    return input;
}

// Every client from a 1024 x 768 screen's (less the window's frame and
// menu) up to a 4K screen's, in uneven strides so that no size is special.
std::vector<Size> Clients()
{
    std::vector<Size> clients;
    for (int width = 1024; width <= 3840; width += 61)
        for (int height = 683; height <= 2160; height += 53)
            clients.push_back({width, height});
    clients.push_back({3840, 2075});
    return clients;
}

std::vector<Zoom> Zooms()
{
    std::vector<Zoom> zooms = {{true, 100}};
    for (const int step : ZoomSteps)
        zooms.push_back({false, step});
    return zooms;
}

std::string Case(const Input& in)
{
    return std::to_string(in.client.width) + "x" + std::to_string(in.client.height) + " zoom " +
           (in.zoom.fit ? std::string("fit") : std::to_string(in.zoom.percent)) +
           (in.view == View::CurveLarge ? " curve view" : " tube view") + (in.curveShown ? " with curve" : "");
}

// What every placement keeps: the form and the bar whole and uncovered, a
// readable chart, the panel inside the curve without sideways scrolling.
testing::AssertionResult Keeps(const Input& in, const Placement& p)
{
    const Rect client = {0, 0, in.client.width, in.client.height};
    auto fail = [&](const char* what) { return testing::AssertionFailure() << Case(in) << ": " << what; };
    if (in.view == View::TubeAndCurve) {
        if (!client.Contains(p.form) || p.form.Empty())
            return fail("the form leaves the client");
        if (!client.Contains(p.bar) || p.bar.Empty())
            return fail("the bar leaves the client");
        if (p.form.Overlaps(p.bar))
            return fail("the bar covers the form");
        if (p.bar.y != p.form.Bottom() || p.bar.width < p.form.width)
            return fail("the bar is not right below the form, as wide");
        if (p.curveShown && (p.curve.Overlaps(p.form) || p.curve.Overlaps(p.bar)))
            return fail("the curve covers the form or the bar");
        if (in.curveShown != (p.curveShown || p.curveNeedsRoom))
            return fail("the curve asked for is neither shown nor sent elsewhere");
    } else {
        if (!p.form.Empty() || !p.curveShown)
            return fail("the curve view shows the form, or no curve");
        if (!client.Contains(p.bar) || p.bar.height != in.compactBar || p.curve.Overlaps(p.bar))
            return fail("the compact bar is cut or covered");
    }
    if (!p.curveShown)
        return testing::AssertionSuccess();
    if (!client.Contains(p.curve) || !p.curve.Contains(p.chart) || !p.curve.Contains(p.panel))
        return fail("the curve's parts leave it");
    if (p.chart.width < ChartLeast.width || p.chart.height < ChartLeast.height)
        return fail("the chart is smaller than readable");
    if (p.chart.Overlaps(p.panel))
        return fail("the panel covers the chart");
    const int needed = p.panelFit == PanelFit::FirstColumn ? in.panel.firstColumn : in.panel.allColumns;
    if (p.panel.width < needed || p.panel.height < in.panel.height)
        return fail("the panel would scroll");
    if (!p.panel.Contains(p.orderPlot) || p.orderPlot.height != in.panel.orderPlot)
        return fail("the order plot leaves the panel");
    return testing::AssertionSuccess();
}

TEST(WindowLayout, EveryClientZoomAndViewKeepsTheFormBarAndChartWhole)
{
    for (const Size client : Clients())
        for (const Zoom zoom : Zooms())
            for (const View view : {View::TubeAndCurve, View::CurveLarge})
                for (const bool curve : {false, true}) {
                    const Input in = Designed(client, zoom, view, curve);
                    ASSERT_TRUE(Keeps(in, Place(in)));
                }
}

// A step above 100 % that would not fit is not taken: the one in force is
// the largest up to the chosen one that fits the form and its bar, whether
// the curve is asked for or not, and the rule says it was cut.
TEST(WindowLayout, AStepThatDoesNotFitGivesWayToTheLargestThatDoes)
{
    for (const Size client : Clients())
        for (const bool curve : {false, true})
            for (const int chosen : ZoomSteps) {
                const Input in = Designed(client, {false, chosen}, View::TubeAndCurve, curve);
                const Placement p = Place(in);
                SCOPED_TRACE(Case(in));
                const int inForce = static_cast<int>(p.factor * 100 + 0.5);
                ASSERT_LE(inForce, chosen);
                ASSERT_GE(inForce, std::min(chosen, 100));
                ASSERT_EQ(p.limited, inForce != chosen);
                ASSERT_EQ(inForce, Place(Designed(client, {false, chosen}, View::TubeAndCurve, false)).factor * 100)
                    << "the curve limits the zoom";
                // The next larger step up to the chosen one would have
                // pushed the form or its bar out.
                for (const int step : ZoomSteps) {
                    if (step <= inForce || step > chosen)
                        continue;
                    const Size larger = FormBlock(in, step / 100.0);
                    ASSERT_TRUE(larger.width > client.width || larger.height > client.height) << "step " << step;
                }
            }
}

struct GivingWay {
    Size client;
    int chosen;
    int inForce;
    bool curveShown; // beside or below the form, else sent to the curve view
};

// Where the zoomed form leaves no readable room beside or below it, the
// curve leaves the tube view; the zoom is the one chosen all the same.
TEST(WindowLayout, TheCurveGivesWayToTheZoom)
{
    const GivingWay cases[] = {
        {{1280, 975}, 100, 100, true},  {{1280, 975}, 125, 125, false}, {{1280, 975}, 150, 125, false},
        {{1920, 1050}, 125, 125, true}, {{1920, 1050}, 150, 150, true}, {{1600, 900}, 125, 125, false},
        {{1024, 683}, 125, 100, false}, {{3840, 2075}, 200, 200, true}, {{3840, 2075}, 300, 300, true},
    };
    for (const GivingWay& c : cases) {
        const Input in = Designed(c.client, {false, c.chosen}, View::TubeAndCurve, true);
        const Placement p = Place(in);
        SCOPED_TRACE(Case(in));
        EXPECT_EQ(static_cast<int>(p.factor * 100 + 0.5), c.inForce);
        EXPECT_EQ(p.limited, c.inForce != c.chosen);
        EXPECT_EQ(p.curveShown, c.curveShown);
        EXPECT_EQ(p.curveNeedsRoom, !c.curveShown);
        EXPECT_TRUE(Keeps(in, p));
    }
}

// Fitted, the form is as large as the room beside or above a readable
// curve allows: a thousandth more would not fit.
TEST(WindowLayout, AFittedFormTakesAllTheRoomTheCurveLeaves)
{
    for (const Size client : Clients())
        for (const bool curve : {false, true}) {
            Input in = Designed(client, {true, 100}, View::TubeAndCurve, curve);
            const Placement p = Place(in);
            SCOPED_TRACE(Case(in));
            ASSERT_FALSE(p.limited);
            if (p.factor >= MostFit)
                continue;
            // At a thousandth more, the same curve no longer fits beside it.
            in.zoom = {false, 100};
            const Size larger = FormBlock(in, p.factor + 0.001);
            const bool alone = !p.curveShown;
            const bool coversAlone = larger.width > client.width || larger.height > client.height;
            if (alone)
                ASSERT_TRUE(coversAlone);
            else
                ASSERT_TRUE(coversAlone || (larger.width + ChartLeast.width + in.panel.firstColumn > client.width &&
                                            larger.height + ChartLeast.height > client.height))
                    << "factor " << p.factor;
        }
}

TEST(WindowLayout, OneHundredPerCentIsTheDesignedFormPixelForPixel)
{
    for (const bool curve : {false, true}) {
        const Input in = Designed({1024, 683}, {false, 100}, View::TubeAndCurve, curve);
        const Placement p = Place(in);
        EXPECT_EQ(p.factor, 1.0);
        EXPECT_FALSE(p.limited);
        EXPECT_EQ(p.form, (Rect{0, 0, 929, 537}));
        EXPECT_EQ(p.bar.y, 537);
        EXPECT_EQ(p.bar.height, 92);
    }
}

struct Screen {
    Size client;
    bool curveShown;
    bool curveNeedsRoom;
    int leastFormWidth;
};

// First starts, fitted: on a 1024 x 768 screen the curve asked for finds no
// readable room beside a legible form and goes to the curve view, the form
// alone fills the window; from 1280 x 800 up the tube takes at least half
// the width beside the curve.
TEST(WindowLayout, FirstStartsOnClassroomScreens)
{
    const Screen screens[] = {
        {{1024, 683}, false, true, 929}, {{1280, 715}, true, false, 640},   {{1366, 683}, true, false, 683},
        {{1920, 995}, true, false, 960}, {{3840, 2075}, true, false, 1920},
    };
    for (const Screen& s : screens) {
        const Placement p = Place(Designed(s.client, {true, 100}, View::TubeAndCurve, true));
        SCOPED_TRACE(std::to_string(s.client.width));
        EXPECT_EQ(p.curveShown, s.curveShown);
        EXPECT_EQ(p.curveNeedsRoom, s.curveNeedsRoom);
        EXPECT_GE(p.form.width, s.leastFormWidth);
    }
}

struct PanelCase {
    Size curve; // the curve view's client, less its compact bar
    PanelFit fit;
};

// The ΔU panel beside the chart with every column, else below it, else
// folded to its first column; never scrolled sideways.
TEST(WindowLayout, ThePanelMovesBelowOrFoldsRatherThanScroll)
{
    const PanelCase cases[] = {
        {{740, 400}, PanelFit::Beside},      {{900, 700}, PanelFit::Beside},      {{739, 540}, PanelFit::Below},
        {{739, 539}, PanelFit::FirstColumn}, {{600, 400}, PanelFit::FirstColumn},
    };
    for (const PanelCase& c : cases) {
        const Input in = Designed({c.curve.width, c.curve.height + 48}, {false, 100}, View::CurveLarge, true);
        const Placement p = Place(in);
        SCOPED_TRACE(std::to_string(c.curve.width) + "x" + std::to_string(c.curve.height));
        EXPECT_EQ(p.panelFit, c.fit);
        EXPECT_TRUE(Keeps(in, p));
    }
}

// Where the chart is all the window shows and the panel fits both beside
// and below it, the panel goes where it takes less of the chart's room: a
// few rows below a landscape chart, a tall order plot beside it. Beside the
// form the panel keeps to every column beside the chart.
TEST(WindowLayout, InTheCurveViewThePanelTakesTheLesserRoomFromTheChart)
{
    struct Row {
        const char* name;
        Size client;
        View view;
        PanelNeeds panel;
        PanelFit fit;
    };
    const PanelNeeds rows = {220, 110, 90, 0}, plotted = {220, 110, 230, 140};
    const Row cases[] = {
        {"a few rows, 1024 x 768", {1024, 700}, View::CurveLarge, rows, PanelFit::Below},
        {"a few rows, 1920 x 1080", {1920, 1010}, View::CurveLarge, rows, PanelFit::Below},
        {"with the order plot, 1024 x 768", {1024, 700}, View::CurveLarge, plotted, PanelFit::Beside},
        {"a few rows, wide and low", {3000, 500}, View::CurveLarge, rows, PanelFit::Beside},
        {"a few rows beside the form", {3000, 1000}, View::TubeAndCurve, rows, PanelFit::Beside},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        Input in = Designed(c.client, {false, 100}, c.view, true);
        in.panel = c.panel;
        const Placement p = Place(in);
        ASSERT_TRUE(p.curveShown);
        EXPECT_EQ(p.panelFit, c.fit);
        EXPECT_TRUE(Keeps(in, p));
    }
}

} // namespace
