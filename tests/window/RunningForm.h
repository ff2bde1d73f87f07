#pragma once

#include "FormControls.h"
#include "FormProbe.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A main window shown offscreen, with a way to act between two frames of a
// run, where the user's input would be handled.
class RunningForm : public testing::Test {
public:
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
    }

    // Runs `action` in the event pump at the top of frame `frame` of the run
    // started next (frame 1 is the first frame of that run).
    void AtFrame(int64_t frame, std::function<void()> action)
    {
        Schedule(FormProbe(*form).FramesRun() + frame - 1, std::move(action));
    }

    // Clicks "Start" and returns the number of frames the run ran.
    int64_t RunFromStart()
    {
        const int64_t before = FormProbe(*form).FramesRun();
        Click(ui().Button1);
        return FormProbe(*form).FramesRun() - before;
    }

    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    FormControls ui() const { return FormControls(*form); }
    sim::RunState& run() { return FormProbe(*form).Simulation().run; }

    std::unique_ptr<TForm1> form;

private:
    // Posted events reach the window only through a pump, so a posted call
    // that re-posts itself until enough frames have run acts exactly between
    // frames `ran` and `ran + 1`.
    void Schedule(int64_t ran, std::function<void()> action)
    {
        QMetaObject::invokeMethod(
            form.get(),
            [this, ran, action = std::move(action)]() mutable {
                if (FormProbe(*form).FramesRun() >= ran)
                    action();
                else
                    Schedule(ran, std::move(action));
            },
            Qt::QueuedConnection);
    }
};
