/*
 * Offers the two views as checkable menu actions, whose checked state is the only record of the
 * current view in the object. A user's pick and a call from outside both pass through Choose,
 * which checks the action, stores the choice and then announces it.
 */
#include "ViewChoice.h"

#include "shared/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

ViewChoice::ViewChoice(QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("viewChoice"));
    setText(tr("Ansicht"));
    setAccessibleName(tr("Ansicht"));
    setPopupMode(QToolButton::InstantPopup);
    setFocusPolicy(Qt::NoFocus);
    auto* menu = new QMenu(this);
    auto* group = new QActionGroup(this);
    const auto make = [&](const QString& text, const char* name, const QKeySequence& key) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setCheckable(true);
        // The group is exclusive: checking one action unchecks the other.
        group->addAction(action);
        addAction(action);
        return action;
    };
    tube_ = make(tr("Röhre und Kennlinie"), "tubeView", QKeySequence(Qt::CTRL | Qt::Key_1));
    curve_ = make(tr("Kennlinie groß"), "curveView", QKeySequence(Qt::CTRL | Qt::Key_2));
    setMenu(menu);
    (settings::CurveViewChosen() ? curve_ : tube_)->setChecked(true);
    // triggered, unlike toggled, is not emitted by setChecked, so Choose does not call itself
    // again. The view restored above is likewise not announced; CurveLarge tells it.
    connect(tube_, &QAction::triggered, this, [this] { Choose(false); });
    connect(curve_, &QAction::triggered, this, [this] { Choose(true); });
}

bool ViewChoice::CurveLarge() const
{
    return curve_->isChecked();
}

void ViewChoice::Choose(bool curveLarge)
{
    (curveLarge ? curve_ : tube_)->setChecked(true);
    settings::SetCurveViewChosen(curveLarge);
    emit Chosen(curveLarge);
}
