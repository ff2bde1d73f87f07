#include "CurveChart.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPointer>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QPointF& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QLineF& l, std::ostream* os)
{
    *os << "(" << l.x1() << ", " << l.y1() << ") to (" << l.x2() << ", " << l.y2() << ")";
}
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

namespace {

using measure::Curve;

// What the chart draws, sorted by how it looks rather than by how it was made.
struct Drawn {
    QStringList legend;                   // names of the series the legend shows
    std::vector<QList<QPointF>> marks;    // points of the series in the legend
    std::vector<QList<QPointF>> lines;    // joining lines kept out of the legend
    std::vector<QRectF> bars;             // boxes around the short solid uprights
    std::vector<QLineF> fallMarks;        // dashed uprights
};

QRectF BoxOf(const QList<QPointF>& points)
{
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [bottom, top] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return QRectF(QPointF(left->x(), bottom->y()), QPointF(right->x(), top->y()));
}

Drawn DrawnOn(CurveChart& view)
{
    view.Picture(); // the legend settles which markers it shows when it is laid out
    QChart* chart = view.chart();
    Drawn drawn;
    for (QAbstractSeries* series : chart->series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        EXPECT_NE(xy, nullptr) << "every part is drawn by point series";
        if (!xy)
            continue;
        const QList<QPointF> points = xy->points();
        const QList<QLegendMarker*> markers = chart->legend()->markers(series);
        const bool inLegend = !markers.isEmpty() && markers.front()->isVisible();
        if (inLegend) {
            drawn.legend << series->name();
            drawn.marks.push_back(points);
        } else if (xy->pen().style() == Qt::DashLine) {
            drawn.fallMarks.push_back(QLineF(points.front(), points.back()));
        } else if (const QRectF box = BoxOf(points); box.width() < 1 && box.height() > 0) {
            drawn.bars.push_back(box);
        } else {
            drawn.lines.push_back(points);
        }
    }
    return drawn;
}

QList<QPointF> PointsOf(const Curve& curve)
{
    QList<QPointF> points;
    for (const measure::CurvePoint& point : curve)
        points.append({point.voltage, point.current});
    return points;
}

// The middles of the error bars, by voltage.
std::vector<QPointF> BarCentres(const Drawn& drawn)
{
    std::vector<QPointF> centres;
    for (const QRectF& bar : drawn.bars)
        centres.push_back(bar.center());
    std::sort(centres.begin(), centres.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return centres;
}

QValueAxis* AxisAt(QChart* chart, Qt::Alignment side)
{
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
        if (axis->alignment() == side)
            return qobject_cast<QValueAxis*>(axis);
    }
    return nullptr;
}

std::vector<QPointer<QObject>> Watch(QChart* chart)
{
    std::vector<QPointer<QObject>> watched;
    for (QAbstractSeries* series : chart->series())
        watched.emplace_back(series);
    for (QAbstractAxis* axis : chart->axes())
        watched.emplace_back(axis);
    return watched;
}

// How many of `watched` still live, leaving out the chart's two lasting axes.
int Survivors(const std::vector<QPointer<QObject>>& watched, QChart* chart)
{
    const QList<QAbstractAxis*> fixed = {chart->axes(Qt::Horizontal).front(), AxisAt(chart, Qt::AlignLeft)};
    return static_cast<int>(std::count_if(watched.begin(), watched.end(), [&](const QPointer<QObject>& o) {
        return o && !fixed.contains(qobject_cast<QAbstractAxis*>(o.data()));
    }));
}

const Curve Three = {{5, 3, 0.5}, {10, 8, 0}, {15, 2, 1}};

class CurveChartTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(720, 480);
        view.show();
    }

    Drawn Shown() { return DrawnOn(view); }
    QValueAxis* CurrentAxis() const { return AxisAt(view.chart(), Qt::AlignLeft); }
    QValueAxis* ImportedAxis() const { return AxisAt(view.chart(), Qt::AlignRight); }

    CurveChart view;
};

struct PointPart {
    const char* what;
    std::function<void(CurveChart&, const Curve&)> set;
    QString name;
    bool joined;
};

const PointPart PointParts[] = {
    {"swept", &CurveChart::SetSwept, "Durchlauf", true},
    {"from runs", &CurveChart::SetFromRuns, "Einzelmessungen", false},
};

TEST(CurveChartParts, PointsWithBarsWhereTheUncertaintyIsKnown)
{
    for (const PointPart& part : PointParts) {
        SCOPED_TRACE(part.what);
        CurveChart view;
        part.set(view, Three);
        const Drawn drawn = DrawnOn(view);
        EXPECT_EQ(drawn.legend, QStringList{part.name});
        EXPECT_EQ(drawn.marks, std::vector{PointsOf(Three)});
        const std::vector<QList<QPointF>> joining = {PointsOf(Three)};
        EXPECT_EQ(drawn.lines, part.joined ? joining : std::vector<QList<QPointF>>{});
        // None at 10 V, whose uncertainty is unknown.
        EXPECT_EQ(BarCentres(drawn), (std::vector<QPointF>{{5, 3}, {15, 2}}));
        std::vector<double> heights;
        for (const QRectF& bar : drawn.bars)
            heights.push_back(bar.height());
        std::sort(heights.begin(), heights.end());
        EXPECT_EQ(heights, (std::vector<double>{1, 2}));
    }
}

TEST(CurveChartParts, ReplacingAndClearingLeaveNothingBehind)
{
    for (const PointPart& part : PointParts) {
        SCOPED_TRACE(part.what);
        CurveChart view;
        part.set(view, Three);
        const auto first = Watch(view.chart());

        part.set(view, {{20, 4, 0.3}});
        EXPECT_EQ(Survivors(first, view.chart()), 0);
        const Drawn drawn = DrawnOn(view);
        EXPECT_EQ(drawn.marks, (std::vector{QList<QPointF>{{20, 4}}}));
        EXPECT_EQ(BarCentres(drawn), (std::vector<QPointF>{{20, 4}}));

        const auto second = Watch(view.chart());
        part.set(view, {});
        EXPECT_EQ(Survivors(second, view.chart()), 0);
        EXPECT_TRUE(view.chart()->series().isEmpty());
    }
}

TEST_F(CurveChartTest, EachPartReplacesOnlyItself)
{
    view.SetSwept(Three);
    view.SetFromRuns({{7, 5, 0.4}});
    view.SetImported({{0, 1, 0}, {30, 2, 0}});
    view.SetFalls({4.9, 9.8}, "ΔU = 4,9 V ± 0,1 V");
    EXPECT_EQ(Shown().legend, (QStringList{"Durchlauf", "Einzelmessungen", "Messung (Datei)"}));
    const auto all = Watch(view.chart());

    view.SetSwept({});
    EXPECT_EQ(Shown().legend, (QStringList{"Einzelmessungen", "Messung (Datei)"}));
    EXPECT_EQ(BarCentres(Shown()), (std::vector<QPointF>{{7, 5}}));
    EXPECT_EQ(Shown().fallMarks.size(), 2u);

    view.SetFromRuns({});
    view.SetImported({});
    view.SetFalls({}, {});
    EXPECT_TRUE(view.chart()->series().isEmpty());
    EXPECT_EQ(view.chart()->axes().size(), 2);
    EXPECT_EQ(Survivors(all, view.chart()), 0);
}

TEST_F(CurveChartTest, CurrentAxisRisesAboveWhatIsShown)
{
    struct Row {
        const char* what;
        Curve swept;
        Curve fromRuns;
        Curve imported;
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
        view.SetSwept(row.swept);
        view.SetFromRuns(row.fromRuns);
        view.SetImported(row.imported);
        EXPECT_EQ(CurrentAxis()->min(), 0);
        EXPECT_DOUBLE_EQ(CurrentAxis()->max(), row.top);
    }
}

TEST_F(CurveChartTest, FallMarksSpanTheCurrentAxis)
{
    view.SetFalls({4.9, 9.8, 14.7}, "ΔU = 4,9 V ± 0,1 V");
    EXPECT_TRUE(view.chart()->title().contains("ΔU = 4,9 V ± 0,1 V"));
    EXPECT_EQ(Shown().fallMarks,
              (std::vector<QLineF>{{4.9, 0, 4.9, 10}, {9.8, 0, 9.8, 10}, {14.7, 0, 14.7, 10}}));

    view.SetSwept({{5, 80, 0}});
    ASSERT_EQ(CurrentAxis()->max(), 100);
    for (const QLineF& mark : Shown().fallMarks)
        EXPECT_EQ(mark, QLineF(mark.x1(), 0, mark.x1(), 100));

    view.SetFalls({}, {});
    EXPECT_TRUE(Shown().fallMarks.empty());
    EXPECT_FALSE(view.chart()->title().contains("ΔU"));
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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        view.SetImported(row.curve);
        QValueAxis* axis = ImportedAxis();
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->titleText(), "Messung (Datei) I");
        EXPECT_EQ(view.chart()->axes(Qt::Vertical).size(), 2) << "the one before is gone";
        const auto [low, high] = std::minmax_element(row.curve.begin(), row.curve.end(),
                                                     [](const auto& a, const auto& b) { return a.current < b.current; });
        EXPECT_LT(axis->min(), axis->max());
        EXPECT_LE(axis->min(), low->current);
        EXPECT_GE(axis->max(), high->current);
        EXPECT_LE(axis->max() - axis->min(), row.widest);

        const QList<QAbstractSeries*> series = view.chart()->series();
        ASSERT_EQ(series.size(), 1);
        EXPECT_EQ(series.front()->name(), "Messung (Datei)");
        EXPECT_TRUE(series.front()->attachedAxes().contains(axis));
        EXPECT_EQ(CurrentAxis()->max(), 10) << "the left axis stays as it was";
    }

    view.SetImported({});
    EXPECT_EQ(ImportedAxis(), nullptr);
    EXPECT_TRUE(view.chart()->series().isEmpty());
}

// The texts an SVG file writes.
QStringList SvgTexts(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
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
        view.SetSwept(Three);
        view.SetFromRuns({{7, 5, 0.4}});
        view.SetImported({{0, 0.05, 0}, {15, 0.35, 0}, {30, 0.2, 0}});
        view.SetFalls({4.9, 9.8}, "ΔU = 4,9 V ± 0,1 V");
        ASSERT_TRUE(dir.isValid());
    }

    QString Path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(CurveChartExport, PngIsThePictureOnTheScreen)
{
    ASSERT_TRUE(view.SavePng(Path("kennlinie.png")));
    const QImage saved(Path("kennlinie.png"));
    const QImage picture = view.Picture();
    ASSERT_EQ(picture.size(), view.size());
    ASSERT_EQ(saved.size(), picture.size());
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_ARGB32) == picture.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(CurveChartExport, PictureShowsWhatWasJustSet)
{
    const std::function<void()> changes[] = {
        [] {}, // what the fixture set
        [this] { view.SetImported({}); },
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

TEST_F(CurveChartExport, SvgHoldsThePlotAtTheViewsSize)
{
    ASSERT_TRUE(view.SaveSvg(Path("kennlinie.svg")));
    const QSvgRenderer renderer(Path("kennlinie.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), view.rect());
    const QStringList texts = SvgTexts(Path("kennlinie.svg"));
    for (const char* text : {"Kennlinie", "Beschleunigungsspannung U in V", "Kollektorstrom I in pA",
                             "Messung (Datei) I", "Durchlauf", "Einzelmessungen", "Messung (Datei)"}) {
        EXPECT_TRUE(texts.contains(text)) << text;
    }
}

TEST_F(CurveChartExport, UnwritablePlacesFail)
{
    for (const QString& path : {Path("missing/kennlinie"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(view.SavePng(path));
        EXPECT_FALSE(view.SaveSvg(path));
    }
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
    view.SetImported({{0, 0.05, 0}, {30, 0.35, 0}});
    QTemporaryDir dir;
    ASSERT_TRUE(view.SaveSvg(dir.filePath("kennlinie.svg")));
    const QStringList texts = SvgTexts(dir.filePath("kennlinie.svg"));
    EXPECT_TRUE(texts.contains("0,2")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("0.2"));
}

} // namespace
