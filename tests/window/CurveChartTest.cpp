#include "curve/CurveChart.h"

#include "QtPrinters.h"
#include "figure/FigureSvg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainterPath>
#include <QPointer>
#include <QScatterSeries>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using measure::Curve;
using Look = CurveChart::Look;
using Shape = CurveChart::Shape;

const Look Swept{"Durchlauf", qRgb(31, 90, 180), Shape::LineAndMarks};
const Look Runs{"Einzelmessungen", qRgb(200, 70, 20), Shape::Marks, QScatterSeries::MarkerShapeRectangle};
const Look Measured{"Messung (Datei)", qRgb(30, 140, 60), Shape::Line, QScatterSeries::MarkerShapeCircle,
                    CurveChart::Axis::Measured};

const Curve Three = {{5, 3, 0.5}, {10, 8, 0}, {15, 2, 1}};

// What the chart shows of one curve, read back in volts and picoamperes from
// its series and from the lines drawn in its colour.
struct Drawn {
    bool inLegend = false;
    QList<QPointF> marks;          // the points, with markers
    QList<QPointF> line;           // the joining line
    std::vector<QLineF> bars;      // the uprights of the error bars
    std::vector<QLineF> fallMarks; // dashed uprights
};

QList<QPointF> PointsOf(const Curve& curve)
{
    QList<QPointF> points;
    for (const measure::CurvePoint& point : curve)
        points.append({point.voltage, point.current});
    return points;
}

// The upright pieces of a path, turned back into values.
std::vector<QLineF> Uprights(const QPainterPath& path, QChart* chart, QAbstractSeries* series)
{
    std::vector<QLineF> uprights;
    for (int k = 0; k + 1 < path.elementCount(); ++k) {
        const QPainterPath::Element from = path.elementAt(k);
        const QPainterPath::Element to = path.elementAt(k + 1);
        if (!from.isMoveTo() || !to.isLineTo() || std::abs(from.x - to.x) > 1e-6)
            continue;
        uprights.emplace_back(chart->mapToValue(QPointF(from), series), chart->mapToValue(QPointF(to), series));
    }
    std::sort(uprights.begin(), uprights.end(), [](const QLineF& a, const QLineF& b) { return a.x1() < b.x1(); });
    return uprights;
}

Drawn DrawnOn(CurveChart& view, const Look& look)
{
    // As on the screen: laid out by the event loop, not by a picture taken.
    QCoreApplication::processEvents();
    QChart* chart = view.chart();
    Drawn drawn;
    QAbstractSeries* named = nullptr;
    for (QAbstractSeries* series : chart->series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        if (xy->color() != QColor(look.colour) && xy->pen().color() != QColor(look.colour))
            continue;
        const QList<QLegendMarker*> markers = chart->legend()->markers(series);
        const bool legend = !markers.isEmpty() && markers.front()->isVisible();
        if (xy->name() == look.name) {
            named = series;
            drawn.inLegend = legend && series->isVisible();
        }
        if (qobject_cast<QScatterSeries*>(series))
            drawn.marks = xy->points();
        else
            drawn.line = xy->points();
    }
    EXPECT_NE(named, nullptr) << "no series named " << look.name.toStdString();
    for (QGraphicsItem* item : view.scene()->items()) {
        auto* path = dynamic_cast<QGraphicsPathItem*>(item);
        if (!path || path->pen().color() != QColor(look.colour))
            continue;
        const std::vector<QLineF> uprights = Uprights(path->path(), chart, named);
        (path->pen().style() == Qt::DashLine ? drawn.fallMarks : drawn.bars) = uprights;
    }
    return drawn;
}

QValueAxis* AxisAt(QChart* chart, Qt::Alignment side)
{
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
        if (axis->alignment() == side)
            return qobject_cast<QValueAxis*>(axis);
    }
    return nullptr;
}

// Everything on the chart that an update might make or delete.
std::vector<QPointer<QObject>> Parts(CurveChart& view)
{
    std::vector<QPointer<QObject>> parts;
    for (QAbstractSeries* series : view.chart()->series())
        parts.emplace_back(series);
    for (QAbstractAxis* axis : view.chart()->axes())
        parts.emplace_back(axis);
    return parts;
}

// The items that draw a curve's error bars and fall marks.
std::vector<QGraphicsItem*> Drawings(CurveChart& view, const Look& look)
{
    std::vector<QGraphicsItem*> drawings;
    for (QGraphicsItem* item : view.scene()->items()) {
        auto* path = dynamic_cast<QGraphicsPathItem*>(item);
        if (path && path->pen().color() == QColor(look.colour))
            drawings.push_back(item);
    }
    return drawings;
}

class CurveChartTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(720, 480);
        view.show();
    }

    QValueAxis* CurrentAxis() const { return AxisAt(view.chart(), Qt::AlignLeft); }
    QValueAxis* MeasuredAxis() const { return AxisAt(view.chart(), Qt::AlignRight); }

    CurveChart view;
    const CurveChart::CurveId swept = view.AddCurve(Swept);
    const CurveChart::CurveId runs = view.AddCurve(Runs);
    const CurveChart::CurveId measured = view.AddCurve(Measured);
};

TEST_F(CurveChartTest, PointsWithBarsWhereTheUncertaintyIsKnown)
{
    for (const auto& [look, id] : {std::pair{Swept, swept}, std::pair{Runs, runs}}) {
        SCOPED_TRACE(look.name.toStdString());
        view.SetPoints(id, Three);
        const Drawn drawn = DrawnOn(view, look);
        EXPECT_TRUE(drawn.inLegend);
        EXPECT_EQ(drawn.marks, PointsOf(Three));
        EXPECT_EQ(drawn.line, look.shape == Shape::LineAndMarks ? PointsOf(Three) : QList<QPointF>{});
        // None at 10 V, whose uncertainty is unknown.
        EXPECT_EQ(drawn.bars, (std::vector<QLineF>{{5, 2.5, 5, 3.5}, {15, 1, 15, 3}}));
        view.SetPoints(id, {});
    }
}

TEST_F(CurveChartTest, UpdatesChangeThePointsInPlace)
{
    const auto parts = Parts(view);
    const std::vector<QGraphicsItem*> drawings = Drawings(view, Swept);
    const Curve updates[] = {Three, {{20, 4, 0.3}}, {}, Three};
    for (const Curve& update : updates) {
        view.SetPoints(swept, update);
        const Drawn drawn = DrawnOn(view, Swept);
        EXPECT_EQ(drawn.marks, PointsOf(update));
        EXPECT_EQ(drawn.bars.size(), static_cast<size_t>(std::count_if(update.begin(), update.end(),
                                                                       [](auto& p) { return p.uncertainty > 0; })));
        EXPECT_EQ(drawn.inLegend, !update.empty()) << "an empty curve has no place in the legend";
    }
    EXPECT_EQ(Parts(view), parts) << "the same series and axes, none made or deleted";
    EXPECT_EQ(Drawings(view, Swept), drawings) << "the bars and fall marks are drawn by the same items";
    EXPECT_EQ(drawings.size(), 2u);
}

TEST_F(CurveChartTest, EachCurveReplacesOnlyItself)
{
    view.SetPoints(swept, Three);
    view.SetPoints(runs, {{7, 5, 0.4}});
    view.SetFalls(swept, {4.9, 9.8});
    view.SetPoints(swept, {});
    EXPECT_FALSE(DrawnOn(view, Swept).inLegend);
    const Drawn fromRuns = DrawnOn(view, Runs);
    EXPECT_TRUE(fromRuns.inLegend);
    EXPECT_EQ(fromRuns.bars, (std::vector<QLineF>{{7, 4.6, 7, 5.4}}));
    EXPECT_EQ(DrawnOn(view, Swept).fallMarks.size(), 2u) << "the falls are set on their own";
}

TEST_F(CurveChartTest, CurrentAxisRisesAboveWhatIsShown)
{
    struct Row {
        const char* what;
        Curve swept;
        Curve fromRuns;
        Curve measured;
        double top;
    };
    const Row rows[] = {
        {"nothing shown", {}, {}, {}, 10},
        {"small currents", {{5, 2, 0.5}}, {}, {}, 10},
        {"uncertainty counts", {{5, 9, 3}}, {}, {}, 15},
        {"largest in between steps", {{5, 45, 2}}, {}, {}, 50},
        {"largest on a step", {{5, 50, 0}}, {}, {}, 60},
        {"points from runs higher", {{5, 20, 1}}, {{8, 120, 10}}, {}, 150},
        {"measured curve has its own axis", {{5, 2, 0}}, {}, {{5, 900, 0}}, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        view.SetPoints(swept, row.swept);
        view.SetPoints(runs, row.fromRuns);
        view.SetPoints(measured, row.measured);
        EXPECT_EQ(CurrentAxis()->min(), 0);
        EXPECT_DOUBLE_EQ(CurrentAxis()->max(), row.top);
    }
}

TEST_F(CurveChartTest, BarsAndFallMarksFollowTheAxisAndTheSize)
{
    view.SetPoints(swept, Three);
    view.SetFalls(swept, {4.9, 9.8, 14.7});
    const std::vector<QLineF> bars = {{5, 2.5, 5, 3.5}, {15, 1, 15, 3}};
    EXPECT_EQ(DrawnOn(view, Swept).fallMarks,
              (std::vector<QLineF>{{4.9, 0, 4.9, 10}, {9.8, 0, 9.8, 10}, {14.7, 0, 14.7, 10}}));

    view.SetPoints(runs, {{25, 80, 0}});
    ASSERT_EQ(CurrentAxis()->max(), 100);
    view.resize(500, 700);
    QCoreApplication::processEvents();
    const Drawn drawn = DrawnOn(view, Swept);
    EXPECT_EQ(drawn.bars, bars) << "placed again for the new scale and size";
    for (const QLineF& mark : drawn.fallMarks)
        EXPECT_EQ(mark, QLineF(mark.x1(), 0, mark.x1(), 100));

    view.SetFalls(swept, {});
    EXPECT_TRUE(DrawnOn(view, Swept).fallMarks.empty());
}

TEST_F(CurveChartTest, TitleCarriesTheNote)
{
    view.SetTitleNote("ΔU = 4,9 V ± 0,1 V");
    EXPECT_EQ(view.chart()->title(), "Kennlinie<br>ΔU = 4,9 V ± 0,1 V");
    view.SetTitleNote({});
    EXPECT_EQ(view.chart()->title(), "Kennlinie");
}

// A family's names would be cut short in a row below the plot and would take
// its room beside it: from five curves on the ΔU panel's rows name them and
// the plot keeps its width; a file, with no panel beside it, names them
// beside the plot. Below again once they are fewer.
TEST_F(CurveChartTest, AFamilyIsNamedByThePanelOnTheScreenAndBesideThePlotInAFile)
{
    view.SetPoints(swept, Three);
    view.SetPoints(runs, Three);
    QLegend* legend = view.chart()->legend();
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(legend->alignment(), Qt::AlignBottom);
    std::vector<CurveChart::CurveId> family;
    for (const char* name : {"U_G = 0,0 V", "U_G = 0,5 V", "U_G = 1,0 V"}) {
        family.push_back(view.AddCurve({name, qRgb(120, 40, 160), Shape::LineAndMarks}));
        view.SetPoints(family.back(), Three);
    }
    EXPECT_FALSE(legend->isVisible());
    QCoreApplication::processEvents();
    EXPECT_GE(view.chart()->plotArea().width(), view.width() * 2.0 / 3) << "the plot keeps its width";

    const figure::Figure figure = view.ForFigure(figure::Landscape);
    EXPECT_TRUE(std::any_of(figure.series.begin(), figure.series.end(), [](const figure::Series& s) {
        return s.name == "U_G = 0,5 V";
    })) << "the figure names every curve";
    EXPECT_FALSE(legend->isVisible()) << "and the screen is as it was";

    for (const CurveChart::CurveId curve : family)
        view.SetPoints(curve, {});
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(legend->alignment(), Qt::AlignBottom);
}

TEST_F(CurveChartTest, MeasuredCurveHasAnAxisOfItsOwn)
{
    struct Row {
        const char* what;
        Curve curve;
        double widest; // a range fitted to the data is no wider
    };
    const Row rows[] = {
        {"negative values", {{0, -0.2, 0}, {10, 0.35, 0}, {20, 0.1, 0}}, 1},
        {"flat", {{0, 5, 0}, {30, 5, 0}}, 10},
        {"flat at zero", {{0, 0, 0}, {30, 0, 0}}, 2},
        {"in amperes", {{0, 1e-12, 0}, {30, 3e-12, 0}}, 4e-12},
        {"at the reader's limit", {{0, -1e15, 0}, {30, 1e15, 0}}, 4e15},
    };
    ASSERT_NE(MeasuredAxis(), nullptr);
    EXPECT_FALSE(MeasuredAxis()->isVisible()) << "no measured curve, no axis";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        view.SetPoints(measured, row.curve);
        QValueAxis* axis = MeasuredAxis();
        EXPECT_TRUE(axis->isVisible());
        EXPECT_EQ(axis->titleText(), "Messung (Datei) I");
        const auto [low, high] = std::minmax_element(
            row.curve.begin(), row.curve.end(), [](const auto& a, const auto& b) { return a.current < b.current; });
        EXPECT_LT(axis->min(), axis->max());
        EXPECT_LE(axis->min(), low->current);
        EXPECT_GE(axis->max(), high->current);
        EXPECT_LE(axis->max() - axis->min(), row.widest);
        EXPECT_LE(QString::asprintf(qPrintable(axis->labelFormat()), axis->max()).size(), 8)
            << "a label short enough to read: " << axis->labelFormat().toStdString();
        const Drawn drawn = DrawnOn(view, Measured);
        EXPECT_TRUE(drawn.inLegend);
        EXPECT_EQ(drawn.line.size(), static_cast<qsizetype>(row.curve.size()));
        EXPECT_EQ(CurrentAxis()->max(), 10) << "the left axis stays as it was";
    }
    view.SetPoints(measured, {});
    EXPECT_FALSE(MeasuredAxis()->isVisible());
    EXPECT_FALSE(DrawnOn(view, Measured).inLegend);
}

// A measured line of far more points than the plot has pixel columns is
// drawn from a thinned copy, made again for a new width, that keeps the
// spikes a plain thinning would lose.
TEST_F(CurveChartTest, ALongMeasuredLineIsThinnedAndKeepsItsSpikes)
{
    Curve curve;
    constexpr int Count = 200'000;
    for (int k = 0; k < Count; ++k)
        curve.push_back({30.0 * k / (Count - 1), std::sin(k * 0.001), 0});
    curve[123'457].current = 50;
    curve[54'321].current = -50;
    view.SetPoints(measured, curve);
    QCoreApplication::processEvents();
    const auto has = [](const QList<QPointF>& line, const measure::CurvePoint& point) {
        return line.contains(QPointF(point.voltage, point.current));
    };
    qsizetype wideCount = 0;
    for (const int width : {720, 360}) {
        SCOPED_TRACE(width);
        view.resize(width, 480);
        QCoreApplication::processEvents();
        const QList<QPointF> line = DrawnOn(view, Measured).line;
        EXPECT_LE(line.size(), 4 * view.chart()->plotArea().width() + 8);
        EXPECT_GT(line.size(), view.chart()->plotArea().width());
        for (const int k : {0, 54'321, 123'457, Count - 1})
            EXPECT_TRUE(has(line, curve[k])) << "point " << k;
        if (wideCount > 0) {
            EXPECT_LT(line.size(), wideCount) << "thinned again for the narrower plot";
        }
        wideCount = line.size();
    }
    EXPECT_LE(MeasuredAxis()->min(), -50);
    EXPECT_GE(MeasuredAxis()->max(), 50);
}

// The texts an SVG file writes.
QStringList SvgTexts(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

class CurveChartExport : public CurveChartTest {
protected:
    void SetUp() override
    {
        CurveChartTest::SetUp();
        view.SetPoints(swept, Three);
        view.SetPoints(runs, {{7, 5, 0.4}});
        view.SetPoints(measured, {{0, 0.05, 0}, {15, 0.35, 0}, {30, 0.2, 0}});
        view.SetFalls(swept, {4.9, 9.8});
        view.SetTitleNote("ΔU = 4,9 V ± 0,1 V");
    }
};

TEST_F(CurveChartExport, PictureShowsWhatWasJustSet)
{
    const std::function<void()> changes[] = {
        [] {}, // what the fixture set
        [this] { view.SetPoints(measured, {}); },
        [this] {
            view.SetPoints(swept, {{3, 4, 1}});
        },
    };
    for (const auto& change : changes) {
        change();
        const QImage now = view.Picture();
        // Qt Charts lays out and drops its drawings from the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(now == view.Picture());
    }
}

// The figure for a report holds the curves with points, named, with their
// marks, and the titles; not the live point, not an empty curve.
TEST_F(CurveChartExport, TheFigureHoldsEveryCurveWithPointsButTheLiveOne)
{
    const CurveChart::CurveId live =
        view.AddCurve({"bei der eingestellten Spannung", qRgb(230, 20, 20), Shape::Marks,
                       QScatterSeries::MarkerShapeStar, CurveChart::Axis::Simulated, false});
    view.SetPoints(live, {{10, 8, 0}});
    view.AddCurve({"leer", qRgb(0, 0, 0), Shape::Line});
    view.SetMeasuredTitle("Messung (Datei) I in nA");
    const figure::Figure figure = view.ForFigure(figure::A5At300Dpi);
    EXPECT_EQ(figure.size, figure::A5At300Dpi);
    EXPECT_EQ(figure.title, "Kennlinie");
    EXPECT_EQ(figure.note, "ΔU = 4,9 V ± 0,1 V");
    EXPECT_EQ(figure.voltageTitle, "Beschleunigungsspannung U in V");
    EXPECT_EQ(figure.simulatedTitle, "Kollektorstrom I in pA");
    EXPECT_EQ(figure.measuredTitle, "Messung (Datei) I in nA");
    std::vector<std::string> names;
    for (const figure::Series& series : figure.series)
        names.push_back(series.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Durchlauf", "Einzelmessungen", "Messung (Datei)"}));
    ASSERT_EQ(figure.series.size(), 3u);
    EXPECT_EQ(figure.series[0].marks, (std::vector<double>{4.9, 9.8}));
    EXPECT_EQ(figure.series[0].colour, (figure::Colour{31, 90, 180}));
    EXPECT_EQ(figure.series[2].axis, figure::Axis::Measured);
    EXPECT_EQ(figure.series[2].shape, figure::Shape::Line);
    EXPECT_EQ(figure.series[2].points.size(), 3u);
}

// A German number format for the application while it lives.
class GermanNumbers : public testing::Test {
protected:
    GermanNumbers() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanNumbers() override { QLocale::setDefault(before); }

    const QLocale before;
};

TEST_F(GermanNumbers, ChartWritesDecimalCommas)
{
    CurveChart view; // never shown: an export must not depend on it
    view.resize(720, 480);
    view.SetPoints(view.AddCurve(Measured), {{0, 0.05, 0}, {30, 0.35, 0}});
    const QByteArray svg = QByteArray::fromStdString(figure::FigureSvg(view.ForFigure(figure::Landscape)));
    const QStringList texts = SvgTexts(svg);
    EXPECT_TRUE(texts.contains("0,20")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("0.20"));
}

} // namespace
