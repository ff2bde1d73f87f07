#pragma once

#include <QDialog>

// Asks at which oven the simulation beside a measured curve runs, where its
// file does not say: the proposed one given, the tube's range to choose from.
// It blocks nothing: Answered tells the oven chosen.
class OvenQuestion final : public QDialog {
    Q_OBJECT
public:
    OvenQuestion(const QString& file, int proposedC, QWidget* parent);

signals:
    void Answered(int celsius);
};
