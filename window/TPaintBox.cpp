#include "TPaintBox.h"

#include <QBackingStore>
#include <QPainter>
#include <QWindow>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

bool TPaintBox::Present(const QImage& raster)
{
    // Straight into the window's backing store and out to the screen, past
    // the repaint machinery; only where the box is not covered (the
    // information panel lies above it when shown).
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    if (!isVisible() || !store || !top->windowHandle() || !top->windowHandle()->isExposed())
        return false;
    const QPoint origin = mapTo(top, QPoint(0, 0));
    const QRegion region = visibleRegion().translated(origin);
    if (region.isEmpty())
        return false;
    presented_ = raster;
    store->beginPaint(region);
    {
        QPainter painter(store->paintDevice());
        painter.setClipRegion(region);
        // 1:1 at 100 % on a normal screen; zoomed or on a high-density screen
        // the painter scales it, and without smooth transformation that stays
        // nearest neighbour.
        DrawRaster(painter, QRect(origin, size()), raster);
    }
    store->endPaint();
    store->flush(region, top->windowHandle());
    return true;
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    const bool keepRaster = OnPaint && OnPaint() && !presented_.isNull();
    QPainter painter(this);
    // An ordinary repaint (shown, uncovered, restored): the bare tube picture.
    if (picture_.size() != size()) {
        painter.fillRect(rect(), Qt::white);
    }
    painter.drawPixmap(0, 0, picture_);
    if (keepRaster)
        DrawRaster(painter, rect(), presented_);
}

void TPaintBox::DrawRaster(QPainter& painter, const QRect& target, const QImage& raster) const
{
    painter.drawImage(target, raster);
    if (!Overlay || raster.isNull())
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(static_cast<qreal>(target.width()) / raster.width(),
                  static_cast<qreal>(target.height()) / raster.height());
    Overlay(painter);
    painter.restore();
}
