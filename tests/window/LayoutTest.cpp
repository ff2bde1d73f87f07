#include "ShownForm.h"
#include "shared/WindowFonts.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <vector>

namespace {

using LayoutTest = ShownForm;

struct Placement {
    const char* name;
    const char* parent;
    QRect geometry;
    QPoint window; // top-left corner in the window's client area
};

// Every control, in creation order.
const Placement Controls[] = {
    {"Image1", "FormClient", {8, 8, 920, 441}, {8, 8}},
    {"PaintBox1", "FormClient", {50, 55, 825, 227}, {50, 55}},
    {"Image4", "FormClient", {50, 55, 825, 227}, {50, 55}},
    {"ScrollBar1", "FormClient", {304, 344, 195, 12}, {304, 344}},
    {"Edit2", "FormClient", {374, 388, 50, 24}, {374, 388}},
    {"retardingBox", "FormClient", {802, 386, 41, 25}, {802, 386}},
    {"Panel1", "FormClient", {8, 456, 921, 81}, {8, 456}},
    {"Image2", "Panel1", {747, 56, 172, 23}, {755, 512}},
    {"Label1", "Panel1", {504, 22, 192, 16}, {512, 478}},
    {"Button1", "Panel1", {8, 24, 105, 33}, {16, 480}},
    {"Button4", "Panel1", {128, 24, 105, 33}, {136, 480}},
    {"Button3", "Panel1", {248, 24, 105, 33}, {256, 480}},
    {"Button2", "Panel1", {368, 24, 105, 33}, {376, 480}},
    {"ScrollBar2", "Panel1", {496, 43, 217, 12}, {504, 499}},
    {"Panel2", "FormClient", {8, 8, 921, 569}, {8, 8}},
    {"Image3", "Panel2", {10, 8, 900, 500}, {18, 16}},
    {"Button5", "Panel2", {312, 528, 297, 25}, {320, 536}},
};

std::vector<QString> ChildNames(const QWidget* parent)
{
    std::vector<QString> names;
    for (const QObject* child : parent->children()) {
        if (child->isWidgetType()) {
            names.push_back(child->objectName());
        }
    }
    return names;
}

TEST_F(LayoutTest, EveryControlSitsAtItsPlaceOnItsParent)
{
    for (const Placement& p : Controls) {
        SCOPED_TRACE(p.name);
        const QWidget* control = Control(p.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), p.parent);
        EXPECT_EQ(control->geometry(), p.geometry);
        EXPECT_EQ(control->mapTo(&form, QPoint(0, 0)), p.window);
    }
}

TEST_F(LayoutTest, ControlsAreCreatedAndStackedInOrder)
{
    // Bottom to top. The paint box stands above the tube picture it shares
    // its rectangle with, so that what it paints shows.
    const std::vector<QString> client = {"Image1", "Image4",       "PaintBox1", "ScrollBar1",
                                         "Edit2",  "retardingBox", "Panel1",    "Panel2"};
    const std::vector<QString> panel1 = {"Image2", "Label1", "Button1", "Button4", "Button3", "Button2", "ScrollBar2"};
    const std::vector<QString> panel2 = {"Image3", "Button5"};
    EXPECT_EQ(ChildNames(ui.FormClient), client);
    EXPECT_EQ(ChildNames(ui.Panel1), panel1);
    EXPECT_EQ(ChildNames(ui.Panel2), panel2);
}

TEST_F(LayoutTest, EveryControlIsNamedForAssistiveTools)
{
    for (const Placement& p : Controls) {
        SCOPED_TRACE(p.name);
        const QWidget* control = Control(p.name);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->accessibleName().isEmpty());
        EXPECT_FALSE(control->accessibleDescription().isEmpty());
    }
    EXPECT_EQ(ui.Button1->accessibleName(), "Start");
    EXPECT_EQ(ui.Button1->accessibleDescription(), "Startet die Simulation neu mit 50 Elektronen");
}

TEST_F(LayoutTest, StartsWithCaptionsReadoutAndHiddenInformationPanel)
{
    EXPECT_EQ(form.windowTitle(), "Kolvane Versuch");
    EXPECT_TRUE(ui.Panel2->isHidden());
    EXPECT_TRUE(ui.Edit2->isReadOnly());
    EXPECT_EQ(ui.Edit2->text(), "0.0 V") << "shown from the first show, activated or not";
    EXPECT_EQ(ui.Label1->text(), "Simulationsgeschwindigkeit");
    const std::pair<QPushButton*, QString> buttons[] = {
        {ui.Button1, "Start"}, {ui.Button4, "Stopp"},  {ui.Button3, "INFO"},
        {ui.Button2, "Ende"},  {ui.Button5, "Zurück"},
    };
    for (const auto& [button, caption] : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->text(), caption);
        EXPECT_FALSE(button->isDefault());
    }
}

TEST_F(LayoutTest, SlidersHaveTheirRangesAndSteps)
{
    struct Row {
        QScrollBar* slider;
        int min, max, position, line, page;
    };
    const Row rows[] = {
        {ui.ScrollBar1, 0, 300, 0, 1, 10},
        {ui.ScrollBar2, 1, 400, 160, 1, 1},
    };
    for (const Row& row : rows) {
        QScrollBar* s = row.slider;
        SCOPED_TRACE(s->objectName().toStdString());
        EXPECT_EQ(s->orientation(), Qt::Horizontal);
        EXPECT_EQ(s->minimum(), row.min);
        EXPECT_EQ(s->maximum(), row.max);
        EXPECT_EQ(s->value(), row.position);
        EXPECT_EQ(s->singleStep(), row.line);
        EXPECT_EQ(s->pageStep(), row.page);

        // The arrows and the trough move by these steps and stop at the ends.
        s->triggerAction(QAbstractSlider::SliderToMinimum);
        s->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(s->value(), row.min);
        s->triggerAction(QAbstractSlider::SliderPageStepAdd);
        s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(s->value(), row.min + row.page + row.line);
        s->triggerAction(QAbstractSlider::SliderToMaximum);
        s->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(s->value(), row.max);
    }
}

TEST_F(LayoutTest, FontsAreInstalledStandInsAtTheirPixelSizesAndTextsFit)
{
    struct Row {
        QWidget* control;
        QString family;
        int pixelSize;
        bool bold;
        QString widestText;
    };
    const Row rows[] = {
        {&form, WindowFonts::SansSerif, 11, false, ""},
        {ui.ScrollBar1, WindowFonts::SansSerif, 11, false, ""},
        {ui.Button1, WindowFonts::SansSerif, 13, true, "Start"},
        {ui.Button5, WindowFonts::SansSerif, 13, true, "Zurück"},
        {ui.Label1, WindowFonts::SansSerif, 13, true, "Simulationsgeschwindigkeit"},
        {ui.Edit2, WindowFonts::Arial, 15, true, "30.0 V"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control->objectName().toStdString());
        const QFont font = row.control->font();
        EXPECT_EQ(QFontInfo(font).family(), row.family) << "is the font package installed?";
        EXPECT_EQ(font.pixelSize(), row.pixelSize);
        EXPECT_EQ(font.bold(), row.bold);
        // Width left for text: the readout loses its 1-px border and Qt's
        // 2-px text margin on each side.
        const int room = row.control == ui.Edit2 ? row.control->width() - 6 : row.control->width();
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(row.widestText), room);
    }
}

TEST_F(LayoutTest, WindowScrollsWhenSmallerThanTheVisibleControls)
{
    struct Row {
        const char* name;
        QSize window;
        bool information;
        QSize client;
        bool horizontal, vertical;
    };
    const Row rows[] = {
        {"large window", {960, 640}, false, {929, 537}, false, false},
        {"small window", {600, 400}, false, {929, 537}, true, true},
        {"low window", {960, 500}, false, {929, 537}, false, true},
        {"large window, information shown", {960, 640}, true, {929, 577}, false, false},
        {"exactly the layout, information shown", {929, 537}, true, {929, 577}, true, true},
        {"small window, information shown", {600, 400}, true, {929, 577}, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui.Panel2->setVisible(row.information);
        form.resize(row.window);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.FormClient->size(), row.client);
        QScrollBar* h = ui.FormScroll->horizontalScrollBar();
        QScrollBar* v = ui.FormScroll->verticalScrollBar();
        EXPECT_EQ(h->isVisible(), row.horizontal);
        EXPECT_EQ(v->isVisible(), row.vertical);
        EXPECT_EQ(h->maximum(), std::max(0, row.client.width() - ui.FormScroll->viewport()->width()));
        EXPECT_EQ(v->maximum(), std::max(0, row.client.height() - ui.FormScroll->viewport()->height()));
    }
}

TEST(Window, RestoresToItsDesignedPlaceWithCaptionAndIcon)
{
    TForm1 form;
    EXPECT_EQ(form.pos(), QPoint(56, 190));
    EXPECT_EQ(form.size(), QSize(939, 589));
    EXPECT_EQ(form.windowTitle(), "Kolvane Versuch");
    EXPECT_FALSE(form.windowIcon().pixmap(32, 32).isNull());
}

} // namespace
