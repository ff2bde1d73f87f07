#include "TPaintBox.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    // Presenting the tube raster will be a second kind of paint and belongs
    // here, before this one: it draws the raster and raises no OnPaint.

    // An ordinary repaint (shown, uncovered, restored): the bare tube picture.
    QPainter painter(this);
    if (picture_.size() != size()) {
        painter.fillRect(rect(), Qt::white);
    }
    painter.drawPixmap(0, 0, picture_);
    painter.end();
    if (OnPaint) {
        OnPaint();
    }
}
