#include "InstrumentBar.h"

#include "shared/WindowFonts.h"
#include "shared/WindowWords.h"
#include "words/MeterText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

InstrumentBar::InstrumentBar(QWidget* parent) : QFrame(parent)
{
    // On the form colour like the form above it, in white to be read from
    // the back of the room.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 2, 8, 2);
    rows->setSpacing(2);
    layout_ = new QHBoxLayout;
    layout_->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(layout_);
    below_ = new QHBoxLayout;
    below_->setContentsMargins(0, 0, 0, 0);
    below_->addStretch();
    rows->addLayout(below_);
    auto* caption = new QLabel(tr("Kollektorstrom:"), this);
    layout_->addWidget(caption);
    meter_ = new QLabel(this);
    meter_->setObjectName(QStringLiteral("meter"));
    meter_->setAccessibleName(tr("Kollektorstrom"));
    // Digits three times the height of the form's captions, to be read from
    // the back of the classroom.
    QFont digits = WindowFonts::Caption();
    digits.setPixelSize(3 * WindowFonts::Caption().pixelSize());
    meter_->setFont(digits);
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    caption->setFont(large);
    caption->setBuddy(meter_);
    layout_->addWidget(meter_);
    layout_->addStretch();
    curveButton_ = new QPushButton(tr("&Kennlinie …"), this);
    curveButton_->setObjectName(QStringLiteral("curveButton"));
    curveButton_->setAccessibleName(tr("Kennlinie"));
    curveButton_->setAccessibleDescription(tr("Zeigt die Kennlinie: Kollektorstrom über der Beschleunigungsspannung"));
    curveButton_->setFocusPolicy(Qt::NoFocus);
    layout_->addWidget(curveButton_);
    ShowCurrent(std::nullopt, false);
}

void InstrumentBar::Add(QWidget* control)
{
    // White captions on the form colour, like the meter's.
    control->setPalette(palette());
    layout_->insertWidget(layout_->indexOf(curveButton_), control);
}

void InstrumentBar::AddBelow(QWidget* control)
{
    control->setPalette(palette());
    below_->insertWidget(below_->count() - 1, control);
}

void InstrumentBar::AddBelowRight(QWidget* control)
{
    control->setPalette(palette());
    below_->addWidget(control);
}

void InstrumentBar::ShowCurrent(const std::optional<measure::Current>& current, bool running)
{
    const QString text = QString::fromStdString(words::MeterText(current, running, WindowWords()));
    if (text == meter_->text())
        return;
    meter_->setText(text);
    // The name says what the meter is; the reading reaches screen readers
    // as its description, which announces every change.
    meter_->setAccessibleDescription(text);
}
