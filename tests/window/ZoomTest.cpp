// The window zoomed with Ctrl+Plus, Ctrl+Minus and Ctrl+0, to a step from its
// control's menu, or fitted to the window: laid out and drawn at the new
// size, working where it is drawn, exact again at 100 %, and remembered.
#include "FormProbe.h"
#include "RunningForm.h"
#include "ShownForm.h"
#include "curve/CurveChart.h"
#include "profile/ProfileStrip.h"
#include "zoom/ZoomSteps.h"

#include <QAbstractAxis>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

// A shown main window, active so that it hears its shortcuts, with no size
// remembered from an earlier test but 100 % chosen; room for the form and its
// bar at 200 %.
class Zooming : public RunningForm {
public:
    void SetUp() override
    {
        QSettings().clear();
        QSettings().setValue(QStringLiteral("window/zoom"), QStringLiteral("100"));
        RunningForm::SetUp();
        form->resize(2000, 1400);
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
    }

    void Press(Qt::Key key)
    {
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    void Choose(const char* action)
    {
        form->findChild<QAction*>(QLatin1String(action))->trigger();
        QCoreApplication::processEvents();
    }

    QToolButton& ZoomButton() { return *form->findChild<QToolButton*>(QStringLiteral("zoomControl")); }

    QImage Grab() { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // What the window shows now, read back from the screen (the offscreen
    // platform's backing store), not repainted as grab() would.
    QImage OnScreen()
    {
        return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    void ExpectNoScrollBars()
    {
        EXPECT_FALSE(ui().FormScroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(ui().FormScroll->verticalScrollBar()->isVisible());
    }
};

// On row 158 of the window the tube's left wall, black, lies between the
// grey ground of the apparatus picture and the tube's bright interior.
const QRgb Ground = qRgb(155, 155, 155), Wall = qRgb(1, 1, 1), Interior = qRgb(220, 234, 250);

TEST_F(Zooming, CtrlPlusDrawsTheTubeLargerAndSmoothAndCtrl0RestoresEveryPixel)
{
    const QImage designed = Grab();
    EXPECT_EQ(RgbAt(designed, 59, 198), RgbText(Interior));

    Press(Qt::Key_Plus);
    EXPECT_EQ(ui().PaintBox1->geometry(), QRect(63, 69, 1031, 284)) << "edges at 125 %";
    EXPECT_EQ(ui().Image4->geometry(), ui().PaintBox1->geometry());
    EXPECT_EQ(ui().FormClient->size(), QSize(1161, 671));
    EXPECT_EQ(RgbAt(Grab(), 59, 198), RgbText(Wall)) << "the wall a quarter further right and down";

    // Smooth, not blocky: across the wall at 150 % its edges blend into the
    // ground and the interior.
    Press(Qt::Key_Plus);
    const QImage larger = Grab();
    std::set<QRgb> blends;
    for (int x = 54; x < 90; ++x) {
        const QRgb c = larger.pixel(x, 237);
        if (c != Ground && c != Wall && c != Interior)
            blends.insert(c);
    }
    EXPECT_GE(blends.size(), 2u);

    Press(Qt::Key_0);
    EXPECT_TRUE(Grab() == designed) << "Ctrl+0 gives back the designed pixels";
    EXPECT_EQ(ui().FormClient->size(), QSize(929, 537));
}

// Captions, readout, meter and the curve's texts, each at twice its size at
// 200 % and at its own again at 100 %.
TEST_F(Zooming, EveryTextGrowsWithTheForm)
{
    CurveChart& chart = *FormProbe(*form).Curve().findChild<CurveChart*>();
    const auto pixels = [](const QWidget* w) { return qreal(QFontInfo(w->font()).pixelSize()); };
    const std::pair<const char*, std::function<qreal()>> texts[] = {
        {"form default", [&] { return pixels(ui().ScrollBar1); }},
        {"caption", [&] { return pixels(ui().Button1); }},
        {"readout", [&] { return pixels(ui().Edit2); }},
        {"meter", [&] { return pixels(form->findChild<QLabel*>(QStringLiteral("meter"))); }},
        {"curve button", [&] { return pixels(form->findChild<QWidget*>(QStringLiteral("curveButton"))); }},
        {"spacing panel", [&] { return pixels(form->findChild<QWidget*>(QStringLiteral("spacing"))); }},
        {"curve title", [&] { return chart.chart()->titleFont().pointSizeF(); }},
        {"curve axis labels", [&] { return chart.chart()->axes().front()->labelsFont().pointSizeF(); }},
    };
    std::vector<qreal> designed;
    for (const auto& text : texts)
        designed.push_back(text.second());
    Choose("zoom200");
    for (size_t k = 0; k < designed.size(); ++k) {
        SCOPED_TRACE(texts[k].first);
        EXPECT_NEAR(texts[k].second(), 2 * designed[k], 1);
    }
    Press(Qt::Key_0);
    for (size_t k = 0; k < designed.size(); ++k) {
        SCOPED_TRACE(texts[k].first);
        EXPECT_EQ(texts[k].second(), designed[k]);
    }
}

// The information panel opens at the zoom in force where that fits the
// window, its picture and "Zurück" with it, follows the window made smaller,
// and Ctrl+0 while it shows gives it its designed rectangle again.
TEST_F(Zooming, TheInformationPanelOpensAtTheZoomInForceWhereItFits)
{
    const std::pair<QWidget*, QRect> parts[] = {
        {ui().Panel2, ui().Panel2->geometry()},
        {ui().Image3, ui().Image3->geometry()},
        {ui().Button5, ui().Button5->geometry()},
    };
    form->resize(2000, 1200);
    Choose("zoom200");
    QTest::mouseClick(ui().Button3, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui().Panel2->isVisible());
    EXPECT_EQ(ui().Panel2->size(), QSize(1842, 1138));
    for (const auto& [widget, designed] : parts) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->geometry(), QRect(designed.topLeft() * 2, designed.size() * 2));
    }
    // The window made smaller while the panel shows: the panel follows.
    form->resize(1024, 768);
    QCoreApplication::processEvents();
    EXPECT_LE(ui().Panel2->geometry().bottom(), ui().FormScroll->viewport()->height());
    EXPECT_LE(ui().Panel2->geometry().right(), ui().FormScroll->viewport()->width());
    Press(Qt::Key_0);
    for (const auto& [widget, designed] : parts) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->geometry(), designed);
    }
}

// On a screen of 1024 x 768, at every step, the information panel and its
// "Zurück" lie wholly in the window; "Zurück" and Escape close it, and the
// form comes back as it was: its size, where it was scrolled, the meter.
TEST_F(Zooming, TheInformationPanelFitsAtEveryStepAndLeavesTheFormAsItWas)
{
    form->resize(1024, 768);
    QCoreApplication::processEvents();
    const QWidget& meter = *form->findChild<QLabel*>(QStringLiteral("meter"));
    const auto inTheWindow = [&](const QWidget& widget) {
        const QRect rect(widget.mapTo(form.get(), QPoint(0, 0)), widget.size());
        const QRect seen(ui().FormScroll->viewport()->mapTo(form.get(), QPoint(0, 0)),
                         ui().FormScroll->viewport()->size());
        return seen.contains(rect);
    };
    for (const bool escape : {false, true}) {
        for (const int step : zoom::Steps) {
            SCOPED_TRACE(testing::Message() << step << " %, closed by " << (escape ? "Escape" : "Zurück"));
            Choose(QStringLiteral("zoom%1").arg(step).toLatin1().constData());
            // Scrolled half way where the form is larger than the window.
            QScrollBar& across = *ui().FormScroll->horizontalScrollBar();
            QScrollBar& down = *ui().FormScroll->verticalScrollBar();
            across.setValue(across.maximum() / 2);
            down.setValue(down.maximum() / 2);
            const QPoint scrolled(across.value(), down.value());
            const QSize formSize = ui().FormClient->size();
            const QRect meterPlace(meter.mapTo(form.get(), QPoint(0, 0)), meter.size());

            QTest::mouseClick(ui().Button3, Qt::LeftButton);
            QCoreApplication::processEvents();
            ASSERT_TRUE(ui().Panel2->isVisible());
            EXPECT_TRUE(inTheWindow(*ui().Panel2));
            EXPECT_TRUE(inTheWindow(*ui().Button5)) << "Zurück in sight";
            if (step <= 100) {
                EXPECT_EQ(ui().Panel2->width(), std::lround(921 * step / 100.0)) << "at the zoom in force";
            }

            if (escape)
                QTest::keyClick(form.get(), Qt::Key_Escape);
            else
                QTest::mouseClick(ui().Button5, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_FALSE(ui().Panel2->isVisible());
            EXPECT_EQ(ui().FormClient->size(), formSize);
            EXPECT_EQ(QPoint(across.value(), down.value()), scrolled);
            EXPECT_EQ(QRect(meter.mapTo(form.get(), QPoint(0, 0)), meter.size()), meterPlace);
        }
    }
}

// The excitation profile stands in the apparatus picture's gap right under
// the tube, as wide as the tube at every zoom, and its centimetre scale lies
// under the tube picture's own centimetre lines, so that a zone at 3 cm shows
// under 3 cm of the tube; each tick has its label drawn right of it. A screen
// reader finds the strip on the picture with its zones.
TEST_F(Zooming, TheProfileStandsUnderTheTubeWithItsScaleAtEveryZoom)
{
    auto& strip = *form->findChild<ProfileStrip*>(QStringLiteral("excitationProfile"));
    Click(form->findChild<QPushButton*>(QStringLiteral("profileButton")));
    ASSERT_TRUE(strip.isVisible());
    // The tube picture's faint lines at 1, 2, 3 and 4 cm, columns of its designed pixels.
    const QImage tube = FormProbe(*form).TubePicture();
    std::vector<int> lines;
    for (int col = 0; col < tube.width(); ++col) {
        if (tube.pixel(col, 100) == qRgb(208, 208, 208))
            lines.push_back(col);
    }
    ASSERT_EQ(lines.size(), 4u);
    for (const int step : {75, 100, 150, 200}) {
        SCOPED_TRACE(testing::Message() << step << " %");
        Choose(QStringLiteral("zoom%1").arg(step).toLatin1().constData());
        const double factor = step / 100.0;
        const auto inForm = [&](const QWidget& w) { return QRect(w.mapTo(form.get(), QPoint()), w.size()); };
        const QRect box = inForm(*ui().PaintBox1);
        const QRect at = inForm(strip);
        EXPECT_EQ(at.left(), box.left());
        EXPECT_EQ(at.width(), box.width());
        EXPECT_GT(at.top(), box.bottom()) << "below the tube's glass";
        EXPECT_LE(at.bottom() - box.bottom(), 49 * factor) << "above the supplies";
        EXPECT_FALSE(at.intersects(inForm(*ui().ScrollBar1)));

        const std::vector<ProfileStrip::Tick> scale = strip.Scale();
        ASSERT_EQ(scale.size(), 6u);
        for (size_t cm = 0; cm < scale.size(); ++cm)
            EXPECT_EQ(scale[cm].label, QStringLiteral("%1 cm").arg(cm));
        for (size_t k = 0; k < lines.size(); ++k) {
            const double line = box.left() + (lines[k] + 0.5) * box.width() / tube.width();
            EXPECT_NEAR(at.left() + scale[k + 1].x, line, 2.5 * factor) << k + 1 << " cm";
        }
        // Black label pixels right of each tick, in the strip's lowest rows,
        // below its bars.
        const QImage shown = form->grab().toImage();
        const QPoint origin = strip.mapTo(form.get(), QPoint());
        for (const ProfileStrip::Tick& tick : scale) {
            int dark = 0;
            for (int y = strip.height() * 3 / 4; y < strip.height(); ++y) {
                for (int x = int(tick.x) + 1; x < int(tick.x + 30 * factor); ++x)
                    dark += qGray(shown.pixel(origin + QPoint(x, y))) < 60;
            }
            EXPECT_GT(dark, 10) << tick.label.toStdString() << " drawn";
        }
    }
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&strip);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "Anregungsprofil");
    EXPECT_EQ(reader->text(QAccessible::Description), "keine Anregungen");
    ASSERT_NE(reader->parent(), nullptr);
    EXPECT_GE(reader->parent()->indexOfChild(reader), 0) << "reached from the picture it stands on";
}

// The raster stays 825 x 227 and is scaled where it is shown: its corners
// land on the corners of the zoomed tube area.
TEST_F(Zooming, RasterIsPresentedAtTheZoomedSize)
{
    Press(Qt::Key_Plus);
    display::TubeBitmap& raster = FormProbe(*form).Raster();
    raster.SelectNotXor();
    raster.ToggleMark(-1, -1);
    raster.ToggleMark(824, 226);
    const QImage image(reinterpret_cast<const uchar*>(raster.Pixels()), 825, 227, 825 * 4, QImage::Format_RGB32);
    ASSERT_NE(image.pixel(824, 226), FormProbe(*form).TubePicture().pixel(824, 226)) << "the mark is drawn";

    ASSERT_TRUE(ui().PaintBox1->Present(image));
    const QImage shown = OnScreen();
    const QRect box(ui().PaintBox1->mapTo(form.get(), QPoint(0, 0)), ui().PaintBox1->size());
    ASSERT_EQ(box, QRect(63, 69, 1031, 284));
    EXPECT_EQ(RgbAt(shown, box.left(), box.top()), RgbAt(image, 0, 0));
    EXPECT_EQ(RgbAt(shown, box.right(), box.bottom()), RgbAt(image, 824, 226));
}

TEST_F(Zooming, ControlsWorkWhereTheyAreDrawn)
{
    Press(Qt::Key_Plus);
    // Near the lower right corners of Start and Stopp, and on the voltage
    // slider's trough right of its handle, at 125 % of their designed window
    // points.
    const auto zoomed = [](QPoint designed) { return designed * 1.25; };
    const QPoint start = zoomed({118, 508}), stopp = zoomed({238, 508}), trough = zoomed({480, 350});
    const auto click = [&](QPoint at) {
        QWidget* control = form->childAt(at);
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->mapFrom(form.get(), at));
    };
    AtFrame(3, [&] { click(stopp); });
    const int64_t before = FormProbe(*form).FramesRun();
    click(start);
    EXPECT_EQ(FormProbe(*form).FramesRun() - before, 3) << "Start started a run and Stopp ended it";

    click(trough);
    EXPECT_EQ(ui().ScrollBar1->value(), 10);
    EXPECT_EQ(ui().Edit2->text(), "1.0 V");
}

TEST_F(Zooming, ZoomingDoesNotEndARun)
{
    AtFrame(5, [&] { QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier); });
    AtFrame(8, [&] { QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier); });
    AtFrame(30, [&] { ui().Button4->click(); });
    EXPECT_EQ(RunFromStart(), 30);
}

TEST_F(Zooming, FitShowsTheWholeFormWithoutScrollBars)
{
    struct Row {
        const char* name;
        QSize window;
        bool information;
    };
    const Row rows[] = {
        {"a screen of 800 x 600", {800, 600}, false},
        // Here the height decides, and the meter below the form grows with it.
        {"wide and low", {1800, 700}, false},
        {"information shown", {800, 600}, true},
        {"small", {640, 480}, false},
    };
    Choose("zoomFit");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui().Panel2->setVisible(row.information);
        form->resize(row.window);
        QCoreApplication::processEvents();
        ExpectNoScrollBars();
        // ... and fills the width or the height.
        const QSize room = ui().FormScroll->viewport()->size();
        const QSize used = ui().FormClient->size();
        EXPECT_GE(std::max(double(used.width()) / room.width(), double(used.height()) / room.height()), 0.98);
    }
}

// Counts the times a widget is resized.
class Resizes : public QObject {
public:
    explicit Resizes(QWidget& watched) { watched.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Resize;
        return false;
    }
};

// With the curve beside the form, one zoom step, or the fit, comes to rest:
// the form is laid out again a few times at most however long the events are
// pumped, on the screens where what the curve's fonts take changes in steps
// with the zoom.
TEST_F(Zooming, OneZoomStepBesideTheCurveComesToRest)
{
    struct Row {
        const char* name;
        QSize window;
        const char* action; // a step's or the fit's, or none for Ctrl+Plus
    };
    const Row rows[] = {
        {"the fit at 1920 x 1061", {1920, 1061}, "zoomFit"},
        {"Ctrl+Plus at 1920 x 1061", {1920, 1061}, nullptr},
        {"the fit at 3840 x 2141", {3840, 2141}, "zoomFit"},
    };
    constexpr int Rounds = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        FormProbe(*form).ShowCurve();
        form->resize(row.window);
        QCoreApplication::processEvents();
        Resizes resizes(*ui().FormClient);
        if (row.action)
            Choose(row.action);
        else
            Press(Qt::Key_Plus);
        for (int round = 0; round < Rounds; ++round)
            QCoreApplication::processEvents();
        EXPECT_LE(resizes.count, 4) << "after " << Rounds << " rounds of events, at "
                                    << ZoomButton().text().toStdString();
    }
}

// A first start, with no zoom remembered, fits the form beside or above a
// readable curve where that shows it larger than designed, and shows it as
// designed otherwise; a zoom remembered is kept.
TEST(FirstStart, FitsBesideTheCurveWhereThatIsLargerElseShowsTheDesign)
{
    struct Row {
        const char* name;
        QSize window;
        const char* remembered; // none for fresh settings
        bool fitted;
    };
    const Row rows[] = {
        {"the window as first placed", {955, 628}, nullptr, false},
        {"1024 x 768", {1024, 749}, nullptr, false},
        {"1280 x 1024", {1280, 1005}, nullptr, false},
        {"1280 x 800", {1280, 781}, nullptr, false},
        {"1366 x 768", {1366, 749}, nullptr, false},
        {"1920 x 1080", {1920, 1061}, nullptr, true},
        {"3840 x 2160", {3840, 2141}, nullptr, true},
        {"1920 x 1080, 100 % remembered", {1920, 1061}, "100", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QSettings().clear();
        if (row.remembered)
            QSettings().setValue(QStringLiteral("window/zoom"), QLatin1String(row.remembered));
        TForm1 form;
        form.resize(row.window);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        const FormControls ui(form);
        const QString shown = form.findChild<QToolButton*>(QStringLiteral("zoomControl"))->text();
        EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("zoomFit"))->isChecked(), row.fitted) << shown.toStdString();
        if (row.fitted) {
            EXPECT_TRUE(FormProbe(form).Curve().isVisible()) << "beside or above the curve";
            EXPECT_GE(2 * ui.PaintBox1->width(), row.window.width()) << "the tube takes half the width";
        } else {
            EXPECT_EQ(shown, "100 %");
            EXPECT_EQ(ui.FormClient->size(), QSize(929, 537)) << "as designed";
        }
        EXPECT_EQ(QSettings().value(QStringLiteral("window/zoom")).toString(), QLatin1String(row.remembered))
            << "a first start's zoom is not remembered";
    }
}

TEST_F(Zooming, TheChoiceIsRememberedByTheNextWindow)
{
    struct Row {
        const char* action;
        QSize window;
        QSize form;
    };
    const Row rows[] = {
        {"zoom150", {1500, 1000}, {1394, 806}},
        {"zoomFit", {800, 600}, {800, 462}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        SetUp();
        Choose(row.action);
        form = std::make_unique<TForm1>();
        form->resize(row.window);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->findChild<QAction*>(QLatin1String(row.action))->isChecked());
        EXPECT_EQ(ui().FormClient->size(), row.form);
    }
}

TEST_F(Zooming, ItsControlIsInSightNamedAndTellsItsKeys)
{
    QToolButton& button = ZoomButton();
    emit FormProbe(*form).Curve().CloseAsked();
    EXPECT_FALSE(FormProbe(*form).Curve().isVisible());
    EXPECT_TRUE(button.isVisible()) << "while the curve is put away too";
    EXPECT_EQ(button.accessibleName(), "Vergrößerung");
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(QKeySequence::ZoomOut),
                                     QKeySequence(Qt::CTRL | Qt::Key_0)}) {
        const QString text = keys.toString(QKeySequence::NativeText);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(button.toolTip().contains(text));
    }
    // It shows the size in force; the steps end at 75 % and at the largest
    // that fits the window, and it says where it stops short of the one chosen.
    const std::pair<Qt::Key, const char*> presses[] = {
        {Qt::Key_Plus, "125 %"},
        {Qt::Key_Minus, "100 %"},
        {Qt::Key_Minus, "75 %"},
        {Qt::Key_Minus, "75 %"},
        {Qt::Key_0, "100 %"},
        {Qt::Key_Plus, "125 %"},
        {Qt::Key_Plus, "150 %"},
        {Qt::Key_Plus, "200 %"},
        {Qt::Key_Plus, "200 % (begrenzt)"},
        {Qt::Key_Plus, "200 % (begrenzt)"},
        {Qt::Key_0, "100 %"},
    };
    EXPECT_EQ(button.text(), "100 %");
    for (const auto& [key, shown] : presses) {
        Press(key);
        EXPECT_EQ(button.text(), shown);
    }
}

TEST(ZoomSteps, LargerAndSmallerFromAnySize)
{
    struct Row {
        double factor;
        int larger, smaller;
    };
    const Row rows[] = {
        {1.0, 125, 75},  {0.75, 100, 75}, {3.0, 300, 250},  {0.6, 75, 75},    {3.5, 300, 300},
        {0.86, 100, 75}, {2.2, 250, 200}, {1.004, 125, 75}, {0.996, 125, 75},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.factor);
        EXPECT_EQ(zoom::LargerStep(row.factor), row.larger);
        EXPECT_EQ(zoom::SmallerStep(row.factor), row.smaller);
    }
}

} // namespace
