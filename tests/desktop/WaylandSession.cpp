// The program's window as a Wayland client, driven from inside the process
// (nothing like xdotool reaches a Wayland window): Start makes the frame
// counter follow the frame clock and the raster reach the screen, Stopp
// freezes it, Ende ends the program with status 0. Run it through
// scripts/with-weston.sh; ctest's timeout bounds every wait.
#include "FormControls.h"
#include "FormProbe.h"
#include "Unit1.h"

#include "SessionChecks.h"
#include "WindowApplication.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// The most frames the clock allows in `ns` of wall time: one per period,
// the one due at once, and the backlog it may owe.
int64_t MostFrames(int64_t ns)
{
    using sim::FrameClock;
    return ns / FrameClock::NominalPeriodNs + 1 + FrameClock::MaxBacklogNs / FrameClock::NominalPeriodNs;
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        std::fprintf(stderr, "FAIL: the platform is %s, not wayland\n", qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    TForm1 form;
    // A repaint of the tube area ends a run, so Start waits for its first
    // paint. (On Wayland it comes while the first expose is handled, and
    // nothing repaints it later; this makes the wait explicit.)
    PaintCount tubePaints;
    FormControls(form).PaintBox1->installEventFilter(&tubePaints);
    form.showMaximized();
    while (!(form.windowHandle() && form.windowHandle()->isExposed() && tubePaints.paints > 0))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);

    QElapsedTimer clock;
    bool inRun = false;
    bool checkedInRun = false;
    bool waitingTold = false;
    bool reachedEnde = false;
    int64_t framesAtCheck = 0;
    int64_t presentationsAtStart = 0;
    // Polled inside the run, which services timers between its frames: half
    // a second after Start and once the raster has reached the screen,
    // frames have followed the clock and no more; then Stopp. The raster may
    // be slow to show on a busy machine, so this waits for it.
    QTimer during;
    during.setInterval(20);
    QObject::connect(&during, &QTimer::timeout, &form, [&] {
        if (!inRun || checkedInRun || clock.elapsed() < 500)
            return;
        if (FormProbe(form).Presentations() == presentationsAtStart) {
            if (!waitingTold)
                std::fprintf(stderr, "waiting for the raster to reach the screen (%lld frames run)\n",
                             static_cast<long long>(FormProbe(form).FramesRun()));
            waitingTold = true;
            return;
        }
        checkedInRun = true;
        framesAtCheck = FormProbe(form).FramesRun();
        Check(framesAtCheck > 0, "Start runs frames");
        Check(framesAtCheck <= MostFrames(clock.nsecsElapsed()), "frames run no faster than the clock");
        QTest::mouseClick(FormControls(form).Button4, Qt::LeftButton);
    });
    QTimer::singleShot(0, &form, [&] {
        presentationsAtStart = FormProbe(form).Presentations();
        inRun = true;
        during.start();
        clock.start();
        QTest::mouseClick(FormControls(form).Button1, Qt::LeftButton); // returns when the run ends
        inRun = false;
        during.stop();
        const int64_t atStop = FormProbe(form).FramesRun();
        if (!checkedInRun) {
            std::fprintf(stderr, "FAIL: the run ended by itself after %lld frames, before Stopp\n",
                         static_cast<long long>(atStop));
            ++failures;
        }
        Check(atStop >= framesAtCheck && atStop <= framesAtCheck + 1, "Stopp ends the run after its frame");
        QTest::qWait(300);
        Check(FormProbe(form).FramesRun() == atStop, "no frames after Stopp");
        reachedEnde = true;
        QTest::mouseClick(FormControls(form).Button2, Qt::LeftButton);
    });
    const int status = app.exec();
    // A window that closes before the last step ends the loop with status 0.
    Check(reachedEnde, "the session reaches Ende");
    if (failures == 0)
        std::printf("wayland window: all checks passed\n");
    return failures ? 1 : status;
}
