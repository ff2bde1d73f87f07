#include "ZoomControl.h"

#include "ZoomSteps.h"
#include "shared/Settings.h"

#include <QAction>
#include <QActionGroup>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString FitValue = QStringLiteral("fit");

std::optional<ZoomControl::Choice> Remembered()
{
    const QString value = settings::Zoom();
    if (value == FitValue)
        return ZoomControl::Choice{true, 100};
    bool number = false;
    const int percent = value.toInt(&number);
    if (number && std::find(zoom::Steps.begin(), zoom::Steps.end(), percent) != zoom::Steps.end())
        return ZoomControl::Choice{false, percent};
    return std::nullopt;
}

QString StepName(int percent)
{
    return QStringLiteral("zoom%1").arg(percent);
}

} // namespace

ZoomControl::ZoomControl(QWidget* parent) : QToolButton(parent)
{
    if (const std::optional<Choice> remembered = Remembered()) {
        chosen_ = *remembered;
        made_ = true;
    }
    setObjectName(QStringLiteral("zoomControl"));
    setAccessibleName(tr("Vergrößerung"));
    // Out of the form's tab order like the rest of the bar; the keys reach it.
    setFocusPolicy(Qt::NoFocus);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);

    QAction* larger = MakeAction(tr("&Größer"), "zoomIn", QKeySequence::ZoomIn, false);
    connect(larger, &QAction::triggered, this, [this] { Choose({false, zoom::LargerStep(factor_)}); });
    QAction* smaller = MakeAction(tr("&Kleiner"), "zoomOut", QKeySequence::ZoomOut, false);
    connect(smaller, &QAction::triggered, this, [this] { Choose({false, zoom::SmallerStep(factor_)}); });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);

    auto* sizes = new QActionGroup(this);
    for (const int percent : zoom::Steps) {
        const QKeySequence shortcut = percent == 100 ? QKeySequence(Qt::CTRL | Qt::Key_0) : QKeySequence();
        QAction* step = MakeAction(tr("%1 %").arg(percent), StepName(percent).toLatin1().constData(), shortcut, true);
        sizes->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] { Choose({false, percent}); });
    }
    QAction* fit = MakeAction(tr("&An Fenster anpassen"), "zoomFit", {}, true);
    sizes->addAction(fit);
    connect(fit, &QAction::triggered, this, [this] { Choose({true, 100}); });

    const auto keys = [](QKeySequence::StandardKey key) {
        return QKeySequence(key).toString(QKeySequence::NativeText);
    };
    setToolTip(tr("Vergrößerung: %1 größer, %2 kleiner, %3 Originalgröße")
                   .arg(keys(QKeySequence::ZoomIn), keys(QKeySequence::ZoomOut),
                        QKeySequence(Qt::CTRL | Qt::Key_0).toString(QKeySequence::NativeText)));
    Check(chosen_);
    ShowFactor(chosen_.fit ? 1.0 : chosen_.percent / 100.0);
}

QAction* ZoomControl::MakeAction(const QString& text, const char* name, const QKeySequence& shortcut, bool checkable)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setCheckable(checkable);
    addAction(action);
    return action;
}

void ZoomControl::ShowFactor(double factor, bool limited)
{
    factor_ = factor;
    const long shown = std::lround(factor * 100);
    const QString percent = limited ? tr("%1 % (begrenzt)").arg(shown) : tr("%1 %").arg(shown);
    setText(percent);
    // Screen readers hear the size in force with the control's name.
    setAccessibleDescription(percent);
}

void ZoomControl::Choose(Choice choice)
{
    chosen_ = choice;
    made_ = true;
    settings::SetZoom(choice.fit ? FitValue : QString::number(choice.percent));
    Check(choice);
    emit ChoiceMade();
}

void ZoomControl::ShowFirstChoice(Choice choice)
{
    if (!made_)
        Check(choice);
}

void ZoomControl::Check(Choice choice)
{
    const QString name = choice.fit ? QStringLiteral("zoomFit") : StepName(choice.percent);
    if (auto* action = findChild<QAction*>(name))
        action->setChecked(true);
}
