// The main window at its first start on a screen of a classroom's size, and
// at the start after: where there is room the curve shows beside or below
// the form from the first start, covering no part of it; where there is
// none (1024 x 768) the curve asked for opens in "Kennlinie groß" with
// Start, Stopp and the meter on screen and uncovered. Either way its chart
// view is readable, the next start puts it back, and showing, moving and
// putting it away during a run does not end the run.
// With "fit", on a screen too small for the form, the form is fitted to the
// window and shows whole, without scroll bars, at that start and the next.
// With "zoom", on a classroom's screen with the curve beside the form, the
// form zoomed to 125 % and 150 % shows the whole tube and the retarding box,
// none of it under the curve and without scroll bars, the curve giving way
// where no readable room is left; Ctrl+0 gives back the layout and pixels of
// 100 %, also at the next start; a click on the chart sets the accelerating
// voltage there, and the arrow keys move it.
// Run it through scripts/with-xvfb.sh with KOLVANE_SCREEN set to the
// screen's size, or through scripts/with-weston.sh (1280 x 1024).
//   layout_session right|bottom|large|fit|zoom
#include "FormControls.h"
#include "FormProbe.h"
#include "SessionChecks.h"
#include "Unit1.h"
#include "WindowApplication.h"
#include "curve/CurveWindow.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

QRect OnScreen(const QWidget& widget)
{
    return widget.isWindow() ? widget.frameGeometry() : QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// When a widget last painted itself, and at what size.
class LastPaint : public QObject {
public:
    explicit LastPaint(QWidget& widget) { widget.installEventFilter(this); }
    QSize size;
    QElapsedTimer since;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            size = static_cast<QWidget*>(watched)->size();
            since.start();
        }
        return false;
    }
};

// Shows the window as the program does and waits until it fills the screen
// and the window system's repaints of the tube have stopped (none for 300 ms
// after one at its place), so that none falls into a run started next.
void ShowMaximized(TForm1& form)
{
    TPaintBox& tube = *FormControls(form).PaintBox1;
    const LastPaint painted(tube);
    form.showMaximized();
    Check(QTest::qWaitForWindowExposed(&form), "the window shows");
    const QRect available = form.screen()->availableGeometry();
    // A Wayland client learns neither its place nor the compositor's panels,
    // only its own size and frame.
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    const auto fills = [&] {
        const QRect frame = form.frameGeometry();
        if (wayland)
            return form.isMaximized() && frame.width() == available.width() &&
                   frame.height() >= available.height() - 60;
        return frame.contains(available);
    };
    Check(QTest::qWaitFor(fills, 5000), "the window fills the screen");
    if (wayland)
        std::fprintf(stderr, "  window %dx%d; screen %dx%d\n", form.frameGeometry().width(),
                     form.frameGeometry().height(), available.width(), available.height());
    // In the curve view the tube is hidden and not painted.
    const auto still = [&] {
        return !tube.isVisible() || (painted.size == tube.size() && painted.since.elapsed() > 300);
    };
    Check(QTest::qWaitFor(still, 5000), "the tube is painted at its place, and its repaints end");
}

enum class Where { Hidden, Right, Below };

Where PlacementOf(TForm1& form, QWidget& curve)
{
    if (!curve.isVisible())
        return Where::Hidden;
    return curve.x() >= FormControls(form).FormClient->width() ? Where::Right : Where::Below;
}

// The chart view is at least the readable 480 x 300, on screen.
void CheckReadable(TForm1& form, QWidget& curve)
{
    const auto& view = *curve.findChild<QChartView*>();
    const QRect at = OnScreen(view);
    std::fprintf(stderr, "  chart view %d,%d %dx%d\n", at.x(), at.y(), at.width(), at.height());
    Check(view.isVisible() && view.width() >= 480 && view.height() >= 300, "the chart view is at least 480 x 300");
    Check(form.screen()->geometry().contains(at), "and on screen");
}

void CheckClearOfTheForm(TForm1& form, QWidget& curve)
{
    const FormControls ui(form);
    const QRect curveAt = OnScreen(curve);
    for (const QWidget* part : {static_cast<const QWidget*>(ui.Image1), static_cast<const QWidget*>(ui.Button1),
                                static_cast<const QWidget*>(ui.Button4), static_cast<const QWidget*>(ui.Button3),
                                static_cast<const QWidget*>(ui.Button2)}) {
        const QRect at = OnScreen(*part);
        Check(!curveAt.intersects(at), (part->objectName() + " is not under the curve").toUtf8().constData());
    }
    const QRect meter = OnScreen(*form.findChild<QLabel*>(QStringLiteral("meter")));
    Check(!curveAt.intersects(meter), "the meter is not under the curve");
    CheckReadable(form, curve);
}

// The curve view: Start, Stopp and the meter on screen, uncovered by the curve.
void CheckCurveLarge(TForm1& form, QWidget& curve)
{
    const QRect screen = form.screen()->geometry();
    const QRect curveAt = OnScreen(curve);
    for (const char* name : {"compactStart", "compactStop", "meter"}) {
        const QWidget& part = *form.findChild<QWidget*>(QLatin1String(name));
        const QRect at = OnScreen(part);
        Check(part.isVisible() && screen.contains(at) && !curveAt.intersects(at),
              (std::string(name) + " shows on screen, uncovered").c_str());
    }
    Check(!FormControls(form).Image1->isVisible(), "the apparatus picture is hidden");
    CheckReadable(form, curve);
}

// Moves the curve about during a run, as a teacher might in front of the
// class: put away, shown again, the window made smaller and back. None of it
// may end the run; only Stopp does.
void CheckARunOutlastsCurveMoves(TForm1& form, CurveWindow& curve)
{
    const Where before = PlacementOf(form, curve);
    const std::vector<std::function<void()>> moves = {[&] { emit curve.CloseAsked(); },
                                                      [&] { FormProbe(form).ShowCurve(); }};
    size_t done = 0;
    bool stopped = false;
    int64_t framesAtLastMove = 0;
    QTimer step;
    step.setInterval(300);
    QObject::connect(&step, &QTimer::timeout, &form, [&] {
        if (done < moves.size()) {
            moves[done++]();
            framesAtLastMove = FormProbe(form).FramesRun();
            return;
        }
        stopped = true;
        step.stop();
        QTest::mouseClick(FormControls(form).Button4, Qt::LeftButton);
    });
    step.start();
    const int64_t framesBefore = FormProbe(form).FramesRun();
    QTest::mouseClick(FormControls(form).Button1, Qt::LeftButton); // returns when the run ends
    step.stop();
    Check(done == moves.size() && stopped, "moving the curve about during a run does not end it; Stopp does");
    Check(FormProbe(form).FramesRun() > framesAtLastMove && framesAtLastMove > framesBefore,
          "the run went on through the moves");
    Check(PlacementOf(form, curve) == before, "the curve is back where it was");
}

bool WholeFormInSight(TForm1& form)
{
    const FormControls ui(form);
    return !ui.FormScroll->horizontalScrollBar()->isVisible() && !ui.FormScroll->verticalScrollBar()->isVisible() &&
           ui.FormScroll->viewport()->rect().contains(ui.FormClient->geometry());
}

void CheckWholeFormInSight(TForm1& form)
{
    const FormControls ui(form);
    const QRect shown = ui.FormScroll->viewport()->rect();
    const QRect used = ui.FormClient->geometry();
    std::fprintf(stderr, "  form %dx%d in %dx%d\n", used.width(), used.height(), shown.width(), shown.height());
    Check(!ui.FormScroll->horizontalScrollBar()->isVisible() && !ui.FormScroll->verticalScrollBar()->isVisible(),
          "fitted, the form needs no scroll bars");
    Check(shown.contains(used), "the whole form is in sight");
}

// Fitted through the zoom's menu at the first start, remembered at the next.
void FitSession()
{
    {
        TForm1 form;
        ShowMaximized(form);
        form.findChild<QAction*>(QStringLiteral("zoomFit"))->trigger();
        Check(QTest::qWaitFor([&] { return WholeFormInSight(form); }, 5000), "the fit is applied");
        CheckWholeFormInSight(form);
        form.close();
    }
    TForm1 form;
    ShowMaximized(form);
    CheckWholeFormInSight(form);
}

// The whole apparatus picture (the tube) and the retarding box are on the
// screen and in the form's view, none of them under the curve, and the form
// needs no scroll bar.
bool TubeInSight(TForm1& form, QWidget& dock, bool tell = false)
{
    const FormControls ui(form);
    const QRect screen = form.screen()->geometry();
    const QRect view(ui.FormScroll->viewport()->mapToGlobal(QPoint(0, 0)), ui.FormScroll->viewport()->size());
    const QRect curve = dock.isVisible() ? OnScreen(dock) : QRect();
    for (const QWidget* part : {static_cast<const QWidget*>(ui.Image1), static_cast<const QWidget*>(ui.retardingBox)}) {
        const QRect at = OnScreen(*part);
        if (!screen.contains(at) || !view.contains(at) || curve.intersects(at)) {
            if (tell)
                std::fprintf(stderr, "  %s at %d,%d %dx%d; view %d,%d %dx%d; curve %d,%d %dx%d\n",
                             qPrintable(part->objectName()), at.x(), at.y(), at.width(), at.height(), view.x(),
                             view.y(), view.width(), view.height(), curve.x(), curve.y(), curve.width(),
                             curve.height());
            return false;
        }
    }
    return !ui.FormScroll->horizontalScrollBar()->isVisible() && !ui.FormScroll->verticalScrollBar()->isVisible();
}

void Zoom(TForm1& form, Qt::Key key)
{
    QTest::keyClick(&form, key, Qt::ControlModifier);
}

// The curve right of the form at its first-start place, and the form's pixels there.
struct AtHundred {
    QRect curve;
    QImage form;
};

bool BackAtHundred(TForm1& form, QWidget& dock, const AtHundred& at)
{
    return PlacementOf(form, dock) == Where::Right && OnScreen(dock) == at.curve && WholeFormInSight(form);
}

void CheckZoomSharesTheScreen(TForm1& form, QWidget& dock)
{
    for (const char* size : {"125 %", "150 %"}) {
        Zoom(form, Qt::Key_Plus);
        const bool inSight = QTest::qWaitFor([&] { return TubeInSight(form, dock); }, 5000);
        const QRect tube = OnScreen(*FormControls(form).Image1);
        const QRect curve = OnScreen(dock);
        std::fprintf(stderr, "  %s: tube %d,%d %dx%d; curve %s %d,%d %dx%d\n", size, tube.x(), tube.y(), tube.width(),
                     tube.height(), dock.isVisible() ? "shown" : "given way", curve.x(), curve.y(), curve.width(),
                     curve.height());
        Check(inSight, (std::string("at ") + size +
                        ", the whole tube and the retarding box show, clear of the curve, "
                        "without scroll bars")
                           .c_str());
        if (dock.isVisible())
            CheckClearOfTheForm(form, dock);
    }
}

// The voltage axis's value at a point of the chart, and back.
QPoint ChartPointAt(QChartView& view, double volts)
{
    QChart& chart = *view.chart();
    const auto* axis = static_cast<QValueAxis*>(chart.axes(Qt::Horizontal).front());
    const QRectF plot = chart.plotArea();
    const double x = plot.left() + (volts - axis->min()) / (axis->max() - axis->min()) * plot.width();
    return view.mapFromScene(chart.mapToScene(QPointF(x, plot.center().y())));
}

void CheckTheChartSetsTheVoltage(TForm1& form, QWidget& dock)
{
    auto& view = *dock.findChild<QChartView*>();
    QScrollBar& slider = *FormControls(form).ScrollBar1;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, ChartPointAt(view, 12.0));
    Check(slider.value() == 120, "a click where the axis reads 12 V sets the slider to 12.0 V");
    Check(view.hasFocus(), "the chart takes the focus on the click");
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    Check(slider.value() == 122, "two presses of the right arrow: 12.2 V");
    QTest::keyClick(&view, Qt::Key_PageUp);
    Check(slider.value() == 132, "Page Up: a volt more");
    QTest::keyClick(&view, Qt::Key_Left);
    Check(slider.value() == 131, "the left arrow: a tenth less");
    Check(FormControls(form).Edit2->text().startsWith(QStringLiteral("13")), "the readout follows");
}

void ZoomSession()
{
    AtHundred at;
    {
        TForm1 form;
        ShowMaximized(form);
        QWidget& dock = FormProbe(form).Curve();
        Check(PlacementOf(form, dock) == Where::Right, "the curve starts right of the form");
        // The first start fits the form beside the curve; the steps start from 100 %.
        Zoom(form, Qt::Key_0);
        Check(QTest::qWaitFor([&] { return FormControls(form).FormClient->size() == QSize(929, 537); }, 5000),
              "Ctrl+0 gives the designed form");
        at = {OnScreen(dock), FormControls(form).FormClient->grab().toImage()};
        CheckZoomSharesTheScreen(form, dock);
        Zoom(form, Qt::Key_0);
        Check(QTest::qWaitFor([&] { return BackAtHundred(form, dock, at); }, 5000),
              "Ctrl+0 gives the curve back its place");
        Check(FormControls(form).FormClient->grab().toImage() == at.form, "and the form its pixels");
        Zoom(form, Qt::Key_Plus);
        Zoom(form, Qt::Key_Plus);
        Check(QTest::qWaitFor([&] { return TubeInSight(form, dock); }, 5000) || TubeInSight(form, dock, true),
              "at 150 % again");
        form.close();
    }
    TForm1 form;
    ShowMaximized(form);
    QWidget& dock = FormProbe(form).Curve();
    Check(QTest::qWaitFor([&] { return TubeInSight(form, dock); }, 5000), "the next start, at 150 %, shows the tube");
    Zoom(form, Qt::Key_0);
    Check(QTest::qWaitFor([&] { return BackAtHundred(form, dock, at); }, 5000),
          "the curve's place the user had was remembered, not the one the zoom forced");
    CheckTheChartSetsTheVoltage(form, dock);

    // Fitted, the form takes what the curve leaves at its readable least.
    form.findChild<QAction*>(QStringLiteral("zoomFit"))->trigger();
    const auto fitted = [&] {
        return TubeInSight(form, dock) && dock.isVisible() && dock.width() < at.curve.width() &&
               FormControls(form).FormClient->width() > at.form.width();
    };
    Check(QTest::qWaitFor(fitted, 5000), "fitted, the form grows beside the curve, which yields width");
    std::fprintf(stderr, "  fitted: form %dx%d, curve %dx%d\n", FormControls(form).FormClient->width(),
                 FormControls(form).FormClient->height(), dock.width(), dock.height());
    CheckClearOfTheForm(form, dock);
}

} // namespace

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    const char* expected = argc > 1 ? argv[1] : "right";
    if (std::strcmp(expected, "fit") == 0 || std::strcmp(expected, "zoom") == 0) {
        if (std::strcmp(expected, "fit") == 0)
            FitSession();
        else
            ZoomSession();
        if (failures == 0)
            std::printf("layout %s: all checks passed\n", expected);
        return failures ? 1 : 0;
    }

    const Where where = std::strcmp(expected, "right") == 0    ? Where::Right
                        : std::strcmp(expected, "bottom") == 0 ? Where::Below
                                                               : Where::Hidden;
    {
        TForm1 form;
        ShowMaximized(form);
        CurveWindow& curve = FormProbe(form).Curve();
        Check(PlacementOf(form, curve) == where, (std::string("at the first start: ") + expected).c_str());
        if (where == Where::Hidden) {
            FormProbe(form).ShowCurve();
            Check(QTest::qWaitFor([&] { return curve.isVisible(); }, 5000), "the curve asked for shows");
            CheckCurveLarge(form, curve);
        } else {
            CheckClearOfTheForm(form, curve);
            CheckARunOutlastsCurveMoves(form, curve);
        }
        form.close();
    }
    {
        TForm1 form;
        ShowMaximized(form);
        CurveWindow& curve = FormProbe(form).Curve();
        if (where == Where::Hidden) {
            Check(QTest::qWaitFor([&] { return curve.isVisible(); }, 5000), "the next start is in the curve view");
            CheckCurveLarge(form, curve);
        } else {
            Check(PlacementOf(form, curve) == where, "the next start puts the curve back where it was");
            CheckClearOfTheForm(form, curve);
        }
    }
    if (failures == 0)
        std::printf("layout %s: all checks passed\n", expected);
    return failures ? 1 : 0;
}
