// How long one update of the curve's plot takes while a run goes on: the
// window hands it a curve of 61 or 600 points with error bars four times a
// second. Two figures per size, as medians over many updates:
//   update <points> <ms to hand the chart the points>
//   drawn  <points> <ms for the same, then the layout and paint that follow>
// Then the same with a measured curve of 1,000,000 points on the chart, which
// is drawn thinned to the plot's pixel columns:
//   measured <points> <ms to hand the chart the curve and draw it>
//   update/drawn <points> with measured <ms>, as above
//   resized with measured <ms to lay out, thin again and draw at a new width>
//   minima <points> <ms to find the minima of the whole curve>
// Runs on Qt's offscreen platform unless told otherwise.
#include "analysis/Minima.h"
#include "curve/CurveChart.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Updates = 60;

// A curve with falls every 4.9 V, shifted by `phase` so that each update
// really changes every point.
measure::Curve Points(int count, int phase)
{
    measure::Curve curve;
    for (int k = 0; k < count; ++k) {
        const double volts = 30.0 * k / (count - 1);
        const double current = 40 * volts * (1.2 + std::sin(volts * 2 * M_PI / 4.9 + phase * 0.1));
        curve.push_back({volts, current, std::sqrt(current + 1), 100, 3e-7});
    }
    return curve;
}

double ElapsedMs(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// A noisy measured curve of `count` points over 0 .. 30 V, dipping every 4.9 V.
measure::Curve Measured(int count, int phase)
{
    measure::Curve curve(static_cast<size_t>(count));
    uint64_t noise = 88172645463325252ULL + phase;
    for (int k = 0; k < count; ++k) {
        noise ^= noise << 13, noise ^= noise >> 7, noise ^= noise << 17;
        const double volts = 30.0 * k / (count - 1);
        curve[k].voltage = volts;
        curve[k].current = volts * (1.2 - std::cos(2 * M_PI * (volts - 2.3) / 4.9)) + (noise % 1000) * 1e-3;
        curve[k].uncertainty = 0;
    }
    return curve;
}

// The median of many updates; each update says how long it took.
template <typename Update>
double MedianMs(Update update, int updates = Updates)
{
    std::vector<double> ms;
    for (int k = 0; k < updates; ++k)
        ms.push_back(update(k));
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CurveChart view;
    view.resize(900, 560);
    view.show();
    const CurveChart::CurveId curve =
        view.AddCurve({QStringLiteral("curve"), qRgb(31, 90, 180), CurveChart::Shape::LineAndMarks});
    const auto updates = [&](const char* with) {
        for (const int count : {61, 600}) {
            const measure::Curve curves[2] = {Points(count, 0), Points(count, 1)};
            std::printf("update %d%s %.3f\n", count, with, MedianMs([&](int k) {
                            QElapsedTimer timer;
                            timer.start();
                            view.SetPoints(curve, curves[k % 2]);
                            const double ms = ElapsedMs(timer);
                            QCoreApplication::processEvents();
                            return ms;
                        }));
            std::printf("drawn  %d%s %.3f\n", count, with, MedianMs([&](int k) {
                            QElapsedTimer timer;
                            timer.start();
                            view.SetPoints(curve, curves[k % 2]);
                            QCoreApplication::processEvents();
                            return ElapsedMs(timer);
                        }));
        }
    };
    updates("");

    constexpr int Long = 1'000'000;
    const CurveChart::CurveId measured =
        view.AddCurve({QStringLiteral("measured"), qRgb(30, 140, 60), CurveChart::Shape::Line,
                       QScatterSeries::MarkerShapeCircle, CurveChart::Axis::Measured});
    const measure::Curve longCurves[2] = {Measured(Long, 0), Measured(Long, 1)};
    std::printf("measured %d %.3f\n", Long,
                MedianMs(
                    [&](int k) {
                        measure::Curve points = longCurves[k % 2];
                        QElapsedTimer timer;
                        timer.start();
                        view.SetPoints(measured, std::move(points));
                        QCoreApplication::processEvents();
                        return ElapsedMs(timer);
                    },
                    9));
    updates(" with measured");
    std::printf("resized with measured %.3f\n", MedianMs([&](int k) {
                    QElapsedTimer timer;
                    timer.start();
                    view.resize(k % 2 ? 900 : 860, 560);
                    QCoreApplication::processEvents();
                    return ElapsedMs(timer);
                }));
    std::vector<double> volts, current;
    for (const measure::CurvePoint& point : longCurves[0]) {
        volts.push_back(point.voltage);
        current.push_back(point.current);
    }
    std::printf("minima %d %.3f\n", Long,
                MedianMs(
                    [&](int) {
                        QElapsedTimer timer;
                        timer.start();
                        const auto minima = analysis::FindMinima(volts, current);
                        return minima.empty() ? -1.0 : ElapsedMs(timer);
                    },
                    3));
    return 0;
}
