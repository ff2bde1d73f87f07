#pragma once

#include "DockShare.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

class QDockWidget;
class QMainWindow;
class QWidget;

// Where the curve's dock goes when the window first shows: where the user
// left it (kept in the settings), unless that no longer fits the screen (a
// projector unplugged, say); else right of the form where the screen leaves
// room enough to read the plot, else below it, else hidden and, once shown,
// floating below the tube, over the controls rather than over what the class
// watches. A zoomed form takes the room it needs from a docked curve
// (ShareTheWindow); the user's own placement comes back when the zoom allows
// it, and is what the next start finds. While the information panel shows,
// the curve steps aside.
class CurveDockPlacement final : public QObject {
public:
    // room: the screen's width right of the form and its height below the
    // form and the meter. tube: the tube picture in the window's coordinates.
    // panel: the information panel.
    CurveDockPlacement(QMainWindow& window, QDockWidget& dock, QWidget& panel, std::function<QSize()> room,
                       std::function<QRect()> tube);

    void Place();
    // Keeps where the user left the dock, for the next start.
    void Remember() const;
    // The form and its meter need `form` of the window now: a docked curve
    // makes room for it, or gets back its own place where the form allows.
    void MakeRoomFor(QSize form);
    // The rooms in which a form fitted to the window may lie, best first:
    // beside a docked curve at its readable least, above it, then the whole
    // window; where the curve is not docked, what the dock leaves.
    std::vector<QSize> FitRooms(QSize client) const;
    // The curve as its button shows it: raised, and a floating one active.
    void Show();

    // What a window manager's frame and panels may take from the screen's height.
    static constexpr int FrameAllowance = 60;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceByRoom();
    bool FitsTheScreen() const;
    void Share();
    DockPlace Current() const;
    void Apply(const DockPlace& place);
    void FloatClearOfTheTube();
    void KeepFloatingPlace();
    QSize WindowArea() const;
    int Separator() const;

    QMainWindow& window_;
    QDockWidget& dock_;
    QWidget& panel_;
    std::function<QSize()> room_;
    std::function<QRect()> tube_;
    bool shownBeforePanel_ = false;
    DockPlace user_;                      // where the user put the dock
    std::optional<QByteArray> userState_; // the window's state with it there, while the zoom moved it
    DockPlace forced_;                    // where the zoom moved it
    bool moving_ = false;                 // the dock is being moved by us, not by the user
    QSize form_;                          // what the form needs, invalid until the zoom says
    bool sharePending_ = false;
    std::optional<QRect> floatAt_; // where the dock was floated to, until it is seen there
    int placeFixes_ = 0;
    QElapsedTimer floatedAt_;
};
