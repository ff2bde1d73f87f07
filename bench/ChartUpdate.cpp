// How long one update of the curve's plot takes while a run goes on: the
// window hands it a curve of 61 or 600 points with error bars four times a
// second. Two figures per size, as medians over many updates:
//   update <points> <ms to hand the chart the points>
//   drawn  <points> <ms for the same, then the layout and paint that follow>
// Runs on Qt's offscreen platform unless told otherwise.
#include "CurveChart.h"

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

// The median of many updates; each update says how long it took.
template <typename Update>
double MedianMs(Update update)
{
    std::vector<double> ms;
    for (int k = 0; k < Updates; ++k)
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
    for (const int count : {61, 600}) {
        const measure::Curve curves[2] = {Points(count, 0), Points(count, 1)};
        std::printf("update %d %.3f\n", count, MedianMs([&](int k) {
                        QElapsedTimer timer;
                        timer.start();
                        view.SetPoints(curve, curves[k % 2]);
                        const double ms = ElapsedMs(timer);
                        QCoreApplication::processEvents();
                        return ms;
                    }));
        std::printf("drawn  %d %.3f\n", count, MedianMs([&](int k) {
                        QElapsedTimer timer;
                        timer.start();
                        view.SetPoints(curve, curves[k % 2]);
                        QCoreApplication::processEvents();
                        return ElapsedMs(timer);
                    }));
    }
    return 0;
}
