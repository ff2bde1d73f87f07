#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Ties the window to its desktop entry (and is its Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kolvane.Versuch"));
    TForm1 form;
    form.showMaximized();
    return app.exec();
}
