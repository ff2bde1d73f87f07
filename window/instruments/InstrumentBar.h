#pragma once

#include "measure/CollectorCurrent.h"

#include <QFrame>

#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The bar along the bottom of the main window, below the form: the live
// collector current and the way to the curve, and a row of settings below. It keeps out of the form's
// tab order; "Kennlinie" answers to Alt+K.
class InstrumentBar final : public QFrame {
    Q_OBJECT

public:
    explicit InstrumentBar(QWidget* parent = nullptr);

    // The reading; while a run counts towards its first one "misst …", and
    // a dash where there is none. Screen readers get it as the meter's
    // description, and hear each change.
    void ShowCurrent(const std::optional<measure::Current>& current, bool running);

    QPushButton& CurveButton() { return *curveButton_; }
    // Another of the window's controls, placed left of the curve's button.
    void Add(QWidget* control);
    // A control on the row below the meter's, from the left, or at its right end.
    void AddBelow(QWidget* control);
    void AddBelowRight(QWidget* control);

private:
    QHBoxLayout* layout_;
    QHBoxLayout* below_;
    QLabel* meter_;
    QPushButton* curveButton_;
};
