#include "CurveWindow.h"
#include "InstrumentBar.h"

#include "FileSizeLimit.h"
#include "ScratchFiles.h"
#include "measure/CurveCsv.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXYSeries>

#include <gtest/gtest.h>

#include <variant>

#include <set>

#include <sstream>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The sweep's curve at the standard retarding voltage, as its legend names it.
QString SweptAtStandard()
{
    return QStringLiteral("U_G = %1 V").arg(QLocale().toString(1.5, 'f', 1));
}

using Write = bool (CurveWindow::*)(const QString&);

class CurveWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        measure::Curve points;
        for (int k = 0; k <= 60; ++k)
            points.push_back({k * 0.5, 10.0 + k % 10, 1.5, 100, 3e-7});
        window.SetRunPoints(points);
        window.show();
    }

    // The text of the message the window shows now, closing it; empty for none.
    QString TakeMessage()
    {
        QString text;
        for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
            text = box->text();
            box->done(QMessageBox::Ok);
            delete box;
        }
        return text;
    }

    QAction* MenuAction(const QString& text)
    {
        for (QAction* menu : window.findChild<QMenuBar*>()->actions()) {
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }

    // The points the chart draws for the curve of that name.
    QList<QPointF> Drawn(const QString& name)
    {
        for (QAbstractSeries* series : window.findChild<QChartView*>()->chart()->series()) {
            if (series->name() == name)
                return static_cast<QXYSeries*>(series)->points();
        }
        return {};
    }

    QTemporaryDir dir;
    CurveWindow window;
};

TEST_F(CurveWindowTest, AFailedExportKeepsTheOldFileAndSaysWhy)
{
    struct Row {
        const char* what;
        Write write;
    };
    const Row rows[] = {
        {"CSV", &CurveWindow::WriteCsv}, {"PNG", &CurveWindow::WritePng}, {"SVG", &CurveWindow::WriteSvg}};
    const QString path = dir.filePath("kennlinie");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Put(path, "old contents");
        bool written = true;
        {
            const FileSizeLimit limit(256);
            written = (window.*row.write)(path);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Contents(path), "old contents");
        EXPECT_EQ(TakeMessage(), "Die Datei „kennlinie“ konnte nicht gespeichert werden: die Datei wäre zu groß.");

        EXPECT_TRUE((window.*row.write)(path)) << "without the limit it works";
        EXPECT_GT(Contents(path).size(), 256);
        EXPECT_EQ(TakeMessage(), "");
    }
}

TEST_F(CurveWindowTest, AFileThatCannotBeReadChangesNothing)
{
    const QString good = dir.filePath("gemessen.csv");
    Put(good, "U;I\n1;2\n3;4\n");
    ASSERT_TRUE(window.ImportFrom(good));
    const QList<QPointF> measured = {{1, 2}, {3, 4}};
    ASSERT_EQ(Drawn("Messung (Datei)"), measured);

    EXPECT_FALSE(window.ImportFrom(dir.filePath("fehlt.csv")));
    EXPECT_EQ(TakeMessage(), "Die Datei „fehlt.csv“ konnte nicht geöffnet werden: die Datei gibt es nicht.");
    EXPECT_FALSE(window.ImportFrom(dir.path()));
    EXPECT_FALSE(TakeMessage().isEmpty());
    EXPECT_EQ(Drawn("Messung (Datei)"), measured);
}

TEST_F(CurveWindowTest, MenuItemsAndButtonsAreOneCommand)
{
    QAction* sweep = MenuAction("Kennlinie &aufnehmen");
    QAction* cancel = MenuAction("Aufnahme a&bbrechen");
    auto* sweepButton = window.findChild<QPushButton*>("sweepButton");
    auto* cancelButton = window.findChild<QPushButton*>("cancelButton");
    ASSERT_TRUE(sweep && cancel && sweepButton && cancelButton);
    EXPECT_EQ(sweepButton->text(), sweep->text());
    EXPECT_FALSE(cancel->isEnabled());

    // Three points, so the sweep is over soon.
    window.StartSweep(measure::SweepPlan{0, 10, 5, 1});
    EXPECT_FALSE(sweep->isEnabled());
    EXPECT_FALSE(sweepButton->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(cancelButton->isEnabled());
    EXPECT_TRUE(cancelButton->isVisible());
    cancelButton->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 60000));
    EXPECT_TRUE(sweep->isEnabled());
    EXPECT_TRUE(sweepButton->isEnabled());
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_FALSE(cancelButton->isVisible());
}

TEST_F(CurveWindowTest, ThePresentVoltageIsMarkedAndItsPointDrawnApart)
{
    QChart* chart = window.findChild<QChartView*>()->chart();
    const auto markedVolts = [&] {
        for (QGraphicsItem* item : chart->scene()->items()) {
            auto* path = dynamic_cast<QGraphicsPathItem*>(item);
            if (path && path->pen().color() == QColor(0, 128, 255) && path->path().elementCount() > 0)
                return chart->mapToValue(path->path().elementAt(0), chart->series().front()).x();
        }
        return -1.0;
    };
    for (const double volts : {10.0, 4.5}) {
        window.SetPresentVoltage(volts);
        QCoreApplication::processEvents();
        EXPECT_NEAR(markedVolts(), volts, 1e-9);
        EXPECT_EQ(Drawn("bei der eingestellten Spannung"),
                  (QList<QPointF>{{volts, 10.0 + static_cast<int>(volts * 2) % 10}}));
    }
    window.SetPresentVoltage(10.3);
    EXPECT_TRUE(Drawn("bei der eingestellten Spannung").isEmpty()) << "no point gathered there yet";
}

TEST_F(CurveWindowTest, SweptPointsShowAsTheyCome)
{
    window.StartSweep(); // the whole curve: its coarse pass takes seconds
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Drawn(SweptAtStandard()).isEmpty(); }, 120000));
    EXPECT_TRUE(window.Sweeping()) << "the first points show while the sweep goes on";
    EXPECT_LT(Drawn(SweptAtStandard()).size(), 61);
    window.CancelSweep();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 120000));
    EXPECT_FALSE(Drawn(SweptAtStandard()).isEmpty()) << "a cancelled sweep keeps what it has shown";
}

// Each sweep at another retarding voltage is a curve of its own; the runs'
// points show at the retarding voltage they were gathered at; the CSV holds
// the whole family and "Kurve leeren" clears it all.
TEST_F(CurveWindowTest, SweepsAtRetardingVoltagesMakeAFamily)
{
    const auto name = [](double volts) { return QStringLiteral("U_G = %1 V").arg(QLocale().toString(volts, 'f', 1)); };
    const auto sweepAt = [&](int tenths) {
        window.SetPresentRetarding(tenths);
        window.StartSweep(measure::SweepPlan{40, 60, 5, 3, tenths}); // 4 .. 6 V, as "aufnehmen" would at that setting
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 120000));
    };
    sweepAt(0);
    EXPECT_TRUE(Drawn("Einzelmessungen").isEmpty()) << "the runs' points were gathered at 1.5 V";
    sweepAt(30);
    const QList<QPointF> open = Drawn(name(0.0));
    const QList<QPointF> closed = Drawn(name(3.0));
    ASSERT_EQ(open.size(), 5);
    ASSERT_EQ(closed.size(), 5);
    EXPECT_GT(open[2].y(), 0) << "at 5 V no retarding voltage lets the slow electrons through";
    EXPECT_EQ(closed[2].y(), 0) << "3.0 V holds them back";
    window.SetPresentRetarding(15);
    EXPECT_EQ(Drawn("Einzelmessungen").size(), 61);

    const QString path = dir.filePath("schar.csv");
    ASSERT_TRUE(window.WriteCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::istringstream in(file.readAll().toStdString());
    const auto read = measure::ReadCurveCsv(in);
    ASSERT_TRUE(std::holds_alternative<measure::Curve>(read));
    std::set<double> retarding;
    for (const measure::CurvePoint& point : std::get<measure::Curve>(read))
        retarding.insert(point.retarding);
    EXPECT_EQ(retarding, (std::set<double>{0.0, 3.0}));

    MenuAction("Kurve &leeren")->trigger();
    EXPECT_TRUE(Drawn(name(0.0)).isEmpty());
    EXPECT_TRUE(Drawn(name(3.0)).isEmpty());
}

TEST_F(CurveWindowTest, SpacingPanelHasAnEntryPerCurveWithPoints)
{
    auto* panel = window.findChild<QListWidget*>("spacing");
    ASSERT_NE(panel, nullptr);
    const auto shown = [panel] {
        QStringList texts;
        for (int k = 0; k < panel->count(); ++k) {
            if (!panel->item(k)->isHidden())
                texts << panel->item(k)->text();
        }
        return texts;
    };
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().startsWith("Einzelmessungen\n")) << shown().front().toStdString();
    EXPECT_EQ(panel->accessibleDescription(), shown().front()) << "what a screen reader gets";

    MenuAction("Kurve &leeren")->trigger();
    EXPECT_EQ(shown(), QStringList{"noch keine Kennlinie"}) << "until there is data, the panel says so";
    EXPECT_EQ(panel->accessibleDescription(), "noch keine Kennlinie");
}

} // namespace

namespace {

TEST(InstrumentBar, TheMeterSaysWhatItShowsToScreenReadersToo)
{
    InstrumentBar bar;
    auto* meter = bar.findChild<QLabel*>("meter");
    ASSERT_NE(meter, nullptr);
    const QLocale locale;
    const struct {
        const char* what;
        std::optional<measure::Current> current;
        bool running;
        QString text;
    } rows[] = {
        {"no run", std::nullopt, false, "\u2013"},
        {"counting towards the first reading", std::nullopt, true, "misst \u2026"},
        {"a reading", measure::Current{12.34, 1.06}, true,
         locale.toString(12.3, 'f', 1) + " pA \u00B1 " + locale.toString(1.1, 'f', 1) + " pA"},
        {"a true zero", measure::Current{0, 5.33}, true,
         locale.toString(0.0, 'f', 1) + " pA \u00B1 " + locale.toString(5.3, 'f', 1) + " pA"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        bar.ShowCurrent(row.current, row.running);
        EXPECT_EQ(meter->text(), row.text);
        EXPECT_EQ(meter->accessibleName(), "Kollektorstrom");
        EXPECT_EQ(meter->accessibleDescription(), row.text);
    }
}

} // namespace
