#pragma once

#include "jobs/JobWorkers.h"

#include <QMetaObject>
#include <QObject>

// A job's workers whose results come back through the window's event loop.
// The workers are joined when this object goes, which the window does after
// its event loop has ended; a result still posted then is dropped with it.
class BackgroundJob final : public QObject, public jobs::JobWorkers {
public:
    BackgroundJob()
        : jobs::JobWorkers([this](std::function<void()> call) {
              QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
          })
    {
    }
};
