/*
 * Builds small figures in memory, turns them into SVG text and checks that text by searching it
 * for substrings or by reading a curve's coordinates back. Titled gives a figure without curves
 * and Rising gives a curve; each test adds its curves and settings first and asks for the SVG
 * after that. The tests share no state.
 */
#include "figure/FigureSvg.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using figure::Axis;
using figure::Figure;
using figure::Series;

// The points run from (0, 0) over (3, 0.5) to (30, 50). Both coordinates rise strictly, so a test
// can compare each drawn point with the one before it.
Series Rising(std::string name, Axis axis)
{
    Series series;
    series.name = std::move(name);
    series.colour = {0x12, 0xab, 0xef};
    series.axis = axis;
    series.shape = figure::Shape::Line;
    for (int k = 0; k <= 10; ++k)
        series.points.push_back({k * 3.0, k * k * 0.5});
    return series;
}

Figure Titled()
{
    Figure figure;
    figure.title = "Kennlinie";
    figure.voltageTitle = "U_B in V";
    figure.simulatedTitle = "I in pA (Simulation)";
    figure.measuredTitle = "I in nA (Messung)";
    return figure;
}

// The polyline's points in the order written.
std::vector<std::pair<double, double>> LinePoints(const std::string& svg)
{
    const std::string start = "points=\"";
    // The text must hold a polyline: a failed search gives npos, and adding the length to it would
    // wrap round to a wrong start. Where there are several, the first is read.
    const size_t at = svg.find(start);
    std::istringstream in(svg.substr(at + start.size(), svg.find('"', at + start.size()) - at - start.size()));
    std::vector<std::pair<double, double>> points;
    double x = 0, y = 0;
    char comma = 0;
    // The read into comma takes whatever single character parts x from y, and blanks between pairs
    // are skipped; the loop ends when no further pair can be read.
    while (in >> x >> comma >> y)
        points.emplace_back(x, y);
    return points;
}

TEST(FigureSvg, IsOfTheSizeAskedWithAWhiteBackground)
{
    Figure figure = Titled();
    figure.size = figure::A5At300Dpi;
    figure.series.push_back(Rising("a", Axis::Simulated));
    const std::string svg = figure::FigureSvg(figure);
    EXPECT_NE(svg.find("width=\"2480\" height=\"1748\" viewBox=\"0 0 2480 1748\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>"), std::string::npos);
    EXPECT_EQ(svg, figure::FigureSvg(figure)); // the same text each time
}

TEST(FigureSvg, ShowsAnAxisOfCurrentOnlyWhereACurveHasPoints)
{
    struct AxisCase {
        std::vector<Axis> curves;
        bool simulated, measured;
    };
    const AxisCase cases[] = {
        {{Axis::Measured}, false, true},
        {{Axis::Simulated}, true, false},
        {{Axis::Simulated, Axis::Measured}, true, true},
    };
    for (const AxisCase& c : cases) {
        Figure figure = Titled();
        // An empty simulated curve, as the runs' before any run, shows no axis.
        figure.series.push_back(Series{"leer", {}, figure::Shape::Marks, Axis::Simulated, {}, {}});
        for (const Axis axis : c.curves)
            figure.series.push_back(Rising("Kurve", axis));
        const std::string svg = figure::FigureSvg(figure);
        EXPECT_EQ(svg.find(figure.simulatedTitle) != std::string::npos, c.simulated) << c.curves.size();
        EXPECT_EQ(svg.find(figure.measuredTitle) != std::string::npos, c.measured) << c.curves.size();
        EXPECT_EQ(svg.find(">leer<"), std::string::npos) << "an empty curve in the legend";
    }
}

TEST(FigureSvg, DrawsVoltageRightwardsAndCurrentUpwardsInsideTheFigure)
{
    Figure figure = Titled();
    figure.series.push_back(Rising("a", Axis::Measured));
    const auto points = LinePoints(figure::FigureSvg(figure));
    ASSERT_EQ(points.size(), 11u);
    for (size_t k = 1; k < points.size(); ++k) {
        EXPECT_GT(points[k].first, points[k - 1].first) << k;
        // SVG counts y downwards from the top, so a larger current has to give a smaller y.
        EXPECT_LT(points[k].second, points[k - 1].second) << k;
    }
    for (const auto& [x, y] : points) {
        EXPECT_GT(x, 0);
        EXPECT_LT(x, figure.size.width);
        EXPECT_GT(y, 0);
        EXPECT_LT(y, figure.size.height);
    }
}

TEST(FigureSvg, WritesNamesEscapedColoursAndTheDecimalMarkAsGiven)
{
    Figure figure = Titled();
    figure.decimalMark = ',';
    figure.note = "\u0394U = 4,9 V \u00B1 0,1 V";
    Series series = Rising("Messung <A&B>.csv", Axis::Simulated);
    series.marks = {4.9, 9.8};
    // Brings the largest current from 50 down to 0.5, so that the labels need a decimal mark.
    for (auto& point : series.points)
        point.current /= 100; // ticks of 0.1
    figure.series.push_back(series);
    const std::string svg = figure::FigureSvg(figure);
    EXPECT_NE(svg.find(">Messung &lt;A&amp;B&gt;.csv<"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#12abef\""), std::string::npos);
    // The brackets tie the match to a label's whole text, so numbers inside attributes don't
    // count.
    EXPECT_NE(svg.find(">0,1<"), std::string::npos);
    EXPECT_EQ(svg.find(">0.1<"), std::string::npos);
    EXPECT_NE(svg.find(figure.note), std::string::npos);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '<') - std::count(svg.begin(), svg.end(), '>'), 0);
    // One dashed line for each mark.
    size_t dashed = 0;
    // Each search starts one character past the last hit, so no hit is counted twice. The marks at
    // 4.9 and 9.8 make two, so nothing else in this figure may be dashed.
    for (size_t at = svg.find("stroke-dasharray"); at != std::string::npos; at = svg.find("stroke-dasharray", at + 1))
        ++dashed;
    EXPECT_EQ(dashed, 2u);
}

} // namespace
