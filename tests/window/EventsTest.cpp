#include "FormProbe.h"
#include "RunningForm.h"

#include "curve/CurveWindow.h"
#include "import/ImportDialog.h"
#include "instruments/InstrumentBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>

using WindowEvents = RunningForm;

TEST_F(WindowEvents, StartUpState)
{
    EXPECT_TRUE(run().StopRequested) << "the first paint of the tube area sets it";
    EXPECT_EQ(run().PendingTimeStep, 0) << "the designed speed raises no change event";
    EXPECT_EQ(run().SpawnPeriod, 0);
    EXPECT_EQ(sim::SimplifiedOf(FormProbe(*form).Simulation())->work.FieldLength, 0.05);
    EXPECT_EQ(ui().Edit2->text(), "0.0 V");
    EXPECT_TRUE(ui().Button1->hasFocus());
    const QImage picture = FormProbe(*form).TubePicture();
    EXPECT_EQ(0, std::memcmp(FormProbe(*form).Raster().Pixels(), picture.constBits(), 825 * 227 * 4));
}

TEST_F(WindowEvents, SlidersRaiseTheirHandlersOnChangeOnly)
{
    ui().ScrollBar1->setValue(125);
    EXPECT_EQ(ui().Edit2->text(), "12.5 V");
    ui().ScrollBar1->setValue(400); // clamped to 300
    EXPECT_EQ(ui().Edit2->text(), "30.0 V");
    ui().Edit2->clear();
    ui().ScrollBar1->setValue(300);
    EXPECT_EQ(ui().Edit2->text(), "") << "the same position raises nothing";

    ui().ScrollBar2->setValue(160);
    EXPECT_EQ(run().SpawnPeriod, 0);
    ui().ScrollBar2->setValue(400);
    EXPECT_EQ(run().SpawnPeriod, 40);
    EXPECT_EQ(run().PendingTimeStep, 1e-11L);
    EXPECT_EQ(run().TimeStep, 0) << "only a run takes over the time step";
}

// Each of these, during a run, ends it after the frame in progress.
TEST_F(WindowEvents, EveryStopEndsTheRunAfterOneMoreFrame)
{
    const struct {
        const char* name;
        std::function<void(RunningForm&)> act;
        bool panelShown;
    } rows[] = {
        {"Stopp", [](RunningForm& f) { Click(f.ui().Button4); }, false},
        {"INFO", [](RunningForm& f) { Click(f.ui().Button3); }, true},
        {"repaint of the tube area", [](RunningForm& f) { f.ui().PaintBox1->repaint(); }, false},
        {"close box", [](RunningForm& f) { f.form->close(); }, false},
        {"Ende", [](RunningForm& f) { Click(f.ui().Button2); }, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        AtFrame(5, [&] { r.act(*this); });
        EXPECT_EQ(RunFromStart(), 5);
        EXPECT_EQ(ui().Panel2->isVisible(), r.panelShown);
    }
}

// Showing the curve, the window resized so that it moves below the form,
// and the curve put away repaint the tube area too, but the run goes on,
// its electrons shown again at once where the tube now is.
TEST_F(WindowEvents, MovingTheCurveAboutDoesNotEndARun)
{
    FormProbe probe(*form);
    const struct {
        const char* name;
        std::function<void()> act;
    } moves[] = {
        {"shown", [&] { probe.ShowCurve(); }},           {"below the form", [&] { form->resize(1000, 1100); }},
        {"beside it", [&] { form->resize(1600, 800); }}, {"put away", [&] { emit probe.Curve().CloseAsked(); }},
        {"shown again", [&] { probe.ShowCurve(); }},
    };
    int64_t frame = 5;
    for (const auto& move : moves) {
        AtFrame(frame, [&] {
            SCOPED_TRACE(move.name);
            move.act();
            QCoreApplication::processEvents();
            ui().PaintBox1->repaint();
            EXPECT_FALSE(run().StopRequested);
            const QImage shown = ui().PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_NE(shown, probe.TubePicture()) << "the electrons stay on show";
        });
        frame += 5;
    }
    AtFrame(40, [&] { Click(ui().Button4); });
    EXPECT_EQ(RunFromStart(), 40);
}

// The retarding voltage's box is a tab stop after the readout; its keys act
// on a run from the next frame, the slider beside the meter follows, and
// the next window starts where this one was left.
TEST_F(WindowEvents, RetardingVoltageByKeyActsFromTheNextFrameAndIsRemembered)
{
    RetardingBox& box = *ui().retardingBox;
    auto& slider = *form->findChild<QSlider*>(QStringLiteral("retardingSlider"));
    EXPECT_EQ(box.Tenths(), 15);
    EXPECT_EQ(run().RetardingVoltage, 1.5L);
    AtFrame(5, [&] {
        ui().Edit2->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &box);
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(&box, Qt::Key_Down);
        EXPECT_EQ(run().RetardingVoltage, 1.5L) << "not in the middle of a frame";
    });
    AtFrame(6, [&] {
        EXPECT_EQ(run().RetardingVoltage, sim::VoltsOfPosition(10));
        EXPECT_EQ(slider.value(), 10);
        slider.setValue(30); // the mouse's way
    });
    AtFrame(7, [&] {
        EXPECT_EQ(box.Tenths(), 30);
        EXPECT_EQ(run().RetardingVoltage, 3.0L);
        Click(ui().Button4);
    });
    EXPECT_EQ(RunFromStart(), 7);

    form.reset();
    SetUp();
    EXPECT_EQ(ui().retardingBox->Tenths(), 30);
    EXPECT_EQ(form->findChild<QSlider*>(QStringLiteral("retardingSlider"))->value(), 30);
    ui().retardingBox->SetTenths(15); // as the other tests expect it
}

TEST_F(WindowEvents, PresentingDoesNotStopARun)
{
    AtFrame(200, [&] { Click(ui().Button4); });
    EXPECT_EQ(RunFromStart(), 200);
    EXPECT_GT(sim::SimplifiedOf(FormProbe(*form).Simulation())->table.ElectronCount, 40);
}

TEST_F(WindowEvents, StartDuringARunRestartsIt)
{
    for (const int presses : {1, 2, 10000}) {
        SCOPED_TRACE(presses);
        SetUp();
        ui().ScrollBar1->setValue(300);
        AtFrame(3, [&] {
            for (int n = 0; n < presses; ++n)
                Click(ui().Button1);
            EXPECT_EQ(sim::SimplifiedOf(FormProbe(*form).Simulation())->table.ElectronCount, 50);
            EXPECT_EQ(sim::SimplifiedOf(FormProbe(*form).Simulation())->frameCounter, 0);
        });
        AtFrame(10, [&] { Click(ui().Button4); });
        EXPECT_EQ(RunFromStart(), 10 + presses) << "every level completes one more frame";
    }
}

TEST_F(WindowEvents, SliderMovesActOnARunningSimulation)
{
    std::vector<long double> timeSteps;
    AtFrame(31, [&] {
        ui().ScrollBar1->setValue(250);
        EXPECT_EQ(ui().Edit2->text(), "25.0 V");
        ui().ScrollBar2->setValue(400);
        EXPECT_EQ(run().SpawnPeriod, 40);
        timeSteps.push_back(run().TimeStep);
    });
    AtFrame(32, [&] {
        timeSteps.push_back(run().TimeStep);
        EXPECT_EQ(run().AcceleratingVoltage, 25.0L);
        EXPECT_EQ(sim::SimplifiedOf(FormProbe(*form).Simulation())->frameCounter, 0)
            << "31 frames >= 0.6 * 40: emitted at the end of frame 31";
        Click(ui().Button4);
    });
    RunFromStart();
    EXPECT_EQ(timeSteps, (std::vector<long double>{4e-12L, 1e-11L}));
}

TEST_F(WindowEvents, EnterAndSpaceOnStartStartARun)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(ui().Button1->hasFocus());
        const int64_t before = FormProbe(*form).FramesRun();
        AtFrame(3, [&] { ui().Button4->click(); }); // leaves the focus where it is
        QTest::keyClick(ui().Button1, key);
        EXPECT_EQ(FormProbe(*form).FramesRun() - before, 3);
    }
}

TEST_F(WindowEvents, InformationPanelHidesTheTubeFromRepaints)
{
    Click(ui().Button3);
    ASSERT_TRUE(ui().Panel2->isVisible());
    run().StopRequested = false;
    form->repaint();
    QCoreApplication::processEvents();
    EXPECT_FALSE(run().StopRequested) << "the covered tube area is not repainted";

    ui().Button5->setFocus();
    Click(ui().Button5);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ui().Panel2->isVisible());
    EXPECT_TRUE(run().StopRequested) << "the uncovered tube area is repainted";
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "the focus stays with the window";
}

TEST_F(WindowEvents, InformationPanelShowsItsTextAlone)
{
    // Room for the curve beside the form, not in a view of its own.
    form->resize(1600, 1000);
    QCoreApplication::processEvents();
    FormProbe(*form).ShowCurve();
    ASSERT_TRUE(FormProbe(*form).Curve().isVisible());
    Click(ui().Button3);
    EXPECT_FALSE(FormProbe(*form).Instruments().isVisible());
    EXPECT_FALSE(FormProbe(*form).Curve().isVisible());
    Click(ui().Button5);
    EXPECT_TRUE(FormProbe(*form).Instruments().isVisible());
    EXPECT_TRUE(FormProbe(*form).Curve().isVisible()) << "the curve comes back as it was";

    emit FormProbe(*form).Curve().CloseAsked();
    Click(ui().Button3);
    Click(ui().Button5);
    EXPECT_FALSE(FormProbe(*form).Curve().isVisible()) << "a closed curve stays closed";
}

TEST_F(WindowEvents, RunUnderTheInformationPanelGoesOnUntilZurueck)
{
    Click(ui().Button3);
    ui().Button1->setFocus();
    AtFrame(20, [&] { Click(ui().Button5); });
    const int64_t before = FormProbe(*form).FramesRun();
    QTest::keyClick(ui().Button1, Qt::Key_Space);
    EXPECT_EQ(FormProbe(*form).FramesRun() - before, 20);
}

TEST_F(WindowEvents, LaterActivationsKeepTheFocusWhereItWas)
{
    ui().Button3->setFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(ui().Button3->hasFocus());
}

// Ende during a run: the main loop ends once the run has completed its frame.
TEST_F(WindowEvents, EndeQueuesAQuitThatEndsTheMainLoopAfterTheRun)
{
    int64_t framesWhenRunEnded = -1;
    QTimer::singleShot(0, form.get(), [&] {
        AtFrame(4, [&] { Click(ui().Button2); });
        RunFromStart();
        framesWhenRunEnded = FormProbe(*form).FramesRun();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_NE(framesWhenRunEnded, -1) << "the main loop ended before the run returned";
    EXPECT_FALSE(form->isVisible());
}

// A long measured file is read away from the window's thread, its progress
// shown: the run goes on, frame after frame, until the import dialog opens
// on the file.
TEST_F(RunningForm, ALongMeasuredFileIsReadWhileTheRunGoesOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("oszilloskop.csv");
    {
        std::ofstream out(QFile::encodeName(path).toStdString());
        out << "U/V;I/nA\n";
        for (int k = 0; k < 1'500'000; ++k)
            out << (k % 3000) * 0.01 << ';' << (k % 97) * 0.125 << '\n';
    }
    CurveWindow& curve = FormProbe(*form).ShowCurve();
    int64_t atImport = 0;
    int64_t framesWhileReading = 0;
    auto* progress = curve.findChild<QProgressBar*>("importProgress");
    ASSERT_NE(progress, nullptr);
    bool progressShown = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (curve.Importing()) {
            framesWhileReading = FormProbe(*form).FramesRun() - atImport;
            progressShown = progressShown && progress->isVisible();
            return;
        }
        poll.stop();
        Click(ui().Button4);
    });
    AtFrame(2, [&] {
        curve.ImportFrom(path);
        atImport = FormProbe(*form).FramesRun();
        poll.start(0);
    });
    RunFromStart();
    EXPECT_GE(framesWhileReading, 3) << "frames ran while the file was read";
    EXPECT_TRUE(progressShown) << "the progress shows while the file is read";
    EXPECT_FALSE(progress->isVisible()) << "and goes when it is read";
    const auto dialogs = curve.findChildren<ImportDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.front()->isVisible());
    EXPECT_EQ(dialogs.front()->findChild<QWidget*>("preview") != nullptr, true);
}
