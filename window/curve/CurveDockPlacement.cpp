#include "CurveDockPlacement.h"

#include "shared/Settings.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTimer>

CurveDockPlacement::CurveDockPlacement(QMainWindow& window, QDockWidget& dock, QWidget& panel,
                                       std::function<QSize()> room, std::function<QRect()> tube)
    : window_(window), dock_(dock), panel_(panel), room_(std::move(room)), tube_(std::move(tube))
{
    panel.installEventFilter(this);
    dock.installEventFilter(this);
    // Docked, floated or put elsewhere by the user: that is the user's placement from now on.
    const auto userMoved = [this] {
        // The window tells of some of our own moves only later: a dock
        // where the zoom put it has not been moved by the user.
        const DockPlace now = Current();
        if (moving_ || (userState_ && now.floating == forced_.floating && (now.floating || now.area == forced_.area)))
            return;
        userState_.reset();
        user_ = now;
    };
    connect(&dock_, &QDockWidget::dockLocationChanged, this, userMoved);
    connect(&dock_, &QDockWidget::topLevelChanged, this, userMoved);
    window.installEventFilter(this);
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
    if (watched == &window_) {
        // A window grown or shrunk shares its room anew.
        if (event->type() == QEvent::Resize)
            MakeRoomFor(form_);
        return QObject::eventFilter(watched, event);
    }
    if (watched == &dock_) {
        if (event->type() == QEvent::Move)
            KeepFloatingPlace();
        return QObject::eventFilter(watched, event);
    }
    if (watched == &panel_ && event->type() == QEvent::ShowToParent) {
        shownBeforePanel_ = dock_.isVisible();
        if (shownBeforePanel_)
            dock_.hide();
    } else if (watched == &panel_ && event->type() == QEvent::HideToParent && shownBeforePanel_) {
        dock_.show();
    }
    return QObject::eventFilter(watched, event);
}

void CurveDockPlacement::Place()
{
    moving_ = true;
    const QByteArray layout = settings::Layout();
    if (layout.isEmpty() || !window_.restoreState(layout) || !FitsTheScreen())
        PlaceByRoom();
    moving_ = false;
    userState_.reset();
    user_ = Current();
}

void CurveDockPlacement::Remember() const
{
    settings::SetLayout(userState_ ? *userState_ : window_.saveState());
}

void CurveDockPlacement::MakeRoomFor(QSize form)
{
    form_ = form;
    if (sharePending_)
        return;
    // Once the window has laid out what is pending, so that the dock's
    // extent is the one the user sees.
    sharePending_ = true;
    QMetaObject::invokeMethod(this, &CurveDockPlacement::Share, Qt::QueuedConnection);
}

void CurveDockPlacement::Share()
{
    sharePending_ = false;
    QCoreApplication::sendPostedEvents(&window_, QEvent::LayoutRequest);
    if (!form_.isValid() || (!dock_.isVisible() && !userState_))
        return; // put away by the user
    if (!userState_)
        user_ = Current();
    const DockPlace place = ShareTheWindow(user_, WindowArea(), form_, Separator());
    if (place == user_) {
        if (userState_) {
            Apply(place);
            userState_.reset();
        }
        return;
    }
    if (!userState_)
        userState_ = window_.saveState();
    forced_ = place;
    Apply(place);
}

std::vector<QSize> CurveDockPlacement::FitRooms(QSize client) const
{
    const DockPlace user = userState_ ? user_ : Current();
    if (!dock_.isVisible() || user.floating)
        return {client};
    const QSize window = WindowArea();
    const int separator = Separator();
    return {window - QSize(ReadableCurveWidth + separator, 0), window - QSize(0, ReadableCurveHeight + separator),
            window};
}

DockPlace CurveDockPlacement::Current() const
{
    const Qt::DockWidgetArea area = window_.dockWidgetArea(&dock_);
    const bool right = area == Qt::RightDockWidgetArea;
    return {dock_.isFloating(), area, right ? dock_.width() : dock_.height()};
}

void CurveDockPlacement::Apply(const DockPlace& place)
{
    moving_ = true;
    if (place.floating) {
        FloatClearOfTheTube();
    } else {
        dock_.setFloating(false);
        if (window_.dockWidgetArea(&dock_) != place.area)
            window_.addDockWidget(place.area, &dock_);
        dock_.show();
        const bool right = place.area == Qt::RightDockWidgetArea;
        window_.resizeDocks({&dock_}, {place.extent}, right ? Qt::Horizontal : Qt::Vertical);
    }
    moving_ = false;
}

// Below the tube across the screen: over the controls rather than over what
// the class watches. Placed while hidden, so that the window manager finds
// the place asked for when the dock shows.
void CurveDockPlacement::FloatClearOfTheTube()
{
    const QRect screenArea = window_.screen()->availableGeometry();
    const bool wasVisible = dock_.isVisible();
    dock_.hide();
    dock_.setFloating(true);
    const int top = screenArea.top() + FrameAllowance / 2 + tube_().bottom() + 1;
    floatAt_ = QRect(screenArea.left(), top, screenArea.width(), screenArea.bottom() + 1 - top);
    placeFixes_ = 3;
    floatedAt_.start();
    dock_.setGeometry(*floatAt_);
    if (wasVisible)
        QTimer::singleShot(0, &dock_, &QWidget::show);
}

// A window manager may put a window where it likes when it first shows it,
// and says so a moment later: within a second of the placement the dock is
// moved back to where it was placed, a few times at most. After that it goes
// where it is moved.
void CurveDockPlacement::KeepFloatingPlace()
{
    constexpr qint64 WindowManagerMs = 1000;
    if (!floatAt_ || !dock_.isFloating() || !dock_.isVisible())
        return;
    if (placeFixes_ == 0 || floatedAt_.elapsed() > WindowManagerMs) {
        floatAt_.reset();
        return;
    }
    if (dock_.geometry().topLeft() == floatAt_->topLeft())
        return;
    --placeFixes_;
    QTimer::singleShot(0, &dock_, [this] {
        if (floatAt_)
            dock_.setGeometry(*floatAt_);
    });
}

// The room of the form and the dock together: the screen's, less the
// window manager's frame, where the window fills it (also before it is
// shown so), else the window's own.
QSize CurveDockPlacement::WindowArea() const
{
    if (window_.isMaximized() || window_.isFullScreen())
        return window_.screen()->availableGeometry().size() - QSize(0, FrameAllowance);
    return window_.size();
}

int CurveDockPlacement::Separator() const
{
    return window_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window_);
}

void CurveDockPlacement::PlaceByRoom()
{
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
        FloatClearOfTheTube();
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
