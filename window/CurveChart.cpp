#include "CurveChart.h"

#include <QFile>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr double VoltageEnd = 30;       // the slider's end, V
constexpr double LeastCurrentTop = 10;  // pA, so that a dark tube still shows a scale
constexpr double CapHalfWidth = 0.15;   // V, the short ends of an error bar
constexpr std::size_t DenseImported = 120;   // points of a measured curve drawn without markers

constexpr QRgb SweptColour = qRgb(31, 90, 180);
constexpr QRgb FromRunsColour = qRgb(200, 70, 20);
constexpr QRgb ImportedColour = qRgb(30, 140, 60);
constexpr QRgb FallColour = qRgb(110, 110, 110);

// A scale for an axis: its ends lie on whole steps.
struct Scale {
    double low = 0;
    double high = 0;
    double step = 0;
};

// 1, 2 or 5 times a power of ten, cutting `span` into about five parts.
double NiceStep(double span)
{
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (rough <= factor * power)
            return factor * power;
    }
    return 10 * power;
}

// From zero to the first step above the largest current, at least LeastCurrentTop.
Scale CurrentScale(double largest)
{
    if (largest < LeastCurrentTop)
        return {0, LeastCurrentTop, NiceStep(LeastCurrentTop)};
    const double step = NiceStep(largest);
    return {0, (std::floor(largest / step) + 1) * step, step};
}

// Around the values on whole steps; a flat curve gets room above and below.
Scale FittedScale(double low, double high)
{
    if (high <= low) {
        const double room = high != 0 ? std::abs(high) / 2 : 0.5;
        low -= room;
        high += room;
    }
    const double step = NiceStep(high - low);
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

void ApplyScale(QValueAxis* axis, const Scale& scale)
{
    // Enough decimals to tell the ticks apart, and no more.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(scale.step) + 1e-9)));
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(scale.step);
    axis->setRange(scale.low, scale.high);
}

QValueAxis* NewAxis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    return axis;
}

// Cap, stem, cap as one line: the ends of ± the uncertainty around the point.
QLineSeries* ErrorBar(const measure::CurvePoint& point)
{
    const double v = point.voltage;
    const double low = point.current - point.uncertainty;
    const double high = point.current + point.uncertainty;
    auto* bar = new QLineSeries;
    bar->append({{v - CapHalfWidth, low}, {v + CapHalfWidth, low}, {v, low},
                 {v, high}, {v - CapHalfWidth, high}, {v + CapHalfWidth, high}});
    return bar;
}

QList<QPointF> PointsOf(const measure::Curve& curve)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const measure::CurvePoint& point : curve)
        points.append({point.voltage, point.current});
    return points;
}

} // namespace

CurveChart::CurveChart(QWidget* parent)
    : QChartView(parent),
      // The view's own chart: one set in its place would leave this one to
      // whoever set it.
      chart_(chart()),
      voltageAxis_(NewAxis(tr("Beschleunigungsspannung U in V"))),
      currentAxis_(NewAxis(tr("Kollektorstrom I in pA")))
{
    chart_->setTitle(tr("Kennlinie"));
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale());
    chart_->legend()->setAlignment(Qt::AlignBottom);

    voltageAxis_->setRange(0, VoltageEnd);
    voltageAxis_->setTickCount(7);
    voltageAxis_->setMinorTickCount(4);
    voltageAxis_->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(voltageAxis_, Qt::AlignBottom);
    chart_->addAxis(currentAxis_, Qt::AlignLeft);
    FitCurrentAxis();
    connect(currentAxis_, &QValueAxis::rangeChanged, this, &CurveChart::SpanFallMarks);

    // Without a frame the viewport is the whole view, so the SVG matches the screen.
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Kennlinie"));
    setAccessibleDescription(tr("Kollektorstrom über der Beschleunigungsspannung: simulierte Kennlinie "
                                "und Einzelmessungen mit Fehlerbalken, eine Messung aus einer Datei "
                                "und die Spannungen der Stromabfälle mit ihrem Abstand"));
}

void CurveChart::SetSwept(const measure::Curve& curve)
{
    SetPoints(swept_, curve, tr("Durchlauf"), true, QScatterSeries::MarkerShapeCircle, SweptColour);
}

void CurveChart::SetFromRuns(const measure::Curve& curve)
{
    SetPoints(fromRuns_, curve, tr("Einzelmessungen"), false, QScatterSeries::MarkerShapeRectangle,
              FromRunsColour);
}

void CurveChart::SetImported(const measure::Curve& curve)
{
    Clear(imported_);
    RemoveImportedAxis();
    if (curve.empty())
        return;

    const auto [low, high] = std::minmax_element(curve.begin(), curve.end(), [](const auto& a, const auto& b) {
        return a.current < b.current;
    });
    importedAxis_ = NewAxis(tr("Messung (Datei) I"));
    ApplyScale(importedAxis_, FittedScale(low->current, high->current));
    // The left axis draws the grid; a second one would only clutter it.
    importedAxis_->setGridLineVisible(false);
    importedAxis_->setMinorGridLineVisible(false);
    importedAxis_->setLabelsColor(ImportedColour);
    importedAxis_->setTitleBrush(QColor(ImportedColour));
    importedAxis_->setLinePenColor(ImportedColour);
    chart_->addAxis(importedAxis_, Qt::AlignRight);

    auto* line = new QLineSeries;
    line->setName(tr("Messung (Datei)"));
    line->setPen(QPen(QColor(ImportedColour), 1.5));
    // Markers closer than about a quarter volt would merge into a thick line.
    line->setPointsVisible(curve.size() <= DenseImported);
    line->setMarkerSize(4);
    line->append(PointsOf(curve));
    AddSeries(imported_, line, importedAxis_, true);
}

void CurveChart::SetFalls(const std::vector<double>& falls, const QString& spacingText)
{
    Clear(fallMarks_);
    QPen pen(QColor(FallColour), 1.2, Qt::DashLine);
    for (const double fall : falls) {
        auto* mark = new QLineSeries;
        mark->setPen(pen);
        mark->append({{fall, 0}, {fall, 0}});
        AddSeries(fallMarks_, mark, currentAxis_, false);
    }
    SpanFallMarks();

    const QString title = tr("Kennlinie");
    chart_->setTitle(spacingText.isEmpty() ? title : title + QStringLiteral("<br>") + spacingText.toHtmlEscaped());
}

QImage CurveChart::Picture()
{
    LayOutNow();
    return grab().toImage();
}

bool CurveChart::SavePng(const QString& path)
{
    return Picture().save(path, "PNG");
}

bool CurveChart::SaveSvg(const QString& path)
{
    // The generator keeps quiet about a file it cannot write, so we open it ourselves.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size());
    generator.setViewBox(rect());
    generator.setResolution(logicalDpiX());
    generator.setTitle(tr("Kennlinie"));
    generator.setDescription(accessibleDescription());
    QPainter painter(&generator);
    if (!painter.isActive())
        return false;
    LayOutNow();
    // The whole widget as on the screen; unlike the scene alone this also
    // applies a size set while the view was hidden.
    QWidget::render(&painter);
    painter.end();
    file.close();
    return file.error() == QFileDevice::NoError;
}

void CurveChart::SetPoints(Part& part, const measure::Curve& curve, const QString& name, bool joined,
                           QScatterSeries::MarkerShape shape, QRgb colour)
{
    Clear(part);
    if (!curve.empty()) {
        const QList<QPointF> points = PointsOf(curve);
        if (joined) {
            auto* line = new QLineSeries;
            line->setPen(QPen(QColor(colour), 1.5));
            line->append(points);
            AddSeries(part, line, currentAxis_, false);
        }
        AddErrorBars(part, curve, colour);
        auto* marks = new QScatterSeries;
        marks->setName(name);
        marks->setMarkerShape(shape);
        marks->setMarkerSize(7);
        marks->setColor(colour);
        marks->setBorderColor(QColor(colour).darker(130));
        marks->append(points);
        AddSeries(part, marks, currentAxis_, true);
    }
    for (const measure::CurvePoint& point : curve)
        part.top = std::max(part.top, point.current + point.uncertainty);
    FitCurrentAxis();
}

void CurveChart::AddErrorBars(Part& part, const measure::Curve& curve, QRgb colour)
{
    const QPen pen(QColor(colour), 1.2);
    for (const measure::CurvePoint& point : curve) {
        if (point.uncertainty <= 0)
            continue;
        QLineSeries* bar = ErrorBar(point);
        bar->setPen(pen);
        AddSeries(part, bar, currentAxis_, false);
    }
}

void CurveChart::AddSeries(Part& part, QAbstractSeries* series, QValueAxis* currentAxis, bool inLegend)
{
    chart_->addSeries(series);
    series->attachAxis(voltageAxis_);
    series->attachAxis(currentAxis);
    if (!inLegend) {
        for (QLegendMarker* marker : chart_->legend()->markers(series))
            marker->setVisible(false);
    }
    part.series.push_back(series);
}

void CurveChart::Clear(Part& part)
{
    for (QAbstractSeries* series : part.series) {
        chart_->removeSeries(series);
        delete series;
    }
    part.series.clear();
    part.top = 0;
}

void CurveChart::RemoveImportedAxis()
{
    if (!importedAxis_)
        return;
    // Qt Charts drops the axis's drawing only when the event loop next runs;
    // hidden first, it does not linger in a picture taken before that.
    importedAxis_->hide();
    chart_->removeAxis(importedAxis_);
    delete importedAxis_;
    importedAxis_ = nullptr;
}

void CurveChart::FitCurrentAxis()
{
    ApplyScale(currentAxis_, CurrentScale(std::max(swept_.top, fromRuns_.top)));
}

void CurveChart::LayOutNow()
{
    // Series and axes added since the event loop last ran are placed only
    // when it runs next; a picture taken before would miss them.
    chart_->legend()->layout()->activate();
    chart_->layout()->activate();
}

void CurveChart::SpanFallMarks()
{
    for (QAbstractSeries* series : fallMarks_.series) {
        auto* mark = static_cast<QLineSeries*>(series);
        const double x = mark->at(0).x();
        mark->replace({{x, currentAxis_->min()}, {x, currentAxis_->max()}});
    }
}
