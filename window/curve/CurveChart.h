#pragma once

#include "figure/Figure.h"
#include "measure/CurvePoint.h"

#include <QChartView>
#include <QFont>
#include <QRgb>
#include <QScatterSeries>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QGraphicsPathItem;
class QGraphicsRectItem;
class QLineSeries;
class QValueAxis;

// The current–voltage curves, drawn by Qt Charts. Each curve is made once
// and then only handed new points: one series for the points (and one for a
// joining line), all its error bars as one path and all its fall marks as
// another, both clipped to the plot. Simulated curves share the current axis
// on the left; a measured curve from a file gets an axis of its own on the
// right, shown only while such a curve has points.
class CurveChart final : public QChartView {
    Q_OBJECT

public:
    enum class Axis { Simulated, Measured };
    enum class Shape { LineAndMarks, Marks, Line };
    struct Look {
        QString name; // in the legend
        QRgb colour;
        Shape shape;
        QScatterSeries::MarkerShape marker = QScatterSeries::MarkerShapeCircle;
        Axis axis = Axis::Simulated;
        bool inFigure = true; // false for the live point, which a report leaves out
    };
    using CurveId = int;

    explicit CurveChart(QWidget* parent = nullptr);
    ~CurveChart() override;

    // A new curve, empty until it gets points; it stays until the chart goes.
    CurveId AddCurve(const Look& look);
    // Replaces the points of a curve; an empty curve shows nothing, not even
    // in the legend. A line of many more points than the plot has pixel
    // columns is drawn from a thinned copy that looks the same.
    void SetPoints(CurveId id, measure::Curve points);
    // The curves `ids` listed in this order in the legend and the figure, in
    // the places they hold among the others.
    void Arrange(const std::vector<CurveId>& ids);
    // The curve's name in the legend.
    void SetName(CurveId id, const QString& name);
    // The title of the measured curves' axis, e.g. with their unit.
    void SetMeasuredTitle(const QString& title);
    // Dashed marks across the plot at the voltages of a curve's falls.
    void SetFalls(CurveId id, const std::vector<double>& voltages);
    // A second line under the title ("ΔU = 4,9 V ± 0,1 V"), empty for none.
    void SetTitleNote(const QString& note);
    // A line across the plot at the present accelerating voltage.
    void SetVoltageMarker(double volts);

    // Titles, labels, legend and markers at a zoom factor of the window.
    void SetZoom(double factor);

    // The plot as a picture of the view's size, as the screen shows it.
    QImage Picture();
    // What a figure for a report shows of the plot at `size`: every curve
    // with points but the live one, named, with its marks; the titles; the
    // locale's decimal mark. No cursor, nothing of the screen's look.
    figure::Figure ForFigure(figure::Size size) const;

signals:
    // The user chose an accelerating voltage on the plot (a click, a drag,
    // the arrow keys), to a tenth of a volt; the window keeps it in range.
    void VoltageChosen(double volts);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Plotted;

    static QString Description();
    bool NamesFitInARow() const;
    std::optional<double> VoltsAt(QPoint at) const;

    void FitAxes();
    void PlaceLegend();
    qreal LegendRowWidth() const;
    qreal LegendRoom() const;
    void Thin(Plotted& curve, bool changed);
    void PlaceDrawings();
    void PlaceDrawings(const Plotted& curve);
    void LayOutNow();
    void SizeMarkers(const Plotted& curve);
    // Puts the curve's series on the chart, after those on it.
    void AddSeries(const Plotted& curve);

    QChart* chart_;
    QValueAxis* voltageAxis_;
    QValueAxis* currentAxis_;
    QValueAxis* measuredAxis_;
    QGraphicsRectItem* plotClip_; // error bars and fall marks are drawn inside it
    QGraphicsPathItem* voltageMarker_;
    double markerVolts_ = 0;
    bool choosing_ = false; // the left button went down on the plot
    double zoom_ = 1;
    QString note_; // under the title
    // The fonts at 100 %: the title's, the legend's, and each axis's labels and title.
    QFont titleFont_;
    QFont legendFont_;
    std::vector<std::pair<QFont, QFont>> axisFonts_;
    std::vector<Plotted> curves_;
    std::vector<CurveId> listed_; // the order of the legend and the figure
    // The last voltage range the axes were fitted to.
    double voltageLow_ = 0;
    double voltageHigh_ = 0;
};
