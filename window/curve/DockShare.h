#pragma once

#include <QSize>
#include <Qt>

// Where the curve's dock goes while the form at its zoom needs room: the
// user's own placement where the form fits beside it, the dock yielding
// width (or height) down to its readable least; else the other side of the
// form; else floating clear of the tube.
struct DockPlace {
    bool floating = false;
    Qt::DockWidgetArea area = Qt::RightDockWidgetArea;
    int extent = 0; // width beside the form, height below it

    bool operator==(const DockPlace&) const = default;
};

// The least room in which the plot stays readable.
inline constexpr int ReadableCurveWidth = 560;
inline constexpr int ReadableCurveHeight = 300;

// user: where the user put the dock. window: the room of the form and the
// dock together. form: what the form and its meter need at the zoom in
// force. separator: what the splitter between them takes.
DockPlace ShareTheWindow(const DockPlace& user, QSize window, QSize form, int separator);
