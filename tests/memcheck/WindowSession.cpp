// A short session with the real window, for valgrind to watch: Start, about
// 200 frames with a few hundred electrons, INFO, Zurück, Start again, Ende,
// and the main loop returns as in the program. Needs an X server.
#include "FormControls.h"
#include "FormProbe.h"
#include "Unit1.h"

#include "bench/ElectronCloud.h"

#include "WindowApplication.h"

#include <QMetaObject>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

constexpr int32_t LiveElectrons = 300;
constexpr int64_t FirstRunFrames = 200;
constexpr int64_t SecondRunFrames = 50;

// Runs `step` in every event pump until it returns false. Posted calls reach
// the window only through a pump, so during a run they act between frames.
void EveryPump(QObject* context, std::function<bool()> step)
{
    QMetaObject::invokeMethod(
        context,
        [context, step = std::move(step)]() mutable {
            if (step())
                EveryPump(context, std::move(step));
        },
        Qt::QueuedConnection);
}

// Tops the table up to `live` electrons, spread over the tube as a long run
// leaves them, in every pump until the window is closed.
void KeepLive(TForm1& form, sim::SplitMixRandom& random)
{
    EveryPump(&form, [&form, &random] {
        TopUpElectrons(sim::SimplifiedOf(FormProbe(form).Simulation())->table, LiveElectrons, random);
        return form.isVisible();
    });
}

// Clicks `button` once the window has presented `frames` frames in all.
void ClickAtFrame(TForm1& form, QWidget* button, int64_t frames)
{
    EveryPump(&form, [&form, button, frames] {
        if (FormProbe(form).FramesRun() < frames)
            return true;
        QTest::mouseClick(button, Qt::LeftButton);
        return false;
    });
}

} // namespace

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    // Let the window manager's maximizing settle, so that its repaint does
    // not end the first run early.
    QTest::qWait(500);

    FormControls ui{form};
    sim::SplitMixRandom random(1);
    int64_t firstRun = 0;
    int64_t secondRun = 0;
    QMetaObject::invokeMethod(
        &form,
        [&] {
            ui.ScrollBar1->setValue(300);
            ui.ScrollBar2->setValue(400);
            KeepLive(form, random);

            ClickAtFrame(form, ui.Button3, FirstRunFrames);
            QTest::mouseClick(ui.Button1, Qt::LeftButton);
            firstRun = FormProbe(form).FramesRun();

            QTest::mouseClick(ui.Button5, Qt::LeftButton);
            ClickAtFrame(form, ui.Button2, firstRun + SecondRunFrames);
            QTest::mouseClick(ui.Button1, Qt::LeftButton);
            secondRun = FormProbe(form).FramesRun() - firstRun;
        },
        Qt::QueuedConnection);
    const int status = app.exec();

    std::printf("frames: %lld in the first run, %lld in the second\n", static_cast<long long>(firstRun),
                static_cast<long long>(secondRun));
    if (firstRun < FirstRunFrames || secondRun < SecondRunFrames) {
        std::fprintf(stderr, "a run ended before its INFO or Ende\n");
        return 1;
    }
    return status;
}
