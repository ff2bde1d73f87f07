#pragma once

#include "measure/CollectorCurrent.h"

#include <QFrame>

#include <optional>

class QLabel;
class QPushButton;

// The bar along the bottom of the main window, below the form: the live
// collector current and the way to the curve. It keeps out of the form's
// tab order; "Kennlinie" answers to Alt+K.
class InstrumentBar final : public QFrame {
    Q_OBJECT

public:
    explicit InstrumentBar(QWidget* parent = nullptr);

    // The reading, or a dash while there is none.
    void ShowCurrent(const std::optional<measure::Current>& current);

    QPushButton& CurveButton() { return *curveButton_; }

private:
    QLabel* meter_;
    QPushButton* curveButton_;
};
