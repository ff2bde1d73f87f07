#pragma once

class QCoreApplication;

// Installs the window's English catalogue and Qt's own translations for the
// system's language (SystemLanguage()). Called once, before the main window
// is built, by the program and by every test and measuring program that
// shows the window.
void InstallTranslators(QCoreApplication& app);
