#pragma once

class QAction;
class QAbstractButton;

// Lets a push button stand for an action, as a tool button's default action
// does: its text, description and enabled state follow the action, and a
// click triggers the action, so the menu item and the button are one command.
void BindButton(QAbstractButton& button, QAction& action);
