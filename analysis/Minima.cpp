#include "Minima.h"

#include "DipFit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace analysis {

namespace {

constexpr double WindowShare = 0.02;  // the smoothing window, a share of the voltage range
constexpr size_t SpikeWidth = 5;      // points in the median that takes out spikes
constexpr size_t ClippedRun = 3;      // equal readings at an extreme in a row: clipped
constexpr double NoiseTimes = 4;      // a minimum is deeper than this many standard deviations
constexpr double DepthShare = 0.01;   // and than this share of the current's range,
constexpr double OwnDepthShare = 0.1; // or of its shoulders' height above the curve's foot
constexpr double FitShare = 0.3;      // the fit reaches this share of the way to the next maximum
constexpr size_t FewestFitPoints = 5;
constexpr double SpikeTimes = 5; // a point this many standard deviations off its median is a spike

using Point = DipPoint;

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Points between two looks at the stop token: a few milliseconds of work.
constexpr size_t StopStride = 1 << 16;

std::vector<double> MedianFiltered(const std::vector<double>& y, size_t width, const base::StopToken& stop)
{
    if (width < 3)
        return y;
    std::vector<double> out(y.size());
    std::vector<double> window;
    const size_t half = width / 2;
    for (size_t i = 0; i < y.size(); ++i) {
        if (i % StopStride == 0 && stop.StopRequested())
            return {};
        const size_t from = i >= half ? i - half : 0;
        const size_t to = std::min(y.size(), i + half + 1);
        window.assign(y.begin() + static_cast<ptrdiff_t>(from), y.begin() + static_cast<ptrdiff_t>(to));
        out[i] = Median(window);
    }
    return out;
}

// A moving average over `width` points, narrower at the ends.
std::vector<double> Smoothed(const std::vector<double>& y, size_t width)
{
    if (width < 2)
        return y;
    std::vector<double> sums(y.size() + 1, 0.0);
    std::partial_sum(y.begin(), y.end(), sums.begin() + 1);
    std::vector<double> out(y.size());
    const size_t half = width / 2;
    for (size_t i = 0; i < y.size(); ++i) {
        const size_t from = i >= half ? i - half : 0;
        const size_t to = std::min(y.size(), i + half + 1);
        out[i] = (sums[to] - sums[from]) / static_cast<double>(to - from);
    }
    return out;
}

// Runs of equal readings at the lowest or highest value: the input was
// clipped there, and what the curve did is unknown.
std::vector<bool> Clipped(const std::vector<double>& y)
{
    std::vector<bool> clipped(y.size(), false);
    const auto [lowAt, highAt] = std::minmax_element(y.begin(), y.end());
    const double low = *lowAt;
    const double high = *highAt;
    for (size_t i = 0; i < y.size();) {
        size_t j = i;
        while (j < y.size() && y[j] == y[i])
            ++j;
        if ((y[i] == low || y[i] == high) && j - i >= ClippedRun)
            std::fill(clipped.begin() + static_cast<ptrdiff_t>(i), clipped.begin() + static_cast<ptrdiff_t>(j), true);
        i = j;
    }
    return clipped;
}

// The noise of single points, from how far each lies off the cubic through
// two neighbours on either side (by 1.39 times the noise). A median of a few
// points cannot tell it where the curve climbs steadily: it takes each point
// for its own median. Clipped points tell nothing.
double NeighbourScatter(const std::vector<double>& y, const std::vector<bool>& clipped)
{
    std::vector<double> off;
    for (size_t i = 2; i + 2 < y.size(); ++i) {
        if (std::none_of(clipped.begin() + static_cast<ptrdiff_t>(i - 2),
                         clipped.begin() + static_cast<ptrdiff_t>(i + 3), [](bool c) { return c; }))
            off.push_back(std::abs(y[i] - (4 * (y[i - 1] + y[i + 1]) - y[i - 2] - y[i + 2]) / 6));
    }
    return off.empty() ? 0 : 1.4826 * Median(off) / std::sqrt(70.0 / 36);
}

// The points between two maxima within `reach` of `centre`, clipped ones
// and spikes left out; the nearest ones where too few lie within reach.
std::vector<Point> Near(const std::vector<Point>& points, const std::vector<bool>& clipped, size_t left, size_t right,
                        double centre, double reach)
{
    std::vector<Point> near;
    for (size_t j = left; j <= right; ++j) {
        if (!clipped[j] && std::abs(points[j].volts - centre) <= reach)
            near.push_back(points[j]);
    }
    if (near.size() >= FewestFitPoints)
        return near;
    std::vector<size_t> order;
    for (size_t j = left; j <= right; ++j) {
        if (!clipped[j])
            order.push_back(j);
    }
    const auto distance = [&](size_t j) { return std::abs(points[j].volts - centre); };
    const size_t keep = std::min(order.size(), FewestFitPoints);
    // Equal distances keep the lower index first, whatever the library's sort.
    std::partial_sort(order.begin(), order.begin() + static_cast<ptrdiff_t>(keep), order.end(),
                      [&](size_t a, size_t b) {
                          const double da = distance(a);
                          const double db = distance(b);
                          return da < db || (da == db && a < b);
                      });
    near.clear();
    for (size_t k = 0; k < keep; ++k)
        near.push_back(points[order[k]]);
    return near;
}

// Lowest within a window on either side: the wiggles of the noise that the
// smoothing left are not looked at further.
bool LowestAround(const std::vector<double>& y, size_t i, size_t width)
{
    const size_t from = i >= width ? i - width : 0;
    const size_t to = std::min(y.size(), i + width + 1);
    return std::all_of(y.begin() + static_cast<ptrdiff_t>(from), y.begin() + static_cast<ptrdiff_t>(to),
                       [&](double v) { return v >= y[i]; });
}

// So many spacings as a whole number; a count no curve has (a gap of more
// than a hundred, or none to be had where the places coincide) counts as
// none, so that the numbers stay whole numbers for any file.
int Spacings(double count)
{
    constexpr double Most = 100;
    return count >= 0 && count <= Most ? static_cast<int>(count) : 0;
}

// The typical spacing of `minima`: the mean of the differences near the smallest.
double TypicalStep(std::span<const Minimum> minima)
{
    std::vector<double> steps;
    for (size_t k = 1; k < minima.size(); ++k)
        steps.push_back(minima[k].volts - minima[k - 1].volts);
    const double smallest = *std::min_element(steps.begin(), steps.end());
    double sum = 0;
    int count = 0;
    for (const double d : steps) {
        if (d <= 1.5 * smallest) {
            sum += d;
            ++count;
        }
    }
    return sum / count;
}

// Below half a spacing no electron has yet gained the energy to excite an
// atom, so a dip there is no collision's: noise at the foot of the curve, or
// the tube settling as the ramp starts, whose current falls from the first
// point on and may reach a little further. Each such first minimum is judged
// by the spacing of those after it, which it cannot pull.
void DropBeforeTheFirstSpacing(std::vector<Minimum>& minima, std::vector<bool>& fromStart)
{
    while (minima.size() >= 2) {
        const double step =
            minima.size() == 2 ? minima[1].volts - minima[0].volts : TypicalStep(std::span(minima).subspan(1));
        const double reach = fromStart.front() ? step : step / 2;
        if (!(minima[0].volts < reach))
            return;
        minima.erase(minima.begin());
        fromStart.erase(fromStart.begin());
    }
}

// Numbers counted by the spacing: each difference counts as so many typical steps.
void Number(std::vector<Minimum>& minima)
{
    if (minima.empty())
        return;
    minima[0].order = 1;
    if (minima.size() < 2)
        return;
    const double step = TypicalStep(minima);
    // The first found is numbered by how many spacings lie below it: a first
    // minimum missed, or one too many, then shows in the numbers instead of
    // shifting them all. The contact potential, below a spacing, adds none.
    minima[0].order = std::max(1, Spacings(std::floor(minima[0].volts / step)));
    for (size_t k = 1; k < minima.size(); ++k)
        minima[k].order =
            minima[k - 1].order + std::max(1, Spacings(std::round((minima[k].volts - minima[k - 1].volts) / step)));
}

} // namespace

std::vector<Minimum> FindMinima(std::span<const double> volts, std::span<const double> current, base::StopToken stop)
{
    std::vector<Point> points;
    for (size_t i = 0; i < std::min(volts.size(), current.size()); ++i) {
        if (std::isfinite(volts[i]) && std::isfinite(current[i]))
            points.push_back({volts[i], current[i]});
    }
    if (points.size() < FewestFitPoints)
        return {};
    if (stop.StopRequested())
        return {};
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.volts < b.volts; });
    if (stop.StopRequested())
        return {};
    const double range = points.back().volts - points.front().volts;
    if (!(range > 0))
        return {};

    std::vector<double> y;
    for (const Point& p : points)
        y.push_back(p.current);
    std::vector<double> gaps;
    for (size_t i = 1; i < points.size(); ++i)
        gaps.push_back(points[i].volts - points[i - 1].volts);
    const double gap = std::max(Median(gaps), range / static_cast<double>(points.size()));
    // Points per window: one where they are sparse, so a sparse curve keeps its dips.
    const size_t width = std::max<size_t>(1, static_cast<size_t>(std::lround(WindowShare * range / gap)) | 1);
    const std::vector<bool> clipped = Clipped(y);
    const std::vector<double> despiked = MedianFiltered(y, std::min(SpikeWidth, width), stop);
    if (stop.StopRequested())
        return {};
    const std::vector<double> smooth = Smoothed(despiked, width);

    const double pointNoise = NeighbourScatter(y, clipped);
    const double noise = pointNoise / std::sqrt(static_cast<double>(width));
    // The dips are fitted to the points as measured, whose noise is their
    // own, with the spikes and the clipped ones left out.
    std::vector<bool> unfit = clipped;
    for (size_t i = 0; i < y.size(); ++i) {
        if (pointNoise > 0 && std::abs(y[i] - despiked[i]) > SpikeTimes * pointNoise)
            unfit[i] = true;
    }
    const auto [footAt, highAt] = std::minmax_element(smooth.begin(), smooth.end());
    const double foot = *footAt;
    const double high = *highAt;

    std::vector<Minimum> minima;
    std::vector<bool> fromStart; // its left shoulder is where the curve starts
    const double startReach = points.front().volts + WindowShare * range;
    for (size_t i = 1; i + 1 < smooth.size(); ++i) {
        if (i % StopStride == 0 && stop.StopRequested())
            return {};
        if (!(smooth[i] < smooth[i - 1] && smooth[i] <= smooth[i + 1]) || clipped[i] || !LowestAround(smooth, i, width))
            continue;
        // The highest point on each side before the curve gets lower than here.
        size_t left = i;
        for (size_t j = i; j-- > 0 && smooth[j] >= smooth[i];)
            left = smooth[j] > smooth[left] ? j : left;
        size_t right = i;
        for (size_t j = i + 1; j < smooth.size() && smooth[j] >= smooth[i]; ++j)
            right = smooth[j] > smooth[right] ? j : right;
        // Against its own shoulders, not the whole curve's range: the first
        // minimum is shallow beside the later ones, and a clipped stretch
        // says nothing of how high the curve went.
        const double shoulder = std::min(smooth[left], smooth[right]);
        const double share = std::min(DepthShare * (high - foot), OwnDepthShare * (shoulder - foot));
        if (shoulder - smooth[i] < std::max(NoiseTimes * noise, share))
            continue;
        const double reach =
            FitShare * std::min(points[i].volts - points[left].volts, points[right].volts - points[i].volts);
        const double scale = std::max(reach, gap);
        // Fitted about the lowest point, then once more about the vertex, so
        // that the points lie evenly on both sides of it.
        DipFit fit =
            FitDip(Near(points, unfit, left, right, points[i].volts, reach), points[i].volts, scale, pointNoise);
        if (fit.ok)
            fit = FitDip(Near(points, unfit, left, right, fit.vertex, reach), fit.vertex, scale, pointNoise);
        if (fit.ok)
            minima.push_back({fit.vertex, fit.uncertainty, 0});
        else
            minima.push_back({points[i].volts, gap / 2, 0});
        fromStart.push_back(points[left].volts <= startReach);
    }
    DropBeforeTheFirstSpacing(minima, fromStart);
    Number(minima);
    return minima;
}

std::optional<Spacing> FitSpacing(std::span<const Minimum> minima)
{
    if (minima.size() < 2)
        return std::nullopt;
    if (minima.size() == 2) {
        const double orders = minima[1].order - minima[0].order;
        return Spacing{(minima[1].volts - minima[0].volts) / orders,
                       std::hypot(minima[0].uncertainty, minima[1].uncertainty) / orders};
    }
    const auto n = static_cast<double>(minima.size());
    double meanOrder = 0;
    double meanVolts = 0;
    for (const Minimum& m : minima) {
        meanOrder += m.order;
        meanVolts += m.volts;
    }
    meanOrder /= n;
    meanVolts /= n;
    double sxx = 0;
    double sxy = 0;
    double placed = 0; // the slope's variance from the places' own uncertainties
    for (const Minimum& m : minima) {
        const double dx = m.order - meanOrder;
        sxx += dx * dx;
        sxy += dx * (m.volts - meanVolts);
        placed += dx * dx * m.uncertainty * m.uncertainty;
    }
    const double slope = sxy / sxx;
    double residuals = 0;
    for (const Minimum& m : minima) {
        const double r = m.volts - (meanVolts + slope * (m.order - meanOrder));
        residuals += r * r;
    }
    const double fitted = std::sqrt(residuals / (n - 2) / sxx);
    return Spacing{slope, std::max(fitted, std::sqrt(placed) / sxx)};
}

} // namespace analysis
