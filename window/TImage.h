#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

// Image1 to Image4: a picture of the form drawn 1:1 at its top-left corner.
// QLabel scales a picture smoothly on a high-density screen, which blurs it,
// where the painter scales it crisply, each pixel a block of its colour.
// Zoomed, it shows what Shown gives: a smooth copy at the zoomed size.
class TImage : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // What to draw instead of the label's own pixmap; unset, the pixmap.
    std::function<QPixmap(const QLabel& picture)> Shown;

protected:
    void paintEvent(QPaintEvent* event) override;
};
