#include "RetardingSlider.h"

#include "RetardingBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

RetardingSlider::RetardingSlider(QWidget* parent) : QWidget(parent), slider_(new QSlider(Qt::Horizontal, this))
{
    // Caption and slider side by side, taking no more room than they need.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Bremsspannung"), this);
    layout->addWidget(caption);
    slider_->setObjectName(QStringLiteral("retardingSlider"));
    slider_->setRange(0, sim::HighestRetardingPosition);
    slider_->setValue(sim::StandardRetardingPosition);
    slider_->setPageStep(5);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(5);
    slider_->setFixedWidth(120);
    slider_->setFocusPolicy(Qt::NoFocus);
    slider_->setAccessibleName(tr("Bremsspannung"));
    slider_->setToolTip(tr("Bremsspannung, 0 bis 3 V"));
    layout->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, &RetardingSlider::TenthsChosen);
}

void RetardingSlider::ShowTenths(int tenths)
{
    const QSignalBlocker quiet(slider_);
    slider_->setValue(tenths);
}
