/*
 * Turns a figure into SVG text in two passes over its data. The first gathers the curves that have
 * points and the ranges of their volts and currents, from which the frame and the ticks follow;
 * the second writes titles, axes, curves and legend to one stream. Later elements cover earlier
 * ones, so the order of the calls is also the order of the layers. Lengths come from the figure's
 * size or from a font size tied to its height, so the layout scales with it.
 */
#include "FigureSvg.h"

#include "AxisTicks.h"
#include "base/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace figure {

namespace {

// Coordinates to a tenth of a pixel.
std::string Px(double value)
{
    return base::FixedDecimal(value, 1);
}

// Goes through the text once, so the ampersands it writes are not escaped again. Bytes of
// multi-byte characters fall to the default case and pass unchanged.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Each part gives its high four bits first, then its low four: 255, 128, 0 becomes #ff8000.
std::string Hex(Colour colour)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex = "#";
    for (const uint8_t part : {colour.red, colour.green, colour.blue}) {
        hex += digits[part >> 4];
        hex += digits[part & 15];
    }
    return hex;
}

// A tick's value with as many decimals as its step needs.
std::string TickText(double value, double step, char decimalMark)
{
    // A step of 0.5 gives 0.3 rounded up to 1 decimal, 0.01 gives 2, and 20 gives a negative
    // number raised to 0. The 1e-9 keeps an error in the logarithm from adding a decimal at exact
    // powers of ten.
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    std::string text = base::FixedDecimal(value, decimals);
    std::replace(text.begin(), text.end(), '.', decimalMark);
    return text;
}

// The first value replaces both bounds, so the zeros they start with never count as data.
struct Range {
    double low = 0;
    double high = 0;
    bool any = false;
    void Take(double value)
    {
        low = any ? std::min(low, value) : value;
        high = any ? std::max(high, value) : value;
        any = true;
    }
};

// Maps values to pixels: t.low and t.high fall on the frame's edges. Y counts up from the bottom
// because SVG's y grows downwards. Both divide by the ticks' range, so the ticks must be set
// before either is called.
struct Frame {
    double left, top, right, bottom;
    double X(const Ticks& t, double v) const { return left + (v - t.low) / (t.high - t.low) * (right - left); }
    double Y(const Ticks& t, double v) const { return bottom - (v - t.low) / (t.high - t.low) * (bottom - top); }
};

// Good for one call of Svg, since the stream, the ranges and the list of shown curves only grow.
// It refers to the figure without copying it, so the figure must outlive the writer.
class Writer {
public:
    explicit Writer(const Figure& figure) : figure_(figure), font_(figure.size.height / 45.0) {}

    std::string Svg()
    {
        for (const Series& series : figure_.series) {
            if (series.points.empty())
                continue;
            shown_.push_back(&series);
            for (const Point& point : series.points) {
                volts_.Take(point.volts);
                (series.axis == Axis::Simulated ? simulated_ : measured_).Take(point.current);
            }
        }
        const double w = figure_.size.width;
        const double h = figure_.size.height;
        // A side with a current axis gets a margin of 9 % of the width for labels and title, a
        // bare side 4 %: 144 or 64 pixels at a width of 1600.
        frame_ = {simulated_.any ? w * 0.09 : w * 0.04, h * 0.14, measured_.any ? w * 0.91 : w * 0.96, h * 0.88};
        out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << figure_.size.width << "\" height=\""
             << figure_.size.height << "\" viewBox=\"0 0 " << figure_.size.width << ' ' << figure_.size.height
             << "\" font-family=\"sans-serif\">\n"
             << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
        Titles();
        // Without points there is no range to scale by, and the document holds just the background
        // and the titles.
        if (volts_.any) {
            voltsTicks_ = TicksFor(volts_.low, volts_.high, 10);
            // Positive currents get an axis from zero: 3 to 47 is taken as 0 to 47, which gives
            // steps of 10 up to 50. An axis without curves gets placeholder ticks that nothing
            // draws.
            simulatedTicks_ = TicksFor(std::min(0.0, simulated_.low), simulated_.high, 8);
            measuredTicks_ = TicksFor(std::min(0.0, measured_.low), measured_.high, 8);
            Axes();
            Curves();
            Legend();
        }
        out_ << "</svg>\n";
        return out_.str();
    }

private:
    // Only the text is escaped; the extra attributes go in as they are and must begin with a
    // space.
    void Text(double x, double y, const std::string& text, double size, const char* anchor,
              const std::string& extra = {})
    {
        out_ << "<text x=\"" << Px(x) << "\" y=\"" << Px(y) << "\" font-size=\"" << Px(size) << "\" text-anchor=\""
             << anchor << '"' << extra << '>' << Escaped(text) << "</text>\n";
    }

    void Line(double x1, double y1, double x2, double y2, const std::string& style)
    {
        out_ << "<line x1=\"" << Px(x1) << "\" y1=\"" << Px(y1) << "\" x2=\"" << Px(x2) << "\" y2=\"" << Px(y2) << "\" "
             << style << "/>\n";
    }

    void Titles()
    {
        const double middle = figure_.size.width / 2.0;
        Text(middle, font_ * 2, figure_.title, font_ * 1.3, "middle", " font-weight=\"bold\"");
        if (!figure_.note.empty())
            Text(middle, font_ * 3.6, figure_.note, font_, "middle");
    }

    void Axes()
    {
        const std::string axisStyle = "stroke=\"#000000\" stroke-width=\"" + Px(font_ / 12) + '"';
        const std::string gridStyle = "stroke=\"#dddddd\" stroke-width=\"" + Px(font_ / 16) + '"';
        const double tick = font_ * 0.4;
        for (const double v : voltsTicks_.values) {
            const double x = frame_.X(voltsTicks_, v);
            Line(x, frame_.top, x, frame_.bottom, gridStyle);
            // The tick points out of the frame, and its label starts from the tick's end, one font
            // size lower for the baseline.
            Line(x, frame_.bottom, x, frame_.bottom + tick, axisStyle);
            Text(x, frame_.bottom + tick + font_, TickText(v, voltsTicks_.step, figure_.decimalMark), font_, "middle");
        }
        // The frame over the grid.
        out_ << "<rect x=\"" << Px(frame_.left) << "\" y=\"" << Px(frame_.top) << "\" width=\""
             << Px(frame_.right - frame_.left) << "\" height=\"" << Px(frame_.bottom - frame_.top)
             << "\" fill=\"none\" " << axisStyle << "/>\n";
        Text((frame_.left + frame_.right) / 2, frame_.bottom + tick + font_ * 2.5, figure_.voltageTitle, font_,
             "middle");
        if (simulated_.any)
            CurrentAxis(simulatedTicks_, frame_.left, -1, figure_.simulatedTitle, axisStyle);
        if (measured_.any)
            CurrentAxis(measuredTicks_, frame_.right, 1, figure_.measuredTitle, axisStyle);
    }

    // An axis of current at the frame's edge `x`, its labels outwards (`side` −1 left, 1 right).
    void CurrentAxis(const Ticks& ticks, double x, int side, const std::string& title, const std::string& style)
    {
        const double tick = font_ * 0.4;
        for (const double v : ticks.values) {
            const double y = frame_.Y(ticks, v);
            Line(x, y, x + side * tick, y, style);
            // SVG places text by its baseline, so a third of the font size downwards centres the
            // digits on the tick. The anchor makes labels grow away from the frame on either side.
            Text(x + side * tick * 2, y + font_ * 0.35, TickText(v, ticks.step, figure_.decimalMark), font_,
                 side < 0 ? "end" : "start");
        }
        // The title stays within the 9 % margin: at a width of 1600 it is centred 112 pixels
        // outside the frame, 32 from the left edge.
        const double titleX = x + side * figure_.size.width * 0.07;
        const double titleY = (frame_.top + frame_.bottom) / 2;
        // Turned about its own centre, the left title reads upwards (-90) and the right one
        // downwards (90).
        Text(titleX, titleY, title, font_, "middle",
             " transform=\"rotate(" + std::to_string(side * 90) + ' ' + Px(titleX) + ' ' + Px(titleY) + ")\"");
    }

    void Curves()
    {
        // Every point lies inside the axes' ranges, so nothing needs clipping.
        for (const Series* series : shown_) {
            const Ticks& current = series->axis == Axis::Simulated ? simulatedTicks_ : measuredTicks_;
            const std::string colour = Hex(series->colour);
            // Drawn before the curve, so that its line and circles lie over the dashes.
            for (const double volts : series->marks) {
                const double x = frame_.X(voltsTicks_, volts);
                Line(x, frame_.top, x, frame_.bottom,
                     "stroke=\"" + colour + "\" stroke-width=\"" + Px(font_ / 10) + "\" stroke-dasharray=\"" +
                         Px(font_ / 2) + ' ' + Px(font_ / 3) + '"');
            }
            // LineAndMarks passes this test and the one for circles below; the other two shapes
            // pass one each.
            if (series->shape != Shape::Marks) {
                out_ << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << Px(font_ / 7)
                     << "\" stroke-linejoin=\"round\" points=\"";
                for (const Point& p : series->points)
                    out_ << Px(frame_.X(voltsTicks_, p.volts)) << ',' << Px(frame_.Y(current, p.current)) << ' ';
                out_ << "\"/>\n";
            }
            if (series->shape != Shape::Line) {
                out_ << "<g fill=\"" << colour << "\">\n";
                for (const Point& p : series->points)
                    out_ << "<circle cx=\"" << Px(frame_.X(voltsTicks_, p.volts)) << "\" cy=\""
                         << Px(frame_.Y(current, p.current)) << "\" r=\"" << Px(font_ / 4) << "\"/>\n";
                out_ << "</g>\n";
            }
        }
    }

    // The curves' names in a box at the plot's upper left, where the curves start low.
    void Legend()
    {
        const double row = font_ * 1.4;
        // The box's width is an estimate, 0.55 of the font size for each byte of the longest name,
        // as no font can be measured here. Names with multi-byte characters therefore get a wider
        // box.
        size_t longest = 0;
        for (const Series* series : shown_)
            longest = std::max(longest, series->name.size());
        const double left = frame_.left + font_;
        const double top = frame_.top + font_;
        out_ << "<rect x=\"" << Px(left) << "\" y=\"" << Px(top) << "\" width=\""
             << Px(font_ * 3 + static_cast<double>(longest) * font_ * 0.55) << "\" height=\""
             << Px(row * static_cast<double>(shown_.size()) + font_ * 0.6)
             << "\" fill=\"#ffffff\" fill-opacity=\"0.85\" stroke=\"#999999\" stroke-width=\"" << Px(font_ / 16)
             << "\"/>\n";
        for (size_t k = 0; k < shown_.size(); ++k) {
            // The middle of row k, below a padding of 0.3 font sizes that the box's height counts
            // twice, for top and bottom.
            const double y = top + font_ * 0.3 + row * (static_cast<double>(k) + 0.5);
            Line(left + font_ * 0.5, y, left + font_ * 2, y,
                 "stroke=\"" + Hex(shown_[k]->colour) + "\" stroke-width=\"" + Px(font_ / 4) + '"');
            Text(left + font_ * 2.5, y + font_ * 0.35, shown_[k]->name, font_, "start");
        }
    }

    const Figure& figure_;
    const double font_;
    std::ostringstream out_;
    // Points into the figure's own series, in their order, which the legend keeps.
    std::vector<const Series*> shown_;
    Range volts_, simulated_, measured_;
    Ticks voltsTicks_, simulatedTicks_, measuredTicks_;
    Frame frame_{};
};

} // namespace

std::string FigureSvg(const Figure& figure)
{
    return Writer(figure).Svg();
}

} // namespace figure
