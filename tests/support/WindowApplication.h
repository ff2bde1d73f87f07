#pragma once

#include "PrivateSettings.h"
#include "language/Translators.h"

#include <QApplication>

// The application a test or measuring program shows the main window in: the
// window's catalogues installed as the program installs them, and settings of
// this process alone for as long as it lives.
class WindowApplication final : public QApplication {
public:
    WindowApplication(int& argc, char** argv) : QApplication(argc, argv) { InstallTranslators(*this); }

private:
    const PrivateSettings settings_;
};
