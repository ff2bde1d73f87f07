#include "TImage.h"

#include <QPainter>

void TImage::paintEvent(QPaintEvent* event)
{
    if (pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter(this).drawPixmap(0, 0, Shown ? Shown(*this) : pixmap());
}
