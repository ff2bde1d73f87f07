#include "FormZoom.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The layout file names every control; Qt's own parts of a control are
// nameless or named "qt_…" and are left to their control.
bool IsDesignedControl(const QObject* child)
{
    return child->isWidgetType() && !child->objectName().isEmpty() &&
           !child->objectName().startsWith(QLatin1String("qt_"));
}

int ScaledEdge(int edge, double factor)
{
    return static_cast<int>(std::lround(edge * factor));
}

} // namespace

FormZoom::FormZoom(QWidget& form) : form_(form)
{
    // Parents before their children, so that each control's parent is placed first.
    std::vector<QWidget*> parents = {&form};
    for (size_t next = 0; next < parents.size(); ++next) {
        for (QObject* child : parents[next]->children()) {
            if (!IsDesignedControl(child))
                continue;
            auto* widget = static_cast<QWidget*>(child);
            const QPoint origin = parents[next]->mapTo(&form, QPoint(0, 0));
            controls_.push_back({widget, widget->geometry().translated(origin), origin});
            parents.push_back(widget);
        }
    }
}

// Edges are scaled rather than sizes, so that controls which meet at 100 %
// still meet, and a child keeps its place on its parent.
QRect FormZoom::Scaled(const QRect& designed) const
{
    const QPoint topLeft = Scaled(designed.topLeft());
    const QPoint bottomRight = Scaled(designed.topLeft() + QPoint(designed.width(), designed.height()));
    return {topLeft, bottomRight - QPoint(1, 1)};
}

QPoint FormZoom::Scaled(QPoint designed) const
{
    return {ScaledEdge(designed.x(), factor_), ScaledEdge(designed.y(), factor_)};
}

void FormZoom::Apply(double factor)
{
    factor_ = factor;
    pictures_.clear();
    for (const Control& control : controls_) {
        if (control.widget)
            control.widget->setGeometry(Scaled(control.designed).translated(-Scaled(control.parentOrigin)));
    }
}

QSize FormZoom::DesignedSize() const
{
    // As QWidget::childrenRect: the form's own controls that are not hidden,
    // from its top-left corner.
    QSize size(0, 0);
    for (const Control& control : controls_) {
        if (control.widget && control.widget->parentWidget() == &form_ && !control.widget->isHidden())
            size = size.expandedTo({control.designed.right() + 1, control.designed.bottom() + 1});
    }
    return size;
}

QSize FormZoom::Size() const
{
    return Scaled(QRect(QPoint(0, 0), DesignedSize())).size();
}

QPixmap FormZoom::Shown(const QLabel& picture)
{
    if (factor_ == 1 || picture.pixmap().isNull())
        return picture.pixmap();
    auto made = pictures_.find(&picture);
    if (made == pictures_.end()) {
        // At the size its rectangle would have on the form, in device pixels,
        // so that a high-density screen shows it smooth too.
        const QPixmap own = picture.pixmap();
        const auto control =
            std::find_if(controls_.begin(), controls_.end(), [&](const Control& c) { return c.widget == &picture; });
        const QPoint at = control == controls_.end() ? QPoint(0, 0) : control->designed.topLeft();
        const QSize size = Scaled(QRect(at, own.size())).size();
        const qreal density = picture.devicePixelRatioF();
        QPixmap scaled = own.scaled(size * density, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(density);
        made = pictures_.emplace(&picture, std::move(scaled)).first;
    }
    return made->second;
}
