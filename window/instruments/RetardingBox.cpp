#include "RetardingBox.h"

#include "shared/VoltageText.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int WheelStep = 120; // one notch of an ordinary mouse wheel

// Screen readers get the box as a spin box whose value is read in volts.
class AccessibleRetardingBox final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleRetardingBox(RetardingBox* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Box().Text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Box().Tenths() / 10.0; }
    void setCurrentValue(const QVariant& value) override { Box().SetTenths(qRound(value.toDouble() * 10)); }
    QVariant maximumValue() const override { return sim::HighestRetardingPosition / 10.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.1; }

private:
    RetardingBox& Box() const { return *static_cast<RetardingBox*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("RetardingBox") && object->isWidgetType())
        return new AccessibleRetardingBox(static_cast<RetardingBox*>(object));
    return nullptr;
}

} // namespace

RetardingBox::RetardingBox(QWidget* parent)
    : QWidget(parent), boxes_(QImage(QStringLiteral(":/retarding.bmp")).convertToFormat(QImage::Format_RGB32))
{
    static const bool factoryInstalled = (QAccessible::installFactory(MakeAccessible), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Bremsspannung"));
    setAccessibleDescription(tr("Stellt die Bremsspannung ein, 0 bis 3 V in Schritten von 0,1 V"));
    setToolTip(tr("Bremsspannung: Mausrad oder Pfeiltasten"));
    resize(TileSize());
}

QSize RetardingBox::TileSize() const
{
    return {boxes_.width() / (sim::HighestRetardingPosition + 1), boxes_.height() / 2};
}

void RetardingBox::SetTenths(int tenths)
{
    tenths = std::clamp(tenths, 0, sim::HighestRetardingPosition);
    if (tenths == tenths_)
        return;
    tenths_ = tenths;
    update();
    QAccessibleValueChangeEvent event(this, tenths_ / 10.0);
    QAccessible::updateAccessibility(&event);
    emit TenthsChanged(tenths_);
}

void RetardingBox::SetDecimalSeparator(const QString& separator)
{
    const bool point = separator == QLatin1String(".");
    if (point != point_) {
        point_ = point;
        update();
    }
}

QString RetardingBox::Text() const
{
    return VoltageText(tenths_ / 10.0L, point_ ? QStringLiteral(".") : QStringLiteral(","));
}

void RetardingBox::paintEvent(QPaintEvent*)
{
    const QSize tile = TileSize();
    const QRect source(QPoint(tenths_ * tile.width(), point_ ? tile.height() : 0), tile);
    QPainter painter(this);
    // 1:1 at its designed size; enlarged for the projector it stays smooth.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, size() != tile);
    painter.drawImage(rect(), boxes_, source);
    if (hasFocus()) {
        QPen pen(Qt::white, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void RetardingBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right: SetTenths(tenths_ + 1); break;
    case Qt::Key_Down:
    case Qt::Key_Left: SetTenths(tenths_ - 1); break;
    case Qt::Key_PageUp: SetTenths(tenths_ + 5); break;
    case Qt::Key_PageDown: SetTenths(tenths_ - 5); break;
    case Qt::Key_Home: SetTenths(0); break;
    case Qt::Key_End: SetTenths(sim::HighestRetardingPosition); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void RetardingBox::wheelEvent(QWheelEvent* event)
{
    // Fine-grained wheels and touchpads send parts of a notch; a tenth per
    // whole notch.
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / WheelStep;
    wheelAngle_ -= steps * WheelStep;
    SetTenths(tenths_ + steps);
    event->accept();
}
