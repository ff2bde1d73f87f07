#pragma once

#include <QPushButton>

// One of the form's buttons again on the curve view's compact bar: its
// caption, name and description, a click clicking the form's own, and
// enabled exactly while the form's is. It keeps out of the tab order.
class CompactButton final : public QPushButton {
    Q_OBJECT

public:
    CompactButton(QPushButton& original, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton& original_;
};
