// The ΔU panel where the layout rule puts it: all its columns in sight or,
// folded, in each row's tooltip, never a sideways scroll bar, and the order
// plot wholly seen at its foot.

#include "RunningForm.h"
#include "curve/CurveWindow.h"
#include "curve/OrderPlot.h"
#include "curve/SpacingPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class CurvePanel : public RunningForm {
public:
    void SetUp() override
    {
        QSettings().clear();
        // The designed zoom, as a user chose it: the cases are sized for it.
        QSettings().setValue(QStringLiteral("window/zoom"), QStringLiteral("100"));
        RunningForm::SetUp();
    }
};

// Minima of four orders climbing as the excitation energy's line does.
std::vector<analysis::Minimum> Minima()
{
    return {{6.6, 0.1, 1}, {11.6, 0.1, 2}, {16.8, 0.1, 3}, {22.2, 0.1, 4}};
}

enum class Fit { Beside, FirstColumn, Below };

TEST_F(CurvePanel, ALongNameNeverScrollsSidewaysAndTheOrderPlotStaysInSight)
{
    // Room for the curve beside the form, so that it shows in the tube's view.
    form->resize(3000, 1000);
    QCoreApplication::processEvents();
    CurveWindow& curve = FormProbe(*form).ShowCurve();
    auto* panel = curve.findChild<SpacingPanel*>();
    ASSERT_NE(panel, nullptr);
    const QString name = QStringLiteral("Messung vom Dienstag, Gruppe 3, Quecksilber bei 180 °C, Gegenspannung 1,5 V");
    const int entry = panel->AddEntry(name, qRgb(200, 40, 40));
    panel->SetMinima(entry, name, Minima());
    QTreeWidgetItem* row = panel->topLevelItem(entry);

    struct Case {
        const char* name;
        QSize window;
        bool curveLarge;
        Fit fit;
    };
    const Case cases[] = {
        {"a wide curve beside the form", {3000, 1000}, false, Fit::Beside},
        {"a narrow curve beside the form", {2200, 1000}, false, Fit::Below},
        {"the curve below the form", {1300, 1500}, false, Fit::Below},
        {"the curve view, wide and low", {3000, 560}, true, Fit::Beside},
        {"the curve view, below a landscape chart", {1700, 1000}, true, Fit::Below},
        {"the curve view, low and narrower", {1300, 600}, true, Fit::FirstColumn},
        {"the curve view, low and narrow", {1000, 1000}, true, Fit::Below},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.curveLarge)
            form->findChild<QAction*>(QStringLiteral("curveView"))->trigger();
        form->resize(c.window);
        QCoreApplication::processEvents();
        ASSERT_TRUE(curve.isVisible()) << "the curve finds readable room";
        ASSERT_TRUE(panel->isVisible());
        const bool below = panel->x() < curve.width() / 4;
        const Fit fit = panel->isColumnHidden(1) ? Fit::FirstColumn : below ? Fit::Below : Fit::Beside;
        EXPECT_EQ(fit, c.fit);

        EXPECT_EQ(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(panel->horizontalScrollBar()->isVisible());
        const int seen = panel->viewport()->width();
        for (int column = 0; column < panel->columnCount(); ++column) {
            SCOPED_TRACE(column);
            if (panel->isColumnHidden(column)) {
                ASSERT_GT(column, 0) << "the first column always shows";
                EXPECT_TRUE(row->toolTip(0).contains(row->text(column)))
                    << "folded, its text is in the row's tooltip: " << row->toolTip(0).toStdString();
                continue;
            }
            const int right = panel->header()->sectionViewportPosition(column) + panel->header()->sectionSize(column);
            EXPECT_GE(panel->header()->sectionViewportPosition(column), 0);
            EXPECT_LE(right, seen) << "the column is whole in sight";
            EXPECT_GT(panel->header()->sectionSize(column), panel->fontMetrics().horizontalAdvance(row->text(column)))
                << "and its text not cut";
        }

        auto* plot = panel->findChild<OrderPlot*>();
        ASSERT_NE(plot, nullptr);
        ASSERT_TRUE(plot->isVisible());
        const QRect plotted(plot->mapTo(panel, QPoint()), plot->size());
        EXPECT_GE(plotted.height(), plot->sizeHint().height() / 2);
        EXPECT_TRUE(panel->contentsRect().contains(plotted)) << "the order plot is inside the panel";
        EXPECT_FALSE(plotted.intersects(panel->viewport()->geometry())) << "and no row scrolls under it";
        const QRect shown = panel->visibleRegion().boundingRect();
        EXPECT_TRUE(shown.contains(plotted)) << "nothing covers it";
    }
}

} // namespace

namespace {

// Rows put in another order keep what they show: hidden or not, opened,
// chosen, ticked, each line of places across the columns; and they tell
// nothing, as no user did anything.
TEST(SpacingPanelRows, RowsArrangedKeepWhatTheyShowAndTellNothing)
{
    SpacingPanel panel;
    const int a = panel.AddEntry(QStringLiteral("A"), qRgb(200, 0, 0));
    const int b = panel.AddEntry(QStringLiteral("B"), qRgb(0, 200, 0));
    const int c = panel.AddEntry(QStringLiteral("C"), qRgb(0, 0, 200));
    panel.SetFalls(a, {5, 10, 15});
    panel.SetFalls(b, {5, 10, 15, 20});
    panel.SetShown(b, false);
    panel.Select(b);
    const auto row = [&](const char* name) { return panel.findItems(QLatin1String(name), Qt::MatchExactly).front(); };
    row("B")->setExpanded(true);
    int told = 0;
    QObject::connect(&panel, &SpacingPanel::Chosen, [&] { ++told; });
    QObject::connect(&panel, &SpacingPanel::ShownToggled, [&] { ++told; });

    panel.Arrange({c, b, a});
    QStringList order;
    for (int k = 0; k < panel.topLevelItemCount(); ++k)
        order << panel.topLevelItem(k)->text(0);
    EXPECT_EQ(order, (QStringList{QStringLiteral("noch keine Kennlinie"), "C", "B", "A"}));
    EXPECT_TRUE(row("C")->isHidden()) << "no falls yet";
    EXPECT_FALSE(row("A")->isHidden());
    EXPECT_FALSE(row("B")->isHidden());
    EXPECT_TRUE(row("B")->isExpanded());
    EXPECT_TRUE(row("B")->isSelected());
    EXPECT_EQ(row("B")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(row("A")->checkState(0), Qt::Checked);
    ASSERT_EQ(row("B")->childCount(), 4);
    for (int k = 0; k < row("B")->childCount(); ++k)
        EXPECT_TRUE(row("B")->child(k)->isFirstColumnSpanned()) << k;
    EXPECT_TRUE(panel.topLevelItem(0)->isHidden()) << "the placeholder, while rows show";
    EXPECT_EQ(told, 0);

    // The rows still answer for their entries: a tick taken away tells its own.
    std::vector<int> toggled;
    QObject::connect(&panel, &SpacingPanel::ShownToggled, [&](int entry, bool) { toggled.push_back(entry); });
    row("A")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(toggled, std::vector<int>{a});
}

} // namespace
