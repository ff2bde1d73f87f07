// The realistic tube's curves against what real curves show: the rows of
// mercury's envelope, valleys, oven and retarding voltage, neon's dips and
// onset, argon's rise and spacing, and the growth of the spacing by order,
// each as the mean over seeds with the seeds' range, beside the lab's range.
//   bench_lab_shape [--seeds N] [--coarse] [--threads N] [--gas mercury|neon|argon]
// --coarse stops each curve after its quick pass: for tuning, not for the
// figures. The lab's ranges are those of real lab exports and a teaching
// lab's measurement series (mercury at 165 to 180 °C with 2.7 V retarding,
// at 165 °C with 2.0 to 4.0 V); a single measured value is given a range of
// ±0.01 (valleys) or ±10 % (the retarding voltage's factor), and argon's
// spacing ±0.2 V. Neon is swept at the highest retarding voltage the program
// sets, 3.0 V, as neon tubes are run with several volts: its onset and the
// width of its dips follow the retarding voltage.
#include "analysis/Minima.h"
#include "analysis/OrderFit.h"
#include "measure/SimulatedMinima.h"
#include "measure/Sweep.h"
#include "sim/Apparatus.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace measure;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Options {
    int seeds = 6;
    bool coarse = false;
    int32_t threads = WorkersPerMachine();
    std::string gas; // empty: all
};

Curve Swept(gases::Gas gas, int32_t celsius, int32_t retardingTenths, uint64_t seed, const Options& options)
{
    SweepPlan plan;
    plan.tube = {sim::Model::Realistic, gas, celsius, sim::StandardContactTenths(gas)};
    // Mercury's fifth minimum lies near 30 V at the higher retarding voltages.
    plan.toPosition = gas == gases::Gas::Mercury ? 330 : sim::SweepEndPosition(plan.tube);
    plan.stepPositions = 5;
    plan.retardingPosition = retardingTenths;
    plan.seed = seed;
    Sweep sweep(plan);
    SweepResult result = sweep.Run(Pass::Coarse, options.threads);
    if (!options.coarse)
        result = sweep.Run(Pass::Refined, options.threads);
    return result.points;
}

// A curve's peaks and valleys by order: the peak of order n is the highest
// point above the minimum before it and up to that of order n, the
// valley the lowest point within a quarter of the spacing of the minimum.
struct Shape {
    Curve curve;
    std::vector<analysis::Minimum> minima;
    double spacing = NaN;
    std::map<int, double> peak;
    std::map<int, double> peakVolts;
    std::map<int, double> valley;
};

// The minima numbered by the excitations they stand for, so that a minimum
// the finder missed leaves its order out: the first found by its voltage
// above the contact potential in spacings, the others by their spacings
// from it.
Shape ShapeOf(Curve curve)
{
    Shape shape;
    shape.curve = std::move(curve);
    shape.minima = SimulatedMinima(shape.curve);
    if (const auto spacing = analysis::FitSpacing(shape.minima)) {
        const sim::TubeSettings& tube = shape.curve.front().tube;
        const double contact = static_cast<double>(sim::VoltsOfPosition(tube.contactTenths));
        const double first = shape.minima.front().volts;
        const auto firstOrder = std::lround((first - contact) / spacing->volts);
        for (analysis::Minimum& minimum : shape.minima)
            minimum.order = static_cast<int>(firstOrder + std::lround((minimum.volts - first) / spacing->volts));
    }
    if (const auto spacing = analysis::FitSpacing(shape.minima))
        shape.spacing = spacing->volts;
    const double quarter = std::isnan(shape.spacing) ? 1 : shape.spacing / 4;
    for (size_t m = 0; m < shape.minima.size(); ++m) {
        const analysis::Minimum& minimum = shape.minima[m];
        const bool below = m == 0 ? minimum.order == 1 : shape.minima[m - 1].order == minimum.order - 1;
        const double from = m == 0 ? -1 : shape.minima[m - 1].volts;
        double peak = -1;
        double peakVolts = NaN;
        double valley = std::numeric_limits<double>::max();
        for (const CurvePoint& point : shape.curve) {
            if (point.voltage > from && point.voltage <= minimum.volts && point.current > peak) {
                peak = point.current;
                peakVolts = point.voltage;
            }
            if (std::abs(point.voltage - minimum.volts) <= quarter)
                valley = std::min(valley, point.current);
        }
        if (below && peak > 0) {
            shape.peak[minimum.order] = peak;
            shape.peakVolts[minimum.order] = peakVolts;
        }
        shape.valley[minimum.order] = valley;
    }
    return shape;
}

double Find(const std::map<int, double>& byOrder, int order)
{
    const auto it = byOrder.find(order);
    return it == byOrder.end() ? NaN : it->second;
}

// Where the curve first crosses `level` going up from the point `from`
// (by index) towards `step` (+1 or -1), interpolated; NaN where it does not.
double Crossing(const Curve& curve, size_t from, int step, double level)
{
    for (auto k = static_cast<std::ptrdiff_t>(from);; k += step) {
        const std::ptrdiff_t next = k + step;
        if (next < 0 || next >= static_cast<std::ptrdiff_t>(curve.size()))
            return NaN;
        const CurvePoint& a = curve[static_cast<size_t>(k)];
        const CurvePoint& b = curve[static_cast<size_t>(next)];
        if (b.current >= level)
            return a.voltage + (b.voltage - a.voltage) * (level - a.current) / (b.current - a.current);
    }
}

size_t NearestIndex(const Curve& curve, double volts)
{
    size_t best = 0;
    for (size_t k = 1; k < curve.size(); ++k) {
        if (std::abs(curve[k].voltage - volts) < std::abs(curve[best].voltage - volts))
            best = k;
    }
    return best;
}

// The width of the first dip where it is half as deep as from the first peak.
double FirstDipWidth(const Shape& shape)
{
    const double peak = Find(shape.peak, 1);
    const double valley = Find(shape.valley, 1);
    if (std::isnan(peak) || std::isnan(valley) || shape.minima.empty() || shape.minima[0].order != 1)
        return NaN;
    const double half = (peak + valley) / 2;
    const size_t at = NearestIndex(shape.curve, shape.minima[0].volts);
    return Crossing(shape.curve, at, +1, half) - Crossing(shape.curve, at, -1, half);
}

// The voltage where the current first reaches a tenth of the first peak.
double Onset(const Shape& shape)
{
    const double peak = Find(shape.peak, 1);
    if (std::isnan(peak))
        return NaN;
    return Crossing(shape.curve, 0, +1, peak / 10);
}

// The largest fall of the current from the onset to the first peak's
// minimum, as a share of the highest current before that minimum: 0 for a
// current that rises all the way.
double FallBeforeFirstMinimum(const Shape& shape)
{
    if (shape.minima.empty() || shape.minima[0].order != 1)
        return NaN;
    const double peak = Find(shape.peak, 1);
    const double end = shape.minima[0].volts - shape.spacing / 4;
    double highest = 0;
    double fall = 0;
    for (const CurvePoint& point : shape.curve) {
        if (point.voltage > end)
            break;
        highest = std::max(highest, point.current);
        fall = std::max(fall, highest - point.current);
    }
    return fall / peak;
}

// The spacings' growth by order: the least-squares slope of spacing against order.
double SpacingGrowth(const Shape& shape)
{
    const std::vector<analysis::OrderSpacing> spacings = analysis::SpacingsByOrder(shape.minima);
    if (spacings.size() < 2)
        return NaN;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const analysis::OrderSpacing& s : spacings) {
        n += 1;
        sx += s.order;
        sy += s.volts;
        sxx += double(s.order) * s.order;
        sxy += s.order * s.volts;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

struct Row {
    std::string name;
    double labLow;
    double labHigh;
    std::vector<double> values;
};

void Print(const Row& row)
{
    std::vector<double> known;
    for (const double v : row.values) {
        if (!std::isnan(v))
            known.push_back(v);
    }
    if (known.empty()) {
        std::printf("%-58s  %-13s  lab %.3g .. %.3g\n", row.name.c_str(), "none found", row.labLow, row.labHigh);
        return;
    }
    double sum = 0;
    for (const double v : known)
        sum += v;
    const double mean = sum / static_cast<double>(known.size());
    const auto [low, high] = std::minmax_element(known.begin(), known.end());
    const bool inside = mean >= row.labLow && mean <= row.labHigh;
    std::printf("%-58s  %7.3f (%.3f .. %.3f, %zu of %zu)  lab %.3g .. %.3g  %s\n", row.name.c_str(), mean, *low, *high,
                known.size(), row.values.size(), row.labLow, row.labHigh, inside ? "inside" : "OUTSIDE");
}

void Mercury(const Options& options)
{
    Row envelope{"mercury 165-180 °C, 2.7 V: peak 5 / peak 2", 6.3, 8.6, {}};
    Row first{"mercury 165-180 °C, 2.7 V: peak 1 / peak 2", 0.13, 0.27, {}};
    const double valleyLow[] = {0.27, 0.14, 0.08, 0.07, 0.08};
    const double valleyHigh[] = {0.44, 0.16, 0.09, 0.09, 0.10};
    std::vector<Row> valleys;
    for (int n = 1; n <= 5; ++n)
        valleys.push_back({"mercury 165-180 °C, 2.7 V: valley / peak, order " + std::to_string(n),
                           valleyLow[n - 1],
                           valleyHigh[n - 1],
                           {}});
    Row oven2{"oven 165 -> 180 °C at 2.7 V: peak current, order 2", 0.39, 0.42, {}};
    Row oven4{"oven 165 -> 180 °C at 2.7 V: peak current, order 4", 0.39, 0.42, {}};
    Row cool{"valley / peak of order 3 at 150 °C, 2.7 V", 0.08, 0.10, {}};
    Row hot{"valley / peak of order 3 at 200 °C, 2.7 V", 0.08, 0.10, {}};
    Row retarding{"165 °C, retarding 2.0 -> 3.0 V: peak current per volt", 0.42, 0.52, {}};
    Row growth{"mercury 165-180 °C, 2.7 V: spacing's growth, V per order", 0.07, 0.13, {}};
    Row pathShare{"mercury 165-180 °C, 2.7 V: lambda / L", 0.009, 0.011, {}};
    Row excitation{"mercury 165-180 °C, 2.7 V: E_a, eV", 4.45, 4.67, {}};
    for (int s = 0; s < options.seeds; ++s) {
        const auto seed = static_cast<uint64_t>(s);
        const Shape at165 = ShapeOf(Swept(gases::Gas::Mercury, 165, 27, seed, options));
        const Shape at180 = ShapeOf(Swept(gases::Gas::Mercury, 180, 27, seed, options));
        const Shape at150 = ShapeOf(Swept(gases::Gas::Mercury, 150, 27, seed, options));
        const Shape at200 = ShapeOf(Swept(gases::Gas::Mercury, 200, 27, seed, options));
        const Shape low = ShapeOf(Swept(gases::Gas::Mercury, 165, 20, seed, options));
        const Shape high = ShapeOf(Swept(gases::Gas::Mercury, 165, 30, seed, options));
        for (const Shape* shape : {&at165, &at180}) {
            envelope.values.push_back(Find(shape->peak, 5) / Find(shape->peak, 2));
            first.values.push_back(Find(shape->peak, 1) / Find(shape->peak, 2));
            for (int n = 1; n <= 5; ++n)
                valleys[n - 1].values.push_back(Find(shape->valley, n) / Find(shape->peak, n));
            growth.values.push_back(SpacingGrowth(*shape));
            const auto fit = analysis::FitExcitation(shape->minima);
            pathShare.values.push_back(fit ? fit->pathShare : NaN);
            excitation.values.push_back(fit ? fit->electronVolts : NaN);
        }
        oven2.values.push_back(Find(at180.peak, 2) / Find(at165.peak, 2));
        oven4.values.push_back(Find(at180.peak, 4) / Find(at165.peak, 4));
        cool.values.push_back(Find(at150.valley, 3) / Find(at150.peak, 3));
        hot.values.push_back(Find(at200.valley, 3) / Find(at200.peak, 3));
        double factor = 0;
        int orders = 0;
        for (int n = 2; n <= 4; ++n) {
            const double r = Find(high.peak, n) / Find(low.peak, n);
            if (!std::isnan(r)) {
                factor += r;
                ++orders;
            }
        }
        retarding.values.push_back(orders > 0 ? factor / orders : NaN);
        std::fflush(stdout);
    }
    for (const Row* row : {&envelope, &first})
        Print(*row);
    for (const Row& row : valleys)
        Print(row);
    for (const Row* row : {&oven2, &oven4, &cool, &hot, &retarding, &growth, &pathShare, &excitation})
        Print(*row);
}

void Neon(const Options& options)
{
    Row width{"neon: first dip's half-depth width / spacing", 0.35, 0.39, {}};
    Row onset{"neon: onset (a tenth of the first peak), V", 7, 9, {}};
    for (int s = 0; s < options.seeds; ++s) {
        const Shape shape = ShapeOf(Swept(gases::Gas::Neon, sim::StandardOvenC, sim::HighestRetardingPosition,
                                          static_cast<uint64_t>(s), options));
        width.values.push_back(FirstDipWidth(shape) / shape.spacing);
        onset.values.push_back(Onset(shape));
    }
    Print(width);
    Print(onset);
}

void Argon(const Options& options)
{
    Row fall{"argon: largest fall before the first minimum / first peak", 0, 0.1, {}};
    Row spacing{"argon: spacing, V", 11.13, 11.53, {}};
    for (int s = 0; s < options.seeds; ++s) {
        const Shape shape =
            ShapeOf(Swept(gases::Gas::Argon, sim::StandardOvenC, 15, static_cast<uint64_t>(s), options));
        fall.values.push_back(FallBeforeFirstMinimum(shape));
        spacing.values.push_back(shape.spacing);
    }
    Print(fall);
    Print(spacing);
}

std::optional<Options> Parse(int argc, char* argv[])
{
    Options options;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--coarse") {
            options.coarse = true;
        } else if (arg == "--seeds" && k + 1 < argc) {
            options.seeds = std::max(1, std::atoi(argv[++k]));
        } else if (arg == "--threads" && k + 1 < argc) {
            options.threads = std::max(1, std::atoi(argv[++k]));
        } else if (arg == "--gas" && k + 1 < argc) {
            options.gas = argv[++k];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: bench_lab_shape [--seeds N] [--coarse] [--threads N] [--gas mercury|neon|argon]\n");
        return 2;
    }
    std::printf("%d seeds, %s curves, %d threads; mean (the seeds' range, seeds with a value)\n", options->seeds,
                options->coarse ? "coarse" : "refined", options->threads);
    const auto start = std::chrono::steady_clock::now();
    const std::pair<const char*, std::function<void(const Options&)>> gases[] = {
        {"mercury", Mercury}, {"neon", Neon}, {"argon", Argon}};
    for (const auto& [name, run] : gases) {
        if (options->gas.empty() || options->gas == name)
            run(*options);
    }
    std::printf("%.1f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
