#pragma once

#include <QToolButton>

class QAction;

// The window's two views, as a button on the bar with a menu: "Röhre und
// Kennlinie" (Ctrl+1), the form as large as the room beside a readable
// curve allows, and "Kennlinie groß" (Ctrl+2), the curve filling the window
// above a compact bar with Start, Stopp and the meter. Its actions carry the
// shortcuts, so that the window which adds them answers to them wherever the
// button is. The choice is remembered.
class ViewChoice final : public QToolButton {
    Q_OBJECT

public:
    // With the view remembered from last time.
    explicit ViewChoice(QWidget* parent = nullptr);

    bool CurveLarge() const;
    // Chosen by the window, where the curve finds no room beside the form.
    void Choose(bool curveLarge);

signals:
    // The view changed; it is remembered already.
    void Chosen(bool curveLarge);

private:
    QAction* tube_;
    QAction* curve_;
};
