#pragma once

// The widgets a screen reader finds under a name: the accessibility tree of
// every shown window walked from its root, its hidden parts left out, as an
// assistive tool sees the program. A widget labelled by a caption is found
// under the caption's name too, the caption as well.
#include <QAccessible>
#include <QApplication>
#include <QString>
#include <QWidget>

#include <vector>

namespace detail {

// Its own name, or, where that is its value (a combo box on Linux), the name
// of the label that labels it.
inline bool Named(QAccessibleInterface& node, const QString& name)
{
    if (node.text(QAccessible::Name) == name)
        return true;
    for (const auto& label : node.relations(QAccessible::Label)) {
        if (label.first->text(QAccessible::Name) == name)
            return true;
    }
    return false;
}

inline void CollectNamed(QAccessibleInterface& node, const QString& name, std::vector<QWidget*>& found)
{
    if (node.state().invisible)
        return;
    auto* widget = qobject_cast<QWidget*>(node.object());
    if (widget && widget->isVisible() && Named(node, name))
        found.push_back(widget);
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i))
            CollectNamed(*child, name, found);
    }
}

} // namespace detail

// Every shown widget of that accessible name, in every shown window.
inline std::vector<QWidget*> ShownNamed(const QString& name)
{
    std::vector<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
            detail::CollectNamed(*root, name, found);
    }
    return found;
}

// The shown widget of that name that is a `Kind`, or null.
template <typename Kind>
Kind* ShownNamedOf(const QString& name)
{
    for (QWidget* widget : ShownNamed(name)) {
        if (auto* kind = qobject_cast<Kind*>(widget))
            return kind;
    }
    return nullptr;
}
