#pragma once

#include "measure/CurvePoint.h"

#include <QChartView>
#include <QScatterSeries>
#include <QString>
#include <QValueAxis>

#include <vector>

// The current–voltage curve, drawn by Qt Charts: the swept curve and the
// points from runs in the window, each with error bars, a measured curve
// read from a file on a current axis of its own, and the falls with the
// spacing of the falls.
class CurveChart final : public QChartView {
    Q_OBJECT

public:
    explicit CurveChart(QWidget* parent = nullptr);

    // Each replaces what the plot shows of its part; an empty curve removes it.
    void SetSwept(const measure::Curve& curve);
    void SetFromRuns(const measure::Curve& curve);
    void SetImported(const measure::Curve& curve);
    // Marks at the fall voltages, and the spacing's text ("ΔU = 4,9 V ± 0,1 V",
    // empty for none) on the plot.
    void SetFalls(const std::vector<double>& falls, const QString& spacingText);

    // The plot as a picture of the view's size, as the screen shows it.
    QImage Picture();
    // Writes the plot as PNG or SVG; false when the file cannot be written.
    bool SavePng(const QString& path);
    bool SaveSvg(const QString& path);

private:
    // What one part has put on the chart, so that replacing it takes all of it away.
    struct Part {
        std::vector<QAbstractSeries*> series;
        double top = 0; // largest current plus uncertainty shown, pA
    };

    void SetPoints(Part& part, const measure::Curve& curve, const QString& name, bool joined,
                   QScatterSeries::MarkerShape shape, QRgb colour);
    void AddErrorBars(Part& part, const measure::Curve& curve, QRgb colour);
    void AddSeries(Part& part, QAbstractSeries* series, QValueAxis* currentAxis, bool inLegend);
    void Clear(Part& part);
    void RemoveImportedAxis();
    void FitCurrentAxis();
    void SpanFallMarks();
    void LayOutNow();

    QChart* chart_;
    QValueAxis* voltageAxis_;
    QValueAxis* currentAxis_;
    QValueAxis* importedAxis_ = nullptr; // only while a measured curve is shown
    Part swept_;
    Part fromRuns_;
    Part imported_;
    Part fallMarks_;
};
