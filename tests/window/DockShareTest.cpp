// How the form at its zoom and a docked curve share the window.
#include "curve/DockShare.h"

#include <gtest/gtest.h>

TEST(DockShare, TheCurveYieldsToTheFormDownToItsReadableLeastThenMovesThenFloats)
{
    const DockPlace right{false, Qt::RightDockWidgetArea, 933};
    const DockPlace below{false, Qt::BottomDockWidgetArea, 400};
    const DockPlace floating{true, Qt::RightDockWidgetArea, 0};
    const QSize window(1920, 1020);
    const struct {
        const char* name;
        DockPlace user;
        QSize form;
        DockPlace shared;
    } rows[] = {
        {"100 %: the user's own place", right, {929, 587}, right},
        {"125 %: the curve gives up width", right, {1161, 734}, {false, Qt::RightDockWidgetArea, 1920 - 1161 - 6}},
        {"just readable beside", right, {1920 - 560 - 6, 500}, {false, Qt::RightDockWidgetArea, 560}},
        {"too narrow beside: below the form", right, {1400, 700}, {false, Qt::BottomDockWidgetArea, 1020 - 700 - 6}},
        {"150 %: too little below too, it floats", right, {1394, 881}, {true, Qt::RightDockWidgetArea, 0}},
        {"below: gives up height", below, {929, 700}, {false, Qt::BottomDockWidgetArea, 1020 - 700 - 6}},
        {"too low below: beside the form", below, {1000, 800}, {false, Qt::RightDockWidgetArea, 1920 - 1000 - 6}},
        {"a floating curve stays where the user put it", floating, {1858, 1130}, floating},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DockPlace shared = ShareTheWindow(row.user, window, row.form, 6);
        EXPECT_EQ(shared.floating, row.shared.floating);
        EXPECT_EQ(shared.area, row.shared.area);
        EXPECT_EQ(shared.extent, row.shared.extent);
    }
}
