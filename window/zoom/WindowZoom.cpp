#include "WindowZoom.h"

#include "FormZoom.h"
#include "ZoomControl.h"
#include "ZoomSteps.h"
#include "ZoomedFonts.h"
#include "curve/CurveWindow.h"
#include "curve/SpacingPanel.h"
#include "layout/WindowLayout.h"

#include <QAbstractScrollArea>
#include <QChartView>
#include <QEvent>
#include <QLayout>
#include <QRect>
#include <QScreen>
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

// The ΔU panel goes where the rule put it, beside or below the chart.
void FitPanel(QWidget& curve, const layout::Placement& placed)
{
    if (auto* window = qobject_cast<CurveWindow*>(&curve))
        window->FitPanel(placed);
}

} // namespace

WindowZoom::WindowZoom(QWidget& window, QWidget& client, QAbstractScrollArea& formArea, QWidget& form, QWidget& bar,
                       QWidget& panel, ZoomControl& control)
    : window_(window), client_(client), formArea_(formArea), form_(form), bar_(bar), panel_(panel), control_(control),
      formZoom_(std::make_unique<FormZoom>(form)), fonts_(std::make_unique<ZoomedFonts>(window))
{
    FitFormToControls();
    client.installEventFilter(this);
    panel.installEventFilter(this);
    bar.installEventFilter(this);
    connect(&control, &ZoomControl::ChoiceMade, this, &WindowZoom::Choose);
}

WindowZoom::~WindowZoom() = default;

QPixmap WindowZoom::Shown(const QLabel& picture)
{
    return formZoom_->Shown(picture);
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
    // What the bar holds changed: the bar takes its new height.
    if (watched == &bar_ && event->type() == QEvent::LayoutRequest && bar_.isVisible()) {
        ApplyChosen();
        LayOut();
    }
    if (watched == &client_ && event->type() == QEvent::Resize) {
        ApplyChosen();
        LayOut();
    }
    return QObject::eventFilter(watched, event);
}

// A step is judged against the room the screen leaves the client, a fit
// against the client itself; either follows the room as it changes, and a
// step cut to what fits comes back where it grows again.
void WindowZoom::ApplyChosen()
{
    const ZoomControl::Choice chosen = InForce();
    const QSize room = chosen.fit ? client_.size() : ScreenRoom();
    const layout::Placement placed = layout::Place(RuleInput(room, {chosen.fit, chosen.percent}));
    Apply(placed.factor, placed.limited);
}

// Until the user chooses, the form fitted beside or above a readable curve
// where that shows it nearer the next step than the designed size, else as
// designed: a large screen is used at the first start, and one that would
// gain a few per cent only shows the designed pixels.
ZoomControl::Choice WindowZoom::InForce()
{
    if (control_.Made())
        return control_.Chosen();
    constexpr double Larger = (100 + 125) / 200.0;
    const layout::Placement fitted = layout::Place(RuleInput(client_.size(), {true, 100}));
    const ZoomControl::Choice first = {fitted.curveShown && fitted.factor > Larger, 100};
    control_.ShowFirstChoice(first);
    return first;
}

// The user's choice: the window grows to show it, where it is not maximized.
void WindowZoom::Choose()
{
    ApplyChosen();
    const ZoomControl::Choice chosen = control_.Chosen();
    if (!chosen.fit)
        GrowToShow(layout::Place(RuleInput(ScreenRoom(), {false, chosen.percent})));
}

void WindowZoom::ShowCurveLarge(QWidget* curve)
{
    curve_ = curve;
    FollowPanelNeeds();
    formArea_.setVisible(!curve);
    LayOut();
}

void WindowZoom::ShowCurveBeside(QWidget* curve)
{
    if (curveBeside_ && curveBeside_ != curve)
        curveBeside_->hide();
    curveBeside_ = curve;
    FollowPanelNeeds();
    ApplyChosen();
    LayOut();
}

bool WindowZoom::CurveFindsRoom() const
{
    layout::Input input = RuleInput(client_.size(), {false, 100});
    input.curveShown = true;
    return layout::PlaceAt(input, formZoom_->Factor()).curveShown;
}

// The screen's available area less the window's frame and what of the
// window is not its client; the client's own size where the window fills
// the screen or is on none.
QSize WindowZoom::ScreenRoom() const
{
    const QScreen* screen = window_.screen();
    if (!screen || window_.isMaximized() || window_.isFullScreen())
        return client_.size();
    const QSize frame = window_.frameGeometry().size() - window_.size();
    const QSize around = window_.size() - client_.size();
    return (screen->availableGeometry().size() - frame - around).expandedTo(client_.size());
}

// The curve's panel gets new rows or fonts: it is placed anew.
void WindowZoom::FollowPanelNeeds()
{
    disconnect(panelNeeds_);
    auto* curve = qobject_cast<CurveWindow*>(curve_ ? curve_ : curveBeside_);
    if (curve)
        panelNeeds_ = connect(curve, &CurveWindow::PanelNeedsChanged, this, [this] {
            ApplyChosen();
            LayOut();
        });
}

void WindowZoom::GrowToShow(const layout::Placement& placed)
{
    if (window_.isMaximized() || window_.isFullScreen())
        return;
    const QSize room = ScreenRoom();
    QSize needed(placed.bar.Right(), placed.bar.Bottom());
    if (placed.curveShown)
        needed = room;
    const QSize grown = client_.size().expandedTo(needed.boundedTo(room));
    if (grown != client_.size())
        window_.resize(window_.size() + grown - client_.size());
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
    input.curveShown = curveBeside_ && !panel_.isVisibleTo(&form_);
    input.aroundChart = Logical(aroundChart_);
    if (const auto* curve = qobject_cast<const CurveWindow*>(curve_ ? curve_ : curveBeside_))
        input.panel = curve->PanelNeeds();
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

// What the curve takes around its chart view, laid out at its size: the
// rule keeps the chart view itself readable.
void WindowZoom::MeasureAroundChart(QWidget& curve)
{
    if (curve.layout())
        curve.layout()->activate();
    const auto* chart = curve.findChild<QChartView*>();
    if (!chart || chart->size().isEmpty())
        return;
    // The chart and the ΔU panel beside or below it are what the rule splits.
    QRect body(chart->mapTo(&curve, QPoint()), chart->size());
    if (const auto* panel = curve.findChild<SpacingPanel*>(); panel && panel->isVisibleTo(&curve))
        body |= QRect(panel->mapTo(&curve, QPoint()), panel->size());
    const QSize around = (curve.size() - body.size()).expandedTo(QSize(0, 0));
    if (around == aroundChart_)
        return;
    aroundChart_ = around;
    QMetaObject::invokeMethod(
        this,
        [this] {
            ApplyChosen();
            LayOut();
        },
        Qt::QueuedConnection);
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
        FitPanel(*curve_, placed);
        MeasureAroundChart(*curve_);
        bar_.setGeometry(ToQRect(placed.bar));
        return;
    }
    const int bar = bar_.isVisibleTo(&client_) ? bar_.sizeHint().height() : 0;
    int width = client_.width();
    int height = client_.height();
    if (curveBeside_) {
        const layout::Placement placed = layout::PlaceAt(RuleInput(client_.size(), {false, 100}), formZoom_->Factor());
        curveBeside_->setVisible(placed.curveShown);
        if (placed.curveShown) {
            curveBeside_->setGeometry(ToQRect(placed.curve));
            FitPanel(*curveBeside_, placed);
            MeasureAroundChart(*curveBeside_);
            width = placed.curve.x > 0 ? placed.curve.x : width;
            height = placed.curve.y > 0 ? placed.curve.y : height;
        }
    }
    formArea_.setGeometry(0, 0, width, height - bar);
    // Over the form colour below the form, where the window has room for it.
    bar_.setGeometry(0, std::min(form_.height(), height - bar), width, bar);
}
