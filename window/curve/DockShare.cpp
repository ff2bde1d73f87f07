#include "DockShare.h"

#include <algorithm>

DockPlace ShareTheWindow(const DockPlace& user, QSize window, QSize form, int separator)
{
    if (user.floating)
        return user;
    const int beside = window.width() - form.width() - separator;
    const int below = window.height() - form.height() - separator;
    const bool right = user.area == Qt::RightDockWidgetArea;
    const int ownRoom = right ? beside : below;
    if (ownRoom >= (right ? ReadableCurveWidth : ReadableCurveHeight))
        return {false, user.area, std::min(user.extent, ownRoom)};
    // The right side gives way to below the form, and below to the right.
    if (right && below >= ReadableCurveHeight)
        return {false, Qt::BottomDockWidgetArea, below};
    if (!right && beside >= ReadableCurveWidth)
        return {false, Qt::RightDockWidgetArea, beside};
    return {true, user.area, 0};
}
