#include "ShownForm.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <vector>

namespace {

using TabOrderTest = ShownForm;

TEST_F(TabOrderTest, TabVisitsTheControlsInOrderAndStartsAgain)
{
    struct Row {
        const char* name;
        bool information;
        int model;                    // 0 simplified, 1 realistic
        std::vector<QString> visited; // after ScrollBar1, one per Tab
    };
    // The tube's settings follow the speed slider; in the simplified model
    // only the model's box is there to visit, and the bar they are in gives
    // way to the information panel.
    const Row rows[] = {
        {"information hidden",
         false,
         0,
         {"Edit2", "retardingBox", "Button1", "Button4", "Button3", "Button2", "ScrollBar2", "tubeModel", "ScrollBar1",
          "Edit2"}},
        {"information shown",
         true,
         0,
         {"Edit2", "retardingBox", "Button1", "Button4", "Button3", "Button2", "ScrollBar2", "Button5", "ScrollBar1"}},
        {"realistic mercury",
         false,
         1,
         {"Edit2", "retardingBox", "Button1", "Button4", "Button3", "Button2", "ScrollBar2", "tubeModel", "tubeGas",
          "tubeOven", "tubeContact", "ScrollBar1"}},
    };
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui.Panel2->setVisible(row.information);
        form.findChild<QComboBox*>(QStringLiteral("tubeModel"))->setCurrentIndex(row.model);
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
