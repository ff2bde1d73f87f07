#include "WindowZoom.h"

#include "FormZoom.h"
#include "ZoomControl.h"
#include "ZoomSteps.h"
#include "ZoomedFonts.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

// A fitted form stays legible in a small window, and grows no larger than
// the largest step.
constexpr double LeastFit = 0.5;
constexpr double MostFit = zoom::Steps.back() / 100.0;

} // namespace

WindowZoom::WindowZoom(QWidget& window, QWidget& client, QAbstractScrollArea& formArea, QWidget& form, QWidget& bar,
                       QWidget& panel, ZoomControl& control, FitRooms fitRooms)
    : client_(client), formArea_(formArea), form_(form), bar_(bar), panel_(panel), control_(control),
      fitRooms_(std::move(fitRooms)), formZoom_(std::make_unique<FormZoom>(form)),
      fonts_(std::make_unique<ZoomedFonts>(window)), meterHeight_(bar.sizeHint().height())
{
    FitFormToControls();
    client.installEventFilter(this);
    panel.installEventFilter(this);
    bar.installEventFilter(this);
    connect(&control, &ZoomControl::ChoiceMade, this, &WindowZoom::ApplyChosen);
}

WindowZoom::~WindowZoom() = default;

QPixmap WindowZoom::Shown(const QLabel& picture)
{
    return formZoom_->Shown(picture);
}

QSize WindowZoom::RoomBesideTheForm(QSize screen, int frameAllowance) const
{
    const QSize form = formZoom_->DesignedSize();
    return {screen.width() - form.width(), screen.height() - frameAllowance - form.height() - meterHeight_};
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    // Showing or hiding the information panel changes how much room the
    // controls need, and so when the window scrolls; the bar steps aside.
    // The panel fits the window at any zoom, and the form comes back as it
    // was, scrolled where it was.
    if (watched == &panel_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        const bool shown = event->type() == QEvent::ShowToParent;
        if (shown)
            scrolledBeforePanel_ = Scrolled();
        FitFormToControls();
        bar_.setVisible(!shown);
        ApplyChosen();
        LayOut();
        if (!shown)
            ScrollTo(scrolledBeforePanel_);
    }
    // A row of the bar shown or hidden: the bar takes its new height.
    if (watched == &bar_ && event->type() == QEvent::LayoutRequest && bar_.isVisible()) {
        FollowFit();
        LayOut();
    }
    if (watched == &client_ && event->type() == QEvent::Resize) {
        FollowFit();
        LayOut();
    }
    return QObject::eventFilter(watched, event);
}

void WindowZoom::ApplyChosen()
{
    const ZoomControl::Choice chosen = control_.Chosen();
    if (!chosen.fit) {
        Apply(chosen.percent / 100.0);
        return;
    }
    // The meter below the form grows with the zoom: the form is fitted above
    // the meter at 100 %, then above the meter at the fitted size, which is
    // no taller. The same room always gives the same size.
    Apply(FitFactor(meterHeight_));
    Apply(std::min(formZoom_->Factor(), FitFactor(bar_.sizeHint().height())));
}

// A form fitted to the window, or the information panel, follows the room it has.
void WindowZoom::FollowFit()
{
    if (control_.Chosen().fit || panel_.isVisibleTo(&form_))
        ApplyChosen();
}

QSize WindowZoom::FormNeeds() const
{
    const int bar = bar_.isVisibleTo(&client_) ? bar_.sizeHint().height() : 0;
    return form_.size() + QSize(0, bar);
}

// In the first room where the form stays legible, else in the last.
double WindowZoom::FitFactor(int meterHeight) const
{
    const int meter = bar_.isVisibleTo(&client_) ? meterHeight : 0;
    double fits = LeastFit;
    for (const QSize room : fitRooms_(client_.size())) {
        fits = FormZoom::FitFactor(formZoom_->DesignedSize(), room - QSize(0, meter));
        if (fits >= LeastFit)
            break;
    }
    return std::clamp(fits, LeastFit, MostFit);
}

void WindowZoom::Apply(double factor)
{
    // The information panel takes no more than the window, down to its
    // designed size: smaller windows scroll, as at 100 %.
    if (panel_.isVisibleTo(&form_))
        factor = std::min(factor, std::max(1.0, FormZoom::FitFactor(formZoom_->DesignedSize(), client_.size())));
    control_.ShowFactor(factor);
    if (factor == formZoom_->Factor())
        return;
    formZoom_->Apply(factor);
    fonts_->Apply(factor);
    FitFormToControls();
    emit Zoomed(factor);
    LayOut();
}

QPoint WindowZoom::Scrolled() const
{
    return {formArea_.horizontalScrollBar()->value(), formArea_.verticalScrollBar()->value()};
}

void WindowZoom::ScrollTo(QPoint scrolled)
{
    formArea_.horizontalScrollBar()->setValue(scrolled.x());
    formArea_.verticalScrollBar()->setValue(scrolled.y());
}

// The form reaches exactly to the right and bottom edges of its visible
// controls: 929 x 537, or 929 x 577 while the information panel is shown,
// at 100 %.
void WindowZoom::FitFormToControls()
{
    form_.resize(formZoom_->Size());
}

// The form keeps the window's top-left corner; the meter stands right below
// it, next to the apparatus it measures, or at the bottom edge where the
// window is too low for both.
void WindowZoom::LayOut()
{
    const int bar = bar_.isVisibleTo(&client_) ? bar_.sizeHint().height() : 0;
    const int width = client_.width();
    const int height = client_.height();
    formArea_.setGeometry(0, 0, width, height - bar);
    // Over the form colour below the form, where the window has room for it.
    bar_.setGeometry(0, std::min(form_.height(), height - bar), width, bar);
}
