#pragma once

// The steps of a window session, and what the screen shows of a widget.
#include "SessionChecks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

// Steps that wait for a condition, then act. Polled by a timer, which a run
// services between its frames too, so a step may start a run (which returns
// only when the run ends) while the later steps go on inside it. A condition
// not met within its step's bound fails the session with the step's name:
// every window closes, which ends a run, and the main loop returns.
class Script {
public:
    struct Step {
        const char* name;
        std::function<bool()> ready;
        std::function<void()> act;
        int boundMs = 60'000;
    };

    explicit Script(std::vector<Step> steps) : steps_(std::move(steps))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(50);
        waited_.start();
    }

    // Every action has returned. The main loop also ends with status 0 when
    // the window closes early, with steps undone.
    bool Finished() const { return finished_ == steps_.size(); }
    const char* Pending() const { return next_ < steps_.size() ? steps_[next_].name : "(none)"; }

private:
    void Poll()
    {
        if (next_ >= steps_.size() || gaveUp_)
            return;
        const Step& step = steps_[next_];
        if (!step.ready()) {
            if (waited_.elapsed() > step.boundMs) {
                gaveUp_ = true;
                std::fprintf(stderr, "FAIL: not within %d s: %s\n", step.boundMs / 1000, step.name);
                ++failures;
                QApplication::closeAllWindows();
                QCoreApplication::exit(1);
            }
            return;
        }
        ++next_;
        waited_.start();
        // Qt does not fire a timer again while its slot runs; an action that
        // starts a run stays in its slot until the run ends, so it gets a
        // timer of its own.
        QTimer::singleShot(0, [this, &step] {
            step.act();
            ++finished_;
        });
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    size_t finished_ = 0;
    bool gaveUp_ = false;
    QElapsedTimer waited_;
    QTimer poll_;
};

inline bool Always()
{
    return true;
}

// What the screen shows of a widget, read back from the X server.
inline QImage OnScreen(QWidget& widget)
{
    QWidget* top = widget.window();
    const QPoint at = widget.mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The widget shows the same on the screen as at the last poll: what covered
// it has gone and its repaints have reached the screen.
inline bool Settled(QWidget& widget, QImage& last)
{
    QImage now = OnScreen(widget);
    const bool same = !last.isNull() && now == last;
    last = std::move(now);
    return same;
}
