/*
 * Mirrors another push button: clicks are passed on to it, and an event filter on it brings its
 * enabled state back.
 */
#include "CompactButton.h"

#include <QEvent>

CompactButton::CompactButton(QPushButton& original, QWidget* parent)
    : QPushButton(original.text(), parent), original_(original)
{
    // An accessible name falls back to the caption without its "&" mark; text() returns a copy, so
    // the original's caption stays intact.
    setAccessibleName(original.accessibleName().isEmpty() ? original.text().remove(u'&') : original.accessibleName());
    setAccessibleDescription(original.accessibleDescription());
    setFocusPolicy(Qt::NoFocus);
    // The filter hears only later changes, so the present state is copied once.
    setEnabled(original.isEnabled());
    // The form's button hears a change of its own or of a parent's.
    original.installEventFilter(this);
    connect(this, &QPushButton::clicked, &original, &QPushButton::click);
}

bool CompactButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &original_ && event->type() == QEvent::EnabledChange)
        setEnabled(original_.isEnabled());
    return QPushButton::eventFilter(watched, event);
}
