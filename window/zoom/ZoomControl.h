#pragma once

#include <QToolButton>

#include <functional>

class QAction;

// The window's zoom, as a button that shows the size in force and opens a
// menu of the sizes: larger (Ctrl+Plus), smaller (Ctrl+Minus), each step
// with 100 % on Ctrl+0, and fitted to the window. Its actions carry the
// shortcuts, so that the window which adds them answers to them wherever the
// button is. The choice is remembered.
class ZoomControl final : public QToolButton {
    Q_OBJECT

public:
    struct Choice {
        bool fit = false;
        int percent = 100; // when not fitted
    };

    // With the choice remembered from last time.
    explicit ZoomControl(QWidget* parent = nullptr);

    Choice Chosen() const { return chosen_; }
    // Whether the user has chosen, now or at an earlier start.
    bool Made() const { return made_; }
    // Until the user chooses: the zoom a first start takes, checked in the
    // menu and not remembered.
    void ShowFirstChoice(Choice choice);
    // The factor in force, fitted or not: shown on the button, and where
    // larger and smaller step from. limited: the step chosen does not fit
    // the window, and this smaller one is in force.
    void ShowFactor(double factor, bool limited = false);

signals:
    // The user has chosen; the choice is remembered already.
    void ChoiceMade();

private:
    QAction* MakeAction(const QString& text, const char* name, const QKeySequence& shortcut, bool checkable);
    void Choose(Choice choice);
    void Check(Choice choice);

    Choice chosen_;
    bool made_ = false;
    double factor_ = 1;
};
