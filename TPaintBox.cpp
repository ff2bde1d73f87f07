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

void TPaintBox::Present(const QImage& raster)
{
    presenting_ = &raster;
    repaint();
    presenting_ = nullptr;
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (presenting_) {
        // 1:1 on a normal screen; on a high-density one the painter scales it,
        // and without smooth transformation that stays nearest neighbour.
        painter.drawImage(0, 0, *presenting_);
        return;
    }

    // An ordinary repaint (shown, uncovered, restored): the bare tube picture.
    if (picture_.size() != size()) {
        painter.fillRect(rect(), Qt::white);
    }
    painter.drawPixmap(0, 0, picture_);
    painter.end();
    if (OnPaint) {
        OnPaint();
    }
}
