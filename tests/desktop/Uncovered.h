#pragma once

// Whether the screen shows a widget whole: inside the screen, under no other
// window or dock, and the widget itself is what the window system finds at
// its centre and near its corners. The answer is what hides it, in words.
#include <QApplication>
#include <QDockWidget>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <string>

inline QRect GlobalRect(const QWidget& widget)
{
    return widget.isWindow() ? widget.frameGeometry() : QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

inline std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A widget as a reader of the failure knows it: its accessible name, or its
// kind and object name.
inline std::string Called(const QWidget* widget)
{
    if (!widget)
        return "nothing of ours";
    const QString name = widget->accessibleName().isEmpty() ? widget->windowTitle() : widget->accessibleName();
    std::string called = widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        called.append(" ").append(widget->objectName().toStdString());
    if (!name.isEmpty())
        called.append(" \"").append(name.toStdString()).append("\"");
    return called;
}

// Empty when the screen shows `widget` whole. `over` is a widget drawn over
// it on purpose that counts as showing it (the electrons over the tube).
inline std::string WhatHides(QWidget& widget, const QWidget* over = nullptr)
{
    const QRect at = GlobalRect(widget);
    const QRect screen = widget.screen()->geometry();
    if (!screen.contains(at))
        return "at " + Text(at) + ", partly off the screen " + Text(screen);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A tooltip comes and goes with the pointer; it covers nothing for good.
        if (!window->isVisible() || window == widget.window() || window->windowType() == Qt::ToolTip)
            continue;
        if (window->frameGeometry().intersects(at))
            return "at " + Text(at) + ", under the window " + Called(window) + " at " + Text(window->frameGeometry());
    }
    for (QDockWidget* dock : widget.window()->findChildren<QDockWidget*>()) {
        if (dock->isVisible() && !dock->isWindow() && !dock->isAncestorOf(&widget) && GlobalRect(*dock).intersects(at))
            return "at " + Text(at) + ", under the dock " + Called(dock) + " at " + Text(GlobalRect(*dock));
    }
    const QRect inside = at.adjusted(2, 2, -2, -2);
    for (const QPoint point :
         {at.center(), inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
        QWidget* shown = QApplication::widgetAt(point);
        if (shown != &widget && !widget.isAncestorOf(shown) && !(over && shown == over))
            return "at " + Text(at) + ", but the screen shows " + Called(shown) + " at " + std::to_string(point.x()) +
                   "," + std::to_string(point.y());
    }
    return {};
}
