#include "RepaintRule.h"

#include <QEvent>
#include <QWidget>

RepaintRule::RepaintRule(std::function<bool()> running, std::function<int64_t()> nowNs)
    : running_(std::move(running)), nowNs_(std::move(nowNs))
{
}

void RepaintRule::Watch(QWidget& widget)
{
    widget.installEventFilter(this);
}

void RepaintRule::NoteLayoutMove()
{
    if (running_())
        movedNs_ = nowNs_();
}

bool RepaintRule::LayoutCaused() const
{
    return running_() && nowNs_() - movedNs_ < LayoutRepaintNs;
}

bool RepaintRule::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide: NoteLayoutMove(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
