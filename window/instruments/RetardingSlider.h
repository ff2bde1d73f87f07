#pragma once

#include <QWidget>

class QSlider;

// A small slider for the retarding voltage beside the meter, for those who
// set it with the mouse or a touch screen alone; the box over the apparatus
// picture is the keyboard's way to it.
class RetardingSlider final : public QWidget {
    Q_OBJECT

public:
    explicit RetardingSlider(QWidget* parent = nullptr);

    // Moves the slider without announcing a change.
    void ShowTenths(int tenths);

signals:
    void TenthsChosen(int tenths);

private:
    QSlider* slider_;
};
