#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace figure {

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

struct Point {
    double volts = 0;
    double current = 0;
};

// Simulated curves are drawn against the left axis, measured ones against
// the right, each in its own unit; an axis shows only where a curve has points.
enum class Axis { Simulated, Measured };
enum class Shape { LineAndMarks, Marks, Line };

struct Series {
    std::string name; // in the legend
    Colour colour;
    Shape shape = Shape::LineAndMarks;
    Axis axis = Axis::Simulated;
    std::vector<Point> points;
    std::vector<double> marks; // volts of the falls or minima, dashed across the plot
};

// The figure's size in pixels.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};
// Landscape, the default for a report.
inline constexpr Size Landscape{1600, 1000};
// A5 across at 300 dpi: 210 mm × 148 mm.
inline constexpr Size A5At300Dpi{2480, 1748};
inline constexpr int SmallestSide = 200;
inline constexpr int LargestSide = 10000;

// "1600x1000" or "1600×1000", each side SmallestSide to LargestSide; none otherwise.
std::optional<Size> ReadSize(std::string_view text);

// What a figure for a report shows: the curves with their names and marks,
// a title and a note below it (the spacing), the axes' titles. No cursor and
// no background but white.
struct Figure {
    Size size = Landscape;
    std::string title;
    std::string note;
    std::string voltageTitle;
    std::string simulatedTitle;
    std::string measuredTitle;
    char decimalMark = '.'; // in the axes' numbers
    std::vector<Series> series;
};

} // namespace figure
