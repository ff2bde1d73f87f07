#pragma once

#include "sim/Apparatus.h"

#include <QImage>
#include <QWidget>

// The retarding voltage's battery box over the apparatus picture as a
// control: 0.0 .. 3.0 V in tenths, by mouse wheel and arrow keys. It looks
// as the box in the picture, drawn by the same picture generator, with
// the decimal separator the accelerating-voltage readout uses.
class RetardingBox final : public QWidget {
    Q_OBJECT

public:
    explicit RetardingBox(QWidget* parent = nullptr);

    int Tenths() const { return tenths_; }
    // Clamped to 0 .. 3.0 V; a change is announced by TenthsChanged.
    void SetTenths(int tenths);
    void SetDecimalSeparator(const QString& separator);
    // What the box shows and a screen reader reads: "1,5 V".
    QString Text() const;

signals:
    void TenthsChanged(int tenths);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize TileSize() const;

    QImage boxes_; // every value's box, with comma (top row) and point
    int tenths_ = sim::StandardRetardingPosition;
    bool point_ = false;
    int wheelAngle_ = 0; // the part of a wheel step not yet acted on
};
