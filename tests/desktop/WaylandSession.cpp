// The program's window as a Wayland client, driven from inside the process
// (nothing like xdotool reaches a Wayland window): Start makes the frame
// counter follow the frame clock, Stopp freezes it, Ende ends the program
// with status 0. Run it through scripts/with-weston.sh.
#include "Unit1.h"
#include "FormProbe.h"
#include "FormControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

int failures = 0;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

// The most frames the clock allows in `ns` of wall time: one per period,
// the one due at once, and the backlog it may owe.
int64_t MostFrames(int64_t ns)
{
    using sim::FrameClock;
    return ns / FrameClock::NominalPeriodNs + 1 + FrameClock::MaxBacklogNs / FrameClock::NominalPeriodNs;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        std::fprintf(stderr, "FAIL: the platform is %s, not wayland\n", qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    QElapsedTimer clock;
    int64_t framesAtHalf = 0;
    // Inside the run, half a second after Start: frames have followed the
    // clock and no more; then Stopp.
    QTimer::singleShot(500, &form, [&] {
        framesAtHalf = FormProbe(form).FramesRun();
        Check(framesAtHalf > 0, "Start runs frames");
        Check(framesAtHalf <= MostFrames(clock.nsecsElapsed()), "frames run no faster than the clock");
        Check(FormProbe(form).Presentations() > 0, "the raster reaches the screen");
        QTest::mouseClick(FormControls(form).Button4, Qt::LeftButton);
    });
    QTimer::singleShot(0, &form, [&] {
        clock.start();
        QTest::mouseClick(FormControls(form).Button1, Qt::LeftButton); // returns when the run ends
        const int64_t atStop = FormProbe(form).FramesRun();
        Check(atStop >= framesAtHalf && atStop <= framesAtHalf + 1, "Stopp ends the run after its frame");
        QTest::qWait(300);
        Check(FormProbe(form).FramesRun() == atStop, "no frames after Stopp");
        QTest::mouseClick(FormControls(form).Button2, Qt::LeftButton);
    });
    const int status = app.exec();
    if (failures == 0)
        std::printf("wayland window: all checks passed\n");
    return failures ? 1 : status;
}
