// The window on one classroom screen with fresh settings, as a new teacher
// meets it, its controls found by their accessible names as a screen reader
// finds them. At the first start on a screen from 1920 wide the tube takes
// half its width. At the first start, with the curve asked for (Alt+K), after
// Ctrl+Plus twice and after "An Fenster anpassen", in both views: Start,
// Stopp, INFO and the meter show whole and uncovered, in "Röhre und
// Kennlinie" (Ctrl+1) Ende and the whole tube too, and the curve's chart,
// where it shows, is at least 480 x 300 with its axis labels whole;
// "Kennlinie groß" (Ctrl+2) shows the curve without the apparatus picture,
// and INFO opened there shows "Zurück", which leads back. At the largest zoom
// INFO's "Zurück" is in sight. A change of model at rest, after a realistic
// run and Stopp, empties the meter. Run it through scripts/with-xvfb.sh with
// KOLVANE_SCREEN set to the screen's size and a German locale.
#include "AccessibleFind.h"
#include "FormProbe.h"
#include "SessionChecks.h"
#include "SessionScript.h"
#include "Uncovered.h"
#include "Unit1.h"
#include "Watchdog.h"
#include "WindowApplication.h"

#include <QAbstractAxis>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void Say(bool ok, const std::string& what)
{
    Check(ok, what.c_str());
}

struct Control {
    const char* name;
    // What the form draws over it on purpose, also by accessible name.
    const char* drawnOver = nullptr;
};

// What every view keeps, and what "Röhre und Kennlinie" shows besides.
const Control Everywhere[] = {{"Start"}, {"Stopp"}, {"INFO"}, {"Kollektorstrom"}};
const Control BesideTheTube[] = {{"Ende"}, {"Röhre", "Elektronen in der Röhre"}};

const char* const TubeView = "\"Röhre und Kennlinie\"";
const char* const CurveView = "\"Kennlinie groß\"";

// Where every shown widget is: the same for a while means the layout, the
// window manager's moves and the curve's placing are done.
std::vector<std::pair<QWidget*, QRect>> Layout()
{
    std::vector<std::pair<QWidget*, QRect>> shown;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->isVisible())
            shown.emplace_back(widget, GlobalRect(*widget));
    }
    return shown;
}

void Settle()
{
    auto last = Layout();
    QElapsedTimer still;
    still.start();
    const bool settled = QTest::qWaitFor(
        [&] {
            auto now = Layout();
            if (now != last) {
                last = std::move(now);
                still.start();
            }
            return still.elapsed() >= 300;
        },
        5000);
    if (!settled)
        Say(false, "the layout comes to rest within 5 s");
}

void Press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&form, key, modifiers);
    Settle();
}

QChartView* ShownChart()
{
    return ShownNamedOf<QChartView>(Q("Kennlinie"));
}

bool InTubeView()
{
    return !ShownNamed(Q("Versuchsaufbau")).empty();
}

bool InCurveView()
{
    return !InTubeView() && ShownChart();
}

void CheckShowsWhole(const Control& control, const std::string& where)
{
    const std::vector<QWidget*> found = ShownNamed(Q(control.name));
    if (found.empty()) {
        Say(false, where + ": " + control.name + " shows");
        return;
    }
    const std::vector<QWidget*> over = control.drawnOver ? ShownNamed(Q(control.drawnOver)) : std::vector<QWidget*>{};
    for (QWidget* widget : found) {
        const std::string hides = WhatHides(*widget, over.empty() ? nullptr : over.front());
        if (!hides.empty())
            std::fprintf(stderr, "  %s: %s\n", control.name, hides.c_str());
        Say(hides.empty(), where + ": " + control.name + " on the screen and uncovered");
        // A label squeezed by its neighbours cuts its text short.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
            const int needs = label->sizeHint().width();
            if (label->width() < needs)
                std::fprintf(stderr, "  %s: %d px wide for \"%s\", which needs %d\n", control.name, label->width(),
                             qPrintable(label->text()), needs);
            Say(label->width() >= needs, where + ": " + control.name + " shows its text whole");
        }
    }
}

void CheckChart(const std::string& where, bool required)
{
    QChartView* view = ShownChart();
    if (!view) {
        if (required)
            Say(false, where + ": the curve's chart shows");
        return;
    }
    const QRect at = GlobalRect(*view);
    std::fprintf(stderr, "  chart view %s\n", Text(at).c_str());
    Say(view->width() >= 480 && view->height() >= 300, where + ": the chart view is at least 480 x 300");
    Say(view->screen()->geometry().contains(at), where + ": the chart view lies on the screen");
    bool cut = false;
    for (const QAbstractAxis* axis : view->chart()->axes())
        cut = cut || axis->labelsTruncated();
    Say(!cut, where + ": no axis label of the chart is cut short");
}

// The view the window shows now, checked for what it must show.
void CheckShown(const std::string& moment)
{
    const bool tube = InTubeView();
    const std::string where = moment + ", in " + (tube ? TubeView : CurveView);
    for (const Control& control : Everywhere)
        CheckShowsWhole(control, where);
    if (tube) {
        for (const Control& control : BesideTheTube)
            CheckShowsWhole(control, where);
    }
    CheckChart(where, !tube);
}

// INFO from the curve view, and "Zurück" back to it.
void CheckInfoFromCurveView(const std::string& moment)
{
    const std::vector<QWidget*> info = ShownNamed(Q("INFO"));
    if (info.empty())
        return; // CheckShown has said so
    QTest::mouseClick(info.front(), Qt::LeftButton);
    Settle();
    CheckShowsWhole({"Zurück"}, moment + ", INFO opened in " + CurveView);
    const std::vector<QWidget*> back = ShownNamed(Q("Zurück"));
    if (!back.empty())
        QTest::mouseClick(back.front(), Qt::LeftButton);
    Settle();
    Say(InCurveView(), moment + ": \"Zurück\" goes back to " + CurveView);
}

// As the window shows itself after the moment's action, then in each view,
// ending in "Röhre und Kennlinie".
void CheckBothViews(TForm1& form, Watchdog& watchdog, const std::string& moment)
{
    std::fprintf(stderr, "-- %s\n", moment.c_str());
    CheckShown(moment + ", as it shows");
    watchdog.At(moment + ", Ctrl+2");
    Press(form, Qt::Key_2, Qt::ControlModifier);
    Say(InCurveView(), moment + ": Ctrl+2 shows " + CurveView + ", the curve without the apparatus picture");
    CheckShown(moment);
    watchdog.At(moment + ", INFO in " + CurveView);
    CheckInfoFromCurveView(moment);
    watchdog.At(moment + ", Ctrl+1");
    Press(form, Qt::Key_1, Qt::ControlModifier);
    Say(InTubeView(), moment + ": Ctrl+1 shows " + TubeView + ", the apparatus picture");
    CheckShown(moment);
}

QAction* ZoomAction(TForm1& form, const char* caption)
{
    for (QAction* action : form.findChildren<QAction*>()) {
        if (action->text().remove(QLatin1Char('&')) == Q(caption))
            return action;
    }
    return nullptr;
}

void CheckBackInSightAtLargestZoom(TForm1& form, Watchdog& watchdog)
{
    std::fprintf(stderr, "-- INFO at the largest zoom\n");
    watchdog.At("zooming to the largest zoom and opening INFO");
    // Ctrl+Plus until it changes nothing more.
    int presses = 0;
    for (auto before = Layout(); presses < 10; ++presses) {
        Press(form, Qt::Key_Plus, Qt::ControlModifier);
        auto after = Layout();
        if (after == before)
            break;
        before = std::move(after);
    }
    if (QWidget* zoom = ShownNamed(Q("Vergrößerung")).empty() ? nullptr : ShownNamed(Q("Vergrößerung")).front())
        std::fprintf(stderr, "  the zoom reads \"%s\" after %d presses\n", qPrintable(zoom->accessibleDescription()),
                     presses);
    Say(presses < 10, "Ctrl+Plus comes to a largest zoom");
    const std::vector<QWidget*> info = ShownNamed(Q("INFO"));
    if (info.empty()) {
        Say(false, "at the largest zoom: INFO shows");
        return;
    }
    QTest::mouseClick(info.front(), Qt::LeftButton);
    Settle();
    CheckShowsWhole({"Zurück"}, "at the largest zoom, with INFO open");
    const std::vector<QWidget*> back = ShownNamed(Q("Zurück"));
    if (!back.empty())
        QTest::mouseClick(back.front(), Qt::LeftButton);
    Settle();
    Say(ShownNamed(Q("Zurück")).empty(), "\"Zurück\" closes INFO");
    Press(form, Qt::Key_0, Qt::ControlModifier);
}

QString MeterText()
{
    const QLabel* meter = ShownNamedOf<QLabel>(Q("Kollektorstrom"));
    return meter ? meter->text() : Q("(the meter does not show)");
}

// A realistic run at 8 V until the meter reads, Stopp, then the simplified
// model at rest: the tube is emptied, so the meter reads nothing.
std::vector<Script::Step> MeterEmptiesSteps(TForm1& form)
{
    const auto model = [] { return ShownNamedOf<QComboBox>(Q("Modell")); };
    return {
        {"the realistic model, and a run at 8 V",
         [=] {
             return model() && ShownNamedOf<QScrollBar>(Q("Simulationsgeschwindigkeit")) &&
                    ShownNamedOf<QScrollBar>(Q("Beschleunigungsspannung")) && !ShownNamed(Q("Start")).empty();
         },
         [=] {
             QComboBox& choice = *model();
             choice.setFocus();
             QTest::keyClick(&choice, Qt::Key_Down);
             Say(choice.currentIndex() == 1, "the model is realistic (" + choice.currentText().toStdString() + ")");
             ShownNamedOf<QScrollBar>(Q("Simulationsgeschwindigkeit"))->setValue(400);
             ShownNamedOf<QScrollBar>(Q("Beschleunigungsspannung"))->setValue(80);
             QTest::mouseClick(ShownNamed(Q("Start")).front(), Qt::LeftButton); // returns when the run ends
         }},
        {"the meter reads a current", [] { return MeterText().endsWith(Q(" pA")) && !ShownNamed(Q("Stopp")).empty(); },
         [] {
             std::fprintf(stderr, "  the meter reads \"%s\"\n", qPrintable(MeterText()));
             QTest::mouseClick(ShownNamed(Q("Stopp")).front(), Qt::LeftButton);
         }},
        {"the run ends on Stopp", [&form] { return !FormProbe(form).Experiment().Running(); },
         [=] {
             QComboBox& choice = *model();
             choice.setFocus();
             QTest::keyClick(&choice, Qt::Key_Up);
             std::fprintf(stderr, "  after the change to the %s model at rest the meter reads \"%s\"\n",
                          qPrintable(choice.currentText()), qPrintable(MeterText()));
         }},
        {"the meter is empty after a change of model at rest", [] { return MeterText() == Q("\u2013"); },
         [&form] {
             Say(true, "the meter is empty after a change of model at rest");
             form.close();
         },
         3000},
    };
}

} // namespace

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    Watchdog watchdog(std::chrono::seconds(10));
    TForm1 form;
    // The pointer out of the way: a tooltip it raised is no part of the layout.
    QCursor::setPos(form.screen()->geometry().topLeft());
    form.showMaximized();
    Say(QTest::qWaitForWindowExposed(&form), "the window shows");
    const QRect available = form.screen()->availableGeometry();
    Say(QTest::qWaitFor([&] { return form.frameGeometry().contains(available); }, 5000), "the window fills the screen");
    Settle();
    const std::string screen = std::to_string(available.width()) + "x" + std::to_string(available.height());
    // The moment's name, also for the watchdog before its action is taken.
    const auto moment = [&](const char* what) {
        std::string named = screen + " " + what;
        watchdog.At(named);
        return named;
    };

    // The meter holds the widest reading it gives, as after a long count of a small current.
    FormProbe(form).Instruments().ShowCurrent(measure::Current{0.10, 0.04}, false);
    Settle();
    const std::string first = moment("at the first start");
    if (available.width() >= 1920) {
        // A large screen leaves no empty third: the tube takes half its width.
        const std::vector<QWidget*> tube = ShownNamed(Q("Röhre"));
        const int width = tube.empty() ? 0 : tube.front()->width();
        std::fprintf(stderr, "  the tube is %d px wide\n", width);
        Say(2 * width >= available.width(), first + ": the tube takes at least half the screen's width");
    }
    CheckBothViews(form, watchdog, first);

    const std::string asked = moment("with the curve asked for");
    QTest::keyClick(&form, Qt::Key_K, Qt::AltModifier);
    Settle();
    Say(ShownChart() != nullptr, screen + ": Alt+K shows the curve");
    CheckBothViews(form, watchdog, asked);

    const std::string zoomed = moment("after Ctrl+Plus twice");
    Press(form, Qt::Key_Plus, Qt::ControlModifier);
    Press(form, Qt::Key_Plus, Qt::ControlModifier);
    CheckBothViews(form, watchdog, zoomed);

    if (QAction* fit = ZoomAction(form, "An Fenster anpassen")) {
        const std::string fitted = moment("after \"An Fenster anpassen\"");
        fit->trigger();
        Settle();
        CheckBothViews(form, watchdog, fitted);
    } else {
        Say(false, "the zoom offers \"An Fenster anpassen\"");
    }

    CheckBackInSightAtLargestZoom(form, watchdog);

    std::fprintf(stderr, "-- the meter\n");
    watchdog.At("a realistic run, Stopp and a change of model");
    const Script script(MeterEmptiesSteps(form));
    const int status = app.exec();
    if (!script.Finished())
        std::fprintf(stderr, "the session ended at the step: %s\n", script.Pending());
    Say(script.Finished(), "every step ran to its end");
    if (failures == 0)
        std::printf("screen %s: all checks passed\n", screen.c_str());
    else
        std::printf("screen %s: %d checks failed\n", screen.c_str(), failures);
    return failures ? 1 : status;
}
