#include "CurveDockPlacement.h"

#include "Settings.h"

#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

// The least room beside or below the form in which the plot stays readable.
constexpr int ReadableCurveWidth = 560;
constexpr int ReadableCurveHeight = 300;

} // namespace

CurveDockPlacement::CurveDockPlacement(QMainWindow& window, QDockWidget& dock, QWidget& panel,
                                       std::function<QSize()> room, std::function<QRect()> tube)
    : window_(window), dock_(dock), room_(std::move(room)), tube_(std::move(tube))
{
    panel.installEventFilter(this);
}

void CurveDockPlacement::Show()
{
    dock_.show();
    dock_.raise();
    if (dock_.isFloating())
        dock_.activateWindow();
}

// The information panel shows its text alone: the curve steps aside while
// it shows and comes back with "Zurück".
bool CurveDockPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent) {
        shownBeforePanel_ = dock_.isVisible();
        if (shownBeforePanel_)
            dock_.hide();
    } else if (event->type() == QEvent::HideToParent && shownBeforePanel_) {
        dock_.show();
    }
    return QObject::eventFilter(watched, event);
}

void CurveDockPlacement::Place()
{
    const QByteArray layout = settings::Layout();
    if (!layout.isEmpty() && window_.restoreState(layout) && FitsTheScreen())
        return;
    PlaceByRoom();
}

void CurveDockPlacement::Remember() const
{
    settings::SetLayout(window_.saveState());
}

void CurveDockPlacement::PlaceByRoom()
{
    const QRect screenArea = window_.screen()->availableGeometry();
    const QSize room = room_();
    dock_.setFloating(false);
    if (room.width() >= ReadableCurveWidth) {
        window_.addDockWidget(Qt::RightDockWidgetArea, &dock_);
        dock_.show();
        window_.resizeDocks({&dock_}, {room.width()}, Qt::Horizontal);
    } else if (room.height() >= ReadableCurveHeight) {
        window_.addDockWidget(Qt::BottomDockWidgetArea, &dock_);
        dock_.show();
        window_.resizeDocks({&dock_}, {room.height()}, Qt::Vertical);
    } else {
        dock_.hide();
        dock_.setFloating(true);
        const int top = screenArea.top() + FrameAllowance / 2 + tube_().bottom() + 1;
        dock_.setGeometry(screenArea.left(), top, screenArea.width(), screenArea.bottom() + 1 - top);
    }
}

bool CurveDockPlacement::FitsTheScreen() const
{
    if (dock_.isFloating()) {
        const QRect placed = dock_.geometry();
        const QScreen* on = QGuiApplication::screenAt(placed.center());
        return on && on->availableGeometry().intersected(placed).height() >= placed.height() / 2;
    }
    const QSize room = room_();
    if (window_.dockWidgetArea(&dock_) == Qt::RightDockWidgetArea)
        return room.width() >= ReadableCurveWidth;
    return room.height() >= ReadableCurveHeight;
}
