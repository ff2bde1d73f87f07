// The curve view's compact bar: Start, Stopp and INFO there act as the
// form's own and are enabled exactly while those are; INFO opened there shows
// on the form and "Zurück" or Escape goes back to the curve view.
#include "FormProbe.h"
#include "RunningForm.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>

#include <functional>

namespace {

// A shown main window in "Kennlinie groß", active so that it hears its keys.
class CurveView : public RunningForm {
public:
    void SetUp() override
    {
        QSettings().clear();
        QSettings().setValue(QStringLiteral("window/zoom"), QStringLiteral("100"));
        QSettings().setValue(QStringLiteral("window/view"), QStringLiteral("curve"));
        RunningForm::SetUp();
        form->resize(1280, 800);
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
        ASSERT_TRUE(InCurveView());
    }

    void TearDown() override { QSettings().clear(); }

    QPushButton& Compact(const char* name) { return *form->findChild<QPushButton*>(QLatin1String(name)); }

    bool InCurveView() const
    {
        return FormProbe(*form).Curve().isVisible() && !ui().PaintBox1->isVisible() &&
               form->findChild<QPushButton*>(QStringLiteral("compactStart"))->isVisible();
    }
};

TEST_F(CurveView, ItsStartAndStoppRunTheTube)
{
    AtFrame(3, [&] { Click(&Compact("compactStop")); });
    const int64_t before = FormProbe(*form).FramesRun();
    Click(&Compact("compactStart")); // returns when the run ends
    EXPECT_EQ(FormProbe(*form).FramesRun() - before, 3) << "Start started a run and Stopp ended it";
}

TEST_F(CurveView, ItsButtonsAreEnabledWhileTheFormsAre)
{
    struct Row {
        const char* name;
        const char* compact;
        std::function<void(bool)> enable; // the form's button, or what holds it
    };
    const Row rows[] = {
        {"Start", "compactStart", [&](bool on) { ui().Button1->setEnabled(on); }},
        {"Stopp", "compactStop", [&](bool on) { ui().Button4->setEnabled(on); }},
        {"INFO", "compactInfo", [&](bool on) { ui().Button3->setEnabled(on); }},
        {"Start on its panel", "compactStart", [&](bool on) { ui().Panel1->setEnabled(on); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QPushButton& compact = Compact(row.compact);
        EXPECT_TRUE(compact.isVisible());
        EXPECT_TRUE(compact.isEnabled());
        row.enable(false);
        EXPECT_FALSE(compact.isEnabled());
        row.enable(true);
        EXPECT_TRUE(compact.isEnabled());
    }
}

// Closed by "Zurück" and by Escape, and where a view is chosen meanwhile,
// that view shows with INFO closed.
TEST_F(CurveView, InfoOpensOnTheFormAndClosesBackToTheCurveView)
{
    const auto openInfo = [&] {
        Click(&Compact("compactInfo"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(ui().Panel2->isVisible());
        EXPECT_TRUE(ui().Button5->isVisible());
        EXPECT_FALSE(FormProbe(*form).Curve().isVisible());
        const QRect back(ui().Button5->mapTo(form.get(), QPoint()), ui().Button5->size());
        EXPECT_TRUE(form->rect().contains(back)) << "Zurück in sight";
    };
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"Zurück", [&] { Click(ui().Button5); }},
        {"Escape", [&] { QTest::keyClick(form.get(), Qt::Key_Escape); }},
        {"Ctrl+2", [&] { QTest::keyClick(form.get(), Qt::Key_2, Qt::ControlModifier); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        openInfo();
        close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(ui().Panel2->isVisible());
        EXPECT_TRUE(InCurveView());
        EXPECT_EQ(QSettings().value(QStringLiteral("window/view")).toString(), "curve") << "still the view chosen";
    }
    openInfo();
    QTest::keyClick(form.get(), Qt::Key_1, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ui().Panel2->isVisible());
    EXPECT_TRUE(ui().PaintBox1->isVisible()) << "Ctrl+1 shows the tube";
    EXPECT_FALSE(Compact("compactStart").isVisible());
    Click(ui().Button3);
    Click(ui().Button5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui().PaintBox1->isVisible()) << "INFO opened beside the tube closes back to it";
}

} // namespace
