#include "RasterPresenter.h"

#include "TPaintBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Wayland delivers a window's update request with the compositor's frame
// callback; xcb and offscreen only on a timer of their own.
bool CompositorPacesUpdates()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

// Far longer than any screen's refresh interval, short enough not to be seen
// as a stall.
constexpr int64_t OverdueNs = 100'000'000;

RasterPresenter::RasterPresenter(TPaintBox& box, const QImage& raster)
    : RasterPresenter(box, raster, CompositorPacesUpdates())
{
}

RasterPresenter::RasterPresenter(TPaintBox& box, const QImage& raster, bool compositorPaced)
    : box_(box), raster_(raster), compositorPaced_(compositorPaced)
{
    clock_.start();
}

void RasterPresenter::FrameDrawn()
{
    pending_ = true;
    if (!compositorPaced_ || UpdateOverdue())
        PresentWhenDue();
    else
        RequestUpdate();
}

bool RasterPresenter::UpdateOverdue() const
{
    return updateRequested_ && clock_.nsecsElapsed() - updateRequestedNs_ > OverdueNs;
}

void RasterPresenter::PresentWhenDue()
{
    if (clock_.nsecsElapsed() >= nextPresentationNs_)
        PresentNow();
}

void RasterPresenter::Flush()
{
    if (pending_)
        PresentNow();
}

void RasterPresenter::PresentNow()
{
    pending_ = false;
    if (!box_.Present(raster_))
        return;
    ++presentations_;
    const QScreen* screen = box_.screen();
    const qreal hertz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
    nextPresentationNs_ = clock_.nsecsElapsed() + static_cast<int64_t>(1e9 / hertz);
}

void RasterPresenter::RequestUpdate()
{
    if (updateRequested_)
        return;
    QWindow* window = box_.window()->windowHandle();
    if (!window)
        return;
    if (window != watchedWindow_) {
        window->installEventFilter(this);
        watchedWindow_ = window;
    }
    updateRequested_ = true;
    updateRequestedNs_ = clock_.nsecsElapsed();
    window->requestUpdate();
}

bool RasterPresenter::eventFilter(QObject* watched, QEvent* event)
{
    // Left to Qt, the update request we asked for would repaint the whole
    // window, and the repaint of the tube area ends a run; it only shows the
    // raster here.
    if (event->type() == QEvent::UpdateRequest && updateRequested_ && watched == watchedWindow_) {
        updateRequested_ = false;
        Flush();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
