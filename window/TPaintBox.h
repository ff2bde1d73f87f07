#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

// PaintBox1: the surface over the tube picture on which the tube raster is
// shown. It stands above Image4 (same rectangle) and is opaque, so an
// ordinary repaint paints here what Image4 would show, the bare tube
// picture, unless OnPaint asks to keep the raster on show.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // The picture an ordinary repaint shows, 1:1 at the top-left corner; where
    // it leaves the box uncovered the box is white.
    void SetPicture(const QPixmap& picture);

    // Raised at every ordinary repaint (the window's PaintBox1Paint). True
    // keeps the raster last presented on show instead of the bare picture.
    std::function<bool()> OnPaint;

    // Drawn over the raster wherever it is shown, in the raster's pixels
    // (the painter scales them as it scales the raster).
    std::function<void(QPainter&)> Overlay;

    // Copies the tube raster onto the box at once, scaled crisply to the
    // box's size (1:1 at 100 % on a normal screen). This is not a repaint:
    // OnPaint is not raised, and the next ordinary repaint shows the bare
    // tube picture again. False when nothing of the box is on the screen.
    bool Present(const QImage& raster);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawRaster(QPainter& painter, const QRect& target, const QImage& raster) const;

    QPixmap picture_;
    QImage presented_;
};
