#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class QWidget;

// A repaint of the tube that the window system asks for (shown, restored,
// uncovered) ends a run. One that our own layout brings (the curve shown,
// hidden, docked, floated or resized; the window resized or zoomed) does not:
// the raster is shown again at its new place and the run goes on. The moves of
// the watched widgets during a run are noted here, and a repaint within a
// quarter of a second of one is taken as their doing: the window system's part
// of it may come a little later.
class RepaintRule final : public QObject {
public:
    // running: whether a run goes on; nowNs: the run's clock.
    RepaintRule(std::function<bool()> running, std::function<int64_t()> nowNs);

    // Moves, resizes and hides of `widget` count as our layout's.
    void Watch(QWidget& widget);
    // Our layout moved the tube area about just now.
    void NoteLayoutMove();
    // Whether a repaint now may leave the run going.
    bool LayoutCaused() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int64_t LayoutRepaintNs = 250'000'000;

    std::function<bool()> running_;
    std::function<int64_t()> nowNs_;
    int64_t movedNs_ = std::numeric_limits<int64_t>::min() / 2;
};
