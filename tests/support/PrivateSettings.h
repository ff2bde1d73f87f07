#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

// Settings of this process alone, in Qt's test location and removed when it
// ends: a layout one test leaves never reaches another, even one running at
// the same time, nor the user's own settings.
class PrivateSettings {
public:
    PrivateSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(
            QStringLiteral("kolvane-test-%1").arg(QCoreApplication::applicationPid()));
        QSettings().clear();
    }
    ~PrivateSettings() { QFile::remove(QSettings().fileName()); }
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;
};
