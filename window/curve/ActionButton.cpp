#include "ActionButton.h"

#include <QAbstractButton>
#include <QAction>

void BindButton(QAbstractButton& button, QAction& action)
{
    const auto follow = [&button, &action] {
        button.setText(action.text());
        button.setAccessibleDescription(action.statusTip());
        button.setToolTip(action.statusTip());
        button.setEnabled(action.isEnabled());
    };
    follow();
    QObject::connect(&action, &QAction::changed, &button, follow);
    QObject::connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
}
