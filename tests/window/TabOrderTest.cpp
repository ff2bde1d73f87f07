/*
 * Sends Tab to whichever control has the focus and records the name of the next one, with the
 * information panel hidden and shown.
 */
#include "ShownForm.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace {

using TabOrderTest = ShownForm;

TEST_F(TabOrderTest, TabVisitsTheControlsInOrderAndStartsAgain)
{
    struct Row {
        const char* name;
        bool information;
        std::vector<QString> visited; // after ScrollBar1, one per Tab
    };
    // Hidden, the round has eight stops, so the ninth Tab reaches Edit2 again. Shown, Button5
    // joins before ScrollBar1 and makes it nine.
    const Row rows[] = {
        {"information hidden",
         false,
         {"Edit2", "retardingBox", "Button1", "Button4", "Button3", "Button2", "ScrollBar2", "ScrollBar1", "Edit2"}},
        {"information shown",
         true,
         {"Edit2", "retardingBox", "Button1", "Button4", "Button3", "Button2", "ScrollBar2", "Button5", "ScrollBar1"}},
    };
    QApplication::setActiveWindow(&form);
    // Without an active window focusWidget() can be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui.Panel2->setVisible(row.information);
        // Set after the panel's change, so that each row starts from ScrollBar1.
        ui.ScrollBar1->setFocus(Qt::OtherFocusReason);
        std::vector<QString> visited;
        for (size_t i = 0; i < row.visited.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget()->objectName());
        }
        EXPECT_EQ(visited, row.visited);
    }
}

} // namespace
