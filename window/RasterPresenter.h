#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>

class QImage;
class TPaintBox;

// Shows the tube raster on PaintBox1 at most once per refresh of the screen
// the window is on, and never makes a frame wait for the screen. The frames
// in between only draw into the raster, so nothing they draw is lost; it is
// shown with the next presentation.
//
// Where the platform paces updates (Wayland's frame callbacks) the raster is
// shown when the window's update request arrives; elsewhere at most once per
// refresh interval, straight away. An update request that does not arrive in
// time (Qt 6.4 on Wayland can lose one when the compositor's frame callback
// comes late) is not waited for: the raster is then paced by the refresh
// interval until update requests arrive again.
class RasterPresenter final : public QObject {
public:
    RasterPresenter(TPaintBox& box, const QImage& raster);
    // The same, told whether the platform paces updates.
    RasterPresenter(TPaintBox& box, const QImage& raster, bool compositorPaced);

    // A frame has changed the raster.
    void FrameDrawn();
    // Shows the raster now if a frame changed it since it was last shown; a
    // run ends with this, so its last frame is always on the screen.
    void Flush();

    // Times the raster reached the screen.
    int64_t Presentations() const { return presentations_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PresentNow();
    void PresentWhenDue();
    void RequestUpdate();
    bool UpdateOverdue() const;

    TPaintBox& box_;
    const QImage& raster_;
    const bool compositorPaced_;
    bool pending_ = false;
    bool updateRequested_ = false;
    int64_t updateRequestedNs_ = 0;
    QPointer<QWindow> watchedWindow_;
    QElapsedTimer clock_;
    int64_t nextPresentationNs_ = 0;
    int64_t presentations_ = 0;
};
