#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QDockWidget;
class QMainWindow;
class QWidget;

// Where the curve's dock goes when the window first shows: where the user
// left it (kept in the settings), unless that no longer fits the screen (a
// projector unplugged, say); else right of the form where the screen leaves
// room enough to read the plot, else below it, else hidden and, once shown,
// floating below the tube, over the controls rather than over what the class
// watches. While the information panel shows, the curve steps aside.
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
    // The curve as its button shows it: raised, and a floating one active.
    void Show();

    // What a window manager's frame and panels may take from the screen's height.
    static constexpr int FrameAllowance = 60;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceByRoom();
    bool FitsTheScreen() const;

    QMainWindow& window_;
    QDockWidget& dock_;
    std::function<QSize()> room_;
    std::function<QRect()> tube_;
    bool shownBeforePanel_ = false;
};
