#include "CurveChart.h"

#include "sim/Apparatus.h"
#include "zoom/ZoomedFonts.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace {

constexpr double VoltageEnd = static_cast<double>(sim::VoltsOfPosition(sim::HighestVoltagePosition));
constexpr double LeastCurrentTop = 10;     // pA, so that a dark tube still shows a scale
constexpr double CapHalfWidth = 0.15;      // V, the short ends of an error bar
constexpr std::size_t DenseMeasured = 120; // points of a measured curve drawn without markers
// Above the grid and the axes, below the series, so that markers cover their bars.
constexpr qreal DrawingsZ = 4.5;
constexpr QRgb MarkerColour = qRgb(0, 128, 255); // the readout's blue
constexpr qreal LineMarkerSize = 4;
constexpr qreal MarkerSize = 7;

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
    // Very small or large steps in powers of ten rather than a row of zeros.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(scale.step) + 1e-9)));
    const bool powers = scale.step < 1e-3 || scale.step >= 1e6;
    axis->setLabelFormat(powers ? QStringLiteral("%.3g") : QStringLiteral("%.%1f").arg(decimals));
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

QList<QPointF> PointsOf(const measure::Curve& curve)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const measure::CurvePoint& point : curve)
        points.append({point.voltage, point.current});
    return points;
}

// Of each run of points within one pixel column, the first, the lowest, the
// highest and the last, in their order: the line drawn through them covers
// the same pixels as the line through all of them. Points left or right of
// the range gather in a column of their own on each side, so the line still
// leaves the plot where it did.
QList<QPointF> ThinnedPointsOf(const measure::Curve& curve, double low, double high, int columns)
{
    QList<QPointF> points;
    points.reserve(4 * columns + 8);
    const double perVolt = columns / (high - low);
    const auto columnOf = [&](double volts) {
        return static_cast<int>(std::clamp(std::floor((volts - low) * perVolt), -1.0, double(columns)));
    };
    size_t first = 0;
    while (first < curve.size()) {
        const int column = columnOf(curve[first].voltage);
        size_t lowest = first, highest = first, last = first;
        for (size_t k = first + 1; k < curve.size() && columnOf(curve[k].voltage) == column; ++k) {
            last = k;
            if (curve[k].current < curve[lowest].current)
                lowest = k;
            if (curve[k].current > curve[highest].current)
                highest = k;
        }
        size_t kept[] = {first, std::min(lowest, highest), std::max(lowest, highest), last};
        for (size_t i = 0; i < std::size(kept); ++i) {
            if (i == 0 || kept[i] != kept[i - 1])
                points.append({curve[kept[i]].voltage, curve[kept[i]].current});
        }
        first = last + 1;
    }
    return points;
}

} // namespace

// What one curve has on the chart, made once in AddCurve.
struct CurveChart::Plotted {
    Look look;
    Axis axis;
    QLineSeries* line = nullptr;     // joins the points, where the look has a line
    QScatterSeries* marks = nullptr; // the points, where the look has markers
    QXYSeries* named = nullptr;      // the series the legend names
    QGraphicsPathItem* bars = nullptr;
    QGraphicsPathItem* falls = nullptr;
    measure::Curve points;
    std::vector<double> fallVoltages;
    // Kept with the points, so that updating another curve does not go
    // through every point of a long measured one.
    double lowest = 0;
    double highest = 0; // of the current, with the error bars on a simulated curve
    double leftmost = 0;
    double rightmost = 0;
    bool hasBars = false;
    // The range and width a thinned line was made for; none while it is drawn whole.
    struct Thinned {
        double low = 0;
        double high = 0;
        int columns = 0;
        bool operator==(const Thinned&) const = default;
    };
    std::optional<Thinned> thinned;
};

CurveChart::CurveChart(QWidget* parent)
    : QChartView(parent),
      // The view's own chart: one set in its place would leave this one to
      // whoever set it.
      chart_(chart()), voltageAxis_(NewAxis(tr("Beschleunigungsspannung U in V"))),
      currentAxis_(NewAxis(tr("Kollektorstrom I in pA"))), measuredAxis_(NewAxis(tr("Messung (Datei) I"))),
      plotClip_(new QGraphicsRectItem(chart_)), voltageMarker_(new QGraphicsPathItem(plotClip_))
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
    // The left axis draws the grid; a second one would only clutter it.
    measuredAxis_->setGridLineVisible(false);
    measuredAxis_->setMinorGridLineVisible(false);
    measuredAxis_->setVisible(false);
    chart_->addAxis(measuredAxis_, Qt::AlignRight);
    FitAxes();
    titleFont_ = chart_->titleFont();
    legendFont_ = chart_->legend()->font();
    for (const QValueAxis* axis : {voltageAxis_, currentAxis_, measuredAxis_})
        axisFonts_.emplace_back(axis->labelsFont(), axis->titleFont());

    plotClip_->setPen(Qt::NoPen);
    plotClip_->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    plotClip_->setZValue(DrawingsZ);
    voltageMarker_->setPen(QPen(QColor(MarkerColour), 2));
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        plotClip_->setRect(area);
        PlaceDrawings();
    });

    // Without a frame the viewport is the whole view, so the SVG matches the screen.
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Kennlinie"));
    // A click on the plot, a drag, or the arrow keys choose the voltage.
    setFocusPolicy(Qt::StrongFocus);
    SetVoltageMarker(0);
}

QString CurveChart::Description()
{
    return tr("Kollektorstrom über der Beschleunigungsspannung: simulierte Kennlinie "
              "und Einzelmessungen mit Fehlerbalken, eine Messung aus einer Datei "
              "und die Spannungen der Stromabfälle mit ihrem Abstand");
}

CurveChart::~CurveChart() = default;

CurveChart::CurveId CurveChart::AddCurve(const Look& look)
{
    Plotted curve;
    curve.look = look;
    curve.axis = look.axis;
    const QColor colour(look.colour);
    if (look.axis == Axis::Measured) {
        measuredAxis_->setLabelsColor(colour);
        measuredAxis_->setTitleBrush(colour);
        measuredAxis_->setLinePenColor(colour);
    }
    if (look.shape != Shape::Marks) {
        curve.line = new QLineSeries;
        curve.line->setPen(QPen(colour, 1.5));
    }
    if (look.shape != Shape::Line) {
        curve.marks = new QScatterSeries;
        curve.marks->setMarkerShape(look.marker);
        curve.marks->setColor(colour);
        curve.marks->setBorderColor(colour.darker(130));
    }
    curve.named = curve.marks ? static_cast<QXYSeries*>(curve.marks) : curve.line;
    curve.named->setName(look.name);
    AddSeries(curve);
    // Nothing in the legend until there are points.
    curve.named->setVisible(false);

    curve.bars = new QGraphicsPathItem(plotClip_);
    curve.bars->setPen(QPen(colour, 1.2));
    curve.falls = new QGraphicsPathItem(plotClip_);
    curve.falls->setPen(QPen(colour, 1.2, Qt::DashLine));
    SizeMarkers(curve);
    curves_.push_back(std::move(curve));
    listed_.push_back(static_cast<CurveId>(curves_.size() - 1));
    return listed_.back();
}

void CurveChart::AddSeries(const Plotted& curve)
{
    QValueAxis* currentAxis = curve.axis == Axis::Measured ? measuredAxis_ : currentAxis_;
    for (QXYSeries* series : {static_cast<QXYSeries*>(curve.line), static_cast<QXYSeries*>(curve.marks)}) {
        if (!series)
            continue;
        chart_->addSeries(series);
        series->attachAxis(voltageAxis_);
        series->attachAxis(currentAxis);
    }
    // The legend names a curve by its marks where it has both.
    if (curve.line && curve.marks) {
        for (QLegendMarker* marker : chart_->legend()->markers(curve.line))
            marker->setVisible(false);
    }
}

// Qt Charts lists the series in the order they were put on the chart: from
// the first curve out of place on, each is taken off and put on again.
void CurveChart::Arrange(const std::vector<CurveId>& ids)
{
    std::vector<size_t> places;
    for (const CurveId id : ids)
        places.push_back(static_cast<size_t>(std::find(listed_.begin(), listed_.end(), id) - listed_.begin()));
    std::sort(places.begin(), places.end());
    std::vector<CurveId> listed = listed_;
    for (size_t k = 0; k < places.size(); ++k)
        listed[places[k]] = ids[k];
    const auto first = std::mismatch(listed.begin(), listed.end(), listed_.begin()).first;
    if (first == listed.end())
        return;
    for (auto id = first; id != listed.end(); ++id) {
        const Plotted& curve = curves_.at(static_cast<size_t>(*id));
        for (QXYSeries* series : {static_cast<QXYSeries*>(curve.line), static_cast<QXYSeries*>(curve.marks)}) {
            if (series)
                chart_->removeSeries(series);
        }
    }
    for (auto id = first; id != listed.end(); ++id)
        AddSeries(curves_.at(static_cast<size_t>(*id)));
    listed_ = std::move(listed);
    PlaceLegend();
}

void CurveChart::SetPoints(CurveId id, measure::Curve points)
{
    Plotted& curve = curves_.at(static_cast<std::size_t>(id));
    curve.points = std::move(points);
    curve.lowest = curve.leftmost = std::numeric_limits<double>::infinity();
    curve.highest = curve.rightmost = -curve.lowest;
    curve.hasBars = false;
    for (const measure::CurvePoint& point : curve.points) {
        curve.lowest = std::min(curve.lowest, point.current);
        curve.highest = std::max(curve.highest, point.current + point.uncertainty);
        curve.leftmost = std::min(curve.leftmost, point.voltage);
        curve.rightmost = std::max(curve.rightmost, point.voltage);
        curve.hasBars = curve.hasBars || point.uncertainty > 0;
    }
    if (curve.line)
        curve.line->setPointsVisible(!curve.marks && curve.points.size() <= DenseMeasured);
    if (curve.marks)
        curve.marks->replace(PointsOf(curve.points));
    curve.named->setVisible(!curve.points.empty());
    PlaceLegend();
    FitAxes();
    Thin(curve, true);
    PlaceDrawings();
}

// A few names fit in a row below the plot; a family of curves would have
// each cut short there, and beside the plot the names would take its room,
// so then the ΔU panel's rows, in the curves' colours, stand for the legend.
// The row's font follows the zoom as far as every name in it stays whole,
// and no further than down to its designed size.
void CurveChart::PlaceLegend()
{
    QLegend& legend = *chart_->legend();
    const bool shown = NamesFitInARow();
    if (shown && legend.alignment() == Qt::AlignBottom) {
        constexpr double Step = 0.05;
        double factor = zoom_;
        legend.setFont(ZoomedFonts::Scaled(legendFont_, factor));
        while (factor > 1 && LegendRowWidth() > LegendRoom()) {
            factor = std::max(1.0, factor - Step);
            legend.setFont(ZoomedFonts::Scaled(legendFont_, factor));
        }
    }
    legend.setVisible(shown);
}

// Each shown name whole, with its mark and the room around it.
qreal CurveChart::LegendRowWidth() const
{
    const QFontMetricsF metrics(chart_->legend()->font());
    qreal width = 0;
    for (const Plotted& curve : curves_) {
        if (curve.named->isVisible())
            width += metrics.horizontalAdvance(curve.named->name()) + 2 * metrics.height();
    }
    return width;
}

// The chart's width within its margins and the legend's own.
qreal CurveChart::LegendRoom() const
{
    const QMargins margins = chart_->margins();
    constexpr int LegendMargins = 20;
    return chart_->size().width() - margins.left() - margins.right() - LegendMargins;
}

bool CurveChart::NamesFitInARow() const
{
    constexpr int MostInARow = 4;
    const auto named =
        std::count_if(curves_.begin(), curves_.end(), [](const Plotted& curve) { return curve.named->isVisible(); });
    return named <= MostInARow;
}

void CurveChart::SetName(CurveId id, const QString& name)
{
    curves_.at(static_cast<std::size_t>(id)).named->setName(name);
    PlaceLegend();
}

void CurveChart::SetMeasuredTitle(const QString& title)
{
    measuredAxis_->setTitleText(title);
}

// A line is thinned for the voltage range and the plot's width in pixels,
// and made again when either changes or its points do; a short one is
// drawn whole.
void CurveChart::Thin(Plotted& curve, bool changed)
{
    if (!curve.line)
        return;
    const int columns = std::max(100, static_cast<int>(chart_->plotArea().width()));
    std::optional<Plotted::Thinned> wanted;
    if (!curve.marks && curve.points.size() > 4 * static_cast<size_t>(columns))
        wanted = Plotted::Thinned{voltageLow_, voltageHigh_, columns};
    if (!changed && wanted == curve.thinned)
        return;
    curve.thinned = wanted;
    curve.line->replace(wanted ? ThinnedPointsOf(curve.points, wanted->low, wanted->high, wanted->columns)
                               : PointsOf(curve.points));
}

void CurveChart::SetZoom(double factor)
{
    zoom_ = factor;
    const auto scaled = [factor](const QFont& font) { return ZoomedFonts::Scaled(font, factor); };
    chart_->setTitleFont(scaled(titleFont_));
    QValueAxis* const axes[] = {voltageAxis_, currentAxis_, measuredAxis_};
    for (size_t k = 0; k < axisFonts_.size(); ++k) {
        axes[k]->setLabelsFont(scaled(axisFonts_[k].first));
        axes[k]->setTitleFont(scaled(axisFonts_[k].second));
    }
    for (const Plotted& curve : curves_)
        SizeMarkers(curve);
    PlaceLegend();
}

void CurveChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    PlaceLegend();
}

void CurveChart::SizeMarkers(const Plotted& curve)
{
    // A measured curve's markers, where they stay apart.
    if (curve.line)
        curve.line->setMarkerSize(LineMarkerSize * zoom_);
    if (curve.marks)
        curve.marks->setMarkerSize(MarkerSize * zoom_);
}

void CurveChart::SetFalls(CurveId id, const std::vector<double>& voltages)
{
    Plotted& curve = curves_.at(static_cast<std::size_t>(id));
    curve.fallVoltages = voltages;
    PlaceDrawings(curve);
}

void CurveChart::SetTitleNote(const QString& note)
{
    note_ = note;
    const QString title = tr("Kennlinie");
    chart_->setTitle(note.isEmpty() ? title : title + QStringLiteral("<br>") + note.toHtmlEscaped());
}

void CurveChart::SetVoltageMarker(double volts)
{
    markerVolts_ = volts;
    PlaceDrawings();
    // Screen readers hear each change of the description, so the voltage chosen here too.
    setAccessibleDescription(
        tr("%1. Eingestellte Beschleunigungsspannung: %2 V").arg(Description(), QLocale().toString(volts, 'f', 1)));
}

// The voltage under a point of the view, to a tenth of a volt; none outside the plot.
std::optional<double> CurveChart::VoltsAt(QPoint at) const
{
    const QPointF inChart = chart_->mapFromScene(mapToScene(at));
    const QRectF plot = chart_->plotArea();
    if (!plot.contains(inChart) || plot.width() <= 0)
        return std::nullopt;
    const double volts =
        voltageAxis_->min() + (inChart.x() - plot.left()) / plot.width() * (voltageAxis_->max() - voltageAxis_->min());
    return std::round(volts * 10) / 10;
}

void CurveChart::mousePressEvent(QMouseEvent* event)
{
    QChartView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    choosing_ = VoltsAt(event->position().toPoint()).has_value();
    if (choosing_)
        emit VoltageChosen(*VoltsAt(event->position().toPoint()));
}

// Dragging the marker, or anywhere across the plot, follows the pointer.
void CurveChart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    if (!choosing_ || !(event->buttons() & Qt::LeftButton))
        return;
    if (const auto volts = VoltsAt(event->position().toPoint()); volts && *volts != markerVolts_)
        emit VoltageChosen(*volts);
}

void CurveChart::mouseReleaseEvent(QMouseEvent* event)
{
    QChartView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        choosing_ = false;
}

// The arrow keys move the marker by a tenth of a volt, Page Up and Page Down by a volt.
void CurveChart::keyPressEvent(QKeyEvent* event)
{
    double step = 0;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: step = 0.1; break;
    case Qt::Key_Left:
    case Qt::Key_Down: step = -0.1; break;
    case Qt::Key_PageUp: step = 1; break;
    case Qt::Key_PageDown: step = -1; break;
    default: QChartView::keyPressEvent(event); return;
    }
    emit VoltageChosen(std::round((markerVolts_ + step) * 10) / 10);
}

void CurveChart::FitAxes()
{
    double top = 0;
    double measuredLow = std::numeric_limits<double>::infinity();
    double measuredHigh = -measuredLow;
    double left = 0;
    double right = VoltageEnd;
    for (const Plotted& curve : curves_) {
        if (curve.points.empty())
            continue;
        // The axis reaches as far as the widest curve: neon's to 80 V.
        right = std::max(right, curve.rightmost);
        if (curve.axis == Axis::Simulated) {
            top = std::max(top, curve.highest);
        } else {
            measuredLow = std::min(measuredLow, curve.lowest);
            measuredHigh = std::max(measuredHigh, curve.highest);
            // A measured curve may start below zero.
            left = std::min(left, curve.leftmost);
        }
    }
    ApplyScale(currentAxis_, CurrentScale(top));
    const bool measured = measuredLow <= measuredHigh;
    if (measured)
        ApplyScale(measuredAxis_, FittedScale(measuredLow, measuredHigh));
    measuredAxis_->setVisible(measured);
    if (left == 0 && right == VoltageEnd) {
        voltageAxis_->setTickType(QValueAxis::TicksFixed);
        voltageAxis_->setLabelFormat(QStringLiteral("%.0f"));
        voltageAxis_->setRange(0, VoltageEnd);
    } else {
        ApplyScale(voltageAxis_, FittedScale(left, right));
    }
    voltageLow_ = voltageAxis_->min();
    voltageHigh_ = voltageAxis_->max();
}

void CurveChart::PlaceDrawings()
{
    for (Plotted& curve : curves_) {
        Thin(curve, false);
        PlaceDrawings(curve);
    }
    QPainterPath marker;
    if (!curves_.empty()) {
        const QRectF area = chart_->plotArea();
        const qreal x = chart_->mapToPosition(QPointF(markerVolts_, 0), curves_.front().named).x();
        marker.moveTo(x, area.bottom());
        marker.lineTo(x, area.top());
    }
    voltageMarker_->setPath(marker);
}

// The bars and marks are drawn in the chart's pixels, so they are placed
// again whenever the plot area or an axis changes.
void CurveChart::PlaceDrawings(const Plotted& curve)
{
    const auto at = [&](double volts, double current) {
        return chart_->mapToPosition(QPointF(volts, current), curve.named);
    };
    QPainterPath bars;
    for (const measure::CurvePoint& point : curve.points) {
        if (!curve.hasBars)
            break;
        if (point.uncertainty <= 0)
            continue;
        const double v = point.voltage;
        const double low = point.current - point.uncertainty;
        const double high = point.current + point.uncertainty;
        bars.moveTo(at(v - CapHalfWidth, low));
        bars.lineTo(at(v + CapHalfWidth, low));
        bars.moveTo(at(v, low));
        bars.lineTo(at(v, high));
        bars.moveTo(at(v - CapHalfWidth, high));
        bars.lineTo(at(v + CapHalfWidth, high));
    }
    curve.bars->setPath(bars);

    const QRectF area = chart_->plotArea();
    QPainterPath falls;
    for (const double volts : curve.fallVoltages) {
        const qreal x = at(volts, 0).x();
        falls.moveTo(x, area.bottom());
        falls.lineTo(x, area.top());
    }
    curve.falls->setPath(falls);
}

QImage CurveChart::Picture()
{
    LayOutNow();
    return grab().toImage();
}

figure::Figure CurveChart::ForFigure(figure::Size size) const
{
    figure::Figure figure;
    figure.size = size;
    figure.title = tr("Kennlinie").toStdString();
    figure.note = note_.toStdString();
    figure.voltageTitle = voltageAxis_->titleText().toStdString();
    figure.simulatedTitle = currentAxis_->titleText().toStdString();
    figure.measuredTitle = measuredAxis_->titleText().toStdString();
    figure.decimalMark = QLocale().decimalPoint().front().toLatin1();
    for (const CurveId id : listed_) {
        const Plotted& curve = curves_.at(static_cast<size_t>(id));
        if (!curve.look.inFigure || curve.points.empty())
            continue;
        figure::Series series;
        series.name = curve.named->name().toStdString();
        const QRgb colour = curve.look.colour;
        series.colour = {static_cast<uint8_t>(qRed(colour)), static_cast<uint8_t>(qGreen(colour)),
                         static_cast<uint8_t>(qBlue(colour))};
        series.shape = curve.look.shape == Shape::Line    ? figure::Shape::Line
                       : curve.look.shape == Shape::Marks ? figure::Shape::Marks
                                                          : figure::Shape::LineAndMarks;
        series.axis = curve.axis == Axis::Measured ? figure::Axis::Measured : figure::Axis::Simulated;
        for (const measure::CurvePoint& point : curve.points)
            series.points.push_back({point.voltage, point.current});
        series.marks = curve.fallVoltages;
        figure.series.push_back(std::move(series));
    }
    return figure;
}

void CurveChart::LayOutNow()
{
    // Series and axes changed since the event loop last ran are placed only
    // when it runs next; a picture taken before would miss them.
    chart_->legend()->layout()->activate();
    chart_->layout()->activate();
    PlaceDrawings();
}
