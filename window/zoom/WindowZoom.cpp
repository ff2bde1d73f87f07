#include "WindowZoom.h"

#include "FormZoom.h"
#include "ZoomControl.h"
#include "ZoomSteps.h"
#include "ZoomedFonts.h"
#include "layout/WindowLayout.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QRect>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

layout::Size Logical(QSize size)
{
    return {size.width(), size.height()};
}

QRect ToQRect(const layout::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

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
        // A step that would push the form or its bar out of the window is
        // not taken: the largest one up to it that fits is, and the button
        // says so.
        const layout::Placement placed = layout::Place(RuleInput(client_.size(), {false, chosen.percent}));
        Apply(placed.factor, placed.limited);
        return;
    }
    Apply(FitFactor(), false);
}

// A form fitted to the window follows the room it has, and a step cut to
// what fits comes back where the window grows again.
void WindowZoom::FollowFit()
{
    ApplyChosen();
}

void WindowZoom::ShowCurveLarge(QWidget* curve)
{
    curve_ = curve;
    formArea_.setVisible(!curve);
    LayOut();
}

bool WindowZoom::CurveFindsRoom(QSize window) const
{
    layout::Input input = RuleInput(window, {true, 100});
    input.curveShown = true;
    return !layout::Place(input).curveNeedsRoom;
}

QSize WindowZoom::FormNeeds() const
{
    const int bar = bar_.isVisibleTo(&client_) ? bar_.sizeHint().height() : 0;
    return form_.size() + QSize(0, bar);
}

// In the first room where the form stays legible, else in the last.
double WindowZoom::FitFactor() const
{
    double fits = layout::LeastLegible;
    for (const QSize room : fitRooms_(client_.size())) {
        fits = layout::Place(RuleInput(room, {true, 100})).factor;
        if (fits >= layout::LeastLegible)
            break;
    }
    return fits;
}

// The form and the bar as the rule takes them: at 100 %, the bar's height
// measured at the zoom in force and taken back to 100 %.
layout::Input WindowZoom::RuleInput(QSize client, layout::Zoom zoom) const
{
    layout::Input input;
    input.client = Logical(client);
    input.form = Logical(formZoom_->DesignedSize());
    const bool bar = bar_.isVisibleTo(&client_);
    input.bar = bar ? static_cast<int>(std::ceil(bar_.sizeHint().height() / formZoom_->Factor())) : 0;
    input.zoom = zoom;
    return input;
}

void WindowZoom::Apply(double factor, bool limited)
{
    // The information panel takes no more than the window, down to its
    // designed size: smaller windows scroll, as at 100 %.
    if (panel_.isVisibleTo(&form_))
        factor = std::min(factor, std::max(1.0, PanelFitFactor()));
    control_.ShowFactor(factor, limited);
    if (factor == formZoom_->Factor())
        return;
    formZoom_->Apply(factor);
    fonts_->Apply(factor);
    FitFormToControls();
    emit Zoomed(factor);
    LayOut();
}

// The factor at which the designed form, information panel and all, fills the client.
double WindowZoom::PanelFitFactor() const
{
    const QSize designed = formZoom_->DesignedSize();
    if (designed.isEmpty())
        return 1;
    return std::min(static_cast<double>(client_.width()) / designed.width(),
                    static_cast<double>(client_.height()) / designed.height());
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
    if (curve_) {
        layout::Input input = RuleInput(client_.size(), {false, 100});
        input.view = layout::View::CurveLarge;
        input.compactBar = bar_.sizeHint().height();
        const layout::Placement placed = layout::Place(input);
        curve_->setGeometry(ToQRect(placed.curve));
        bar_.setGeometry(ToQRect(placed.bar));
        return;
    }
    const int bar = bar_.isVisibleTo(&client_) ? bar_.sizeHint().height() : 0;
    const int width = client_.width();
    const int height = client_.height();
    formArea_.setGeometry(0, 0, width, height - bar);
    // Over the form colour below the form, where the window has room for it.
    bar_.setGeometry(0, std::min(form_.height(), height - bar), width, bar);
}
