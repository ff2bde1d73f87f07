// What the window does while a 2,000,000-row file is being parsed on its
// worker: a second import of it, "Kurve leeren", and closing the program,
// each timed until it returns to the event loop; then, after the event loop
// has ended, how long the window takes to go, joining the worker. One line
// each, in milliseconds:
//   second-import <ms>
//   clear <ms>
//   close <ms>
//   join-after-loop <ms>
// Run it with QT_QPA_PLATFORM=offscreen, or on a display.
#include "FormProbe.h"
#include "PrivateSettings.h"
#include "Unit1.h"
#include "curve/CurveWindow.h"
#include "import/CurveImport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

namespace {

constexpr int Rows = 2'000'000;

double Milliseconds(const std::function<void()>& act)
{
    QElapsedTimer timer;
    timer.start();
    act();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The file has been read whole; its text is being parsed into a table.
bool Parsing(CurveWindow& curve)
{
    const auto* import = curve.findChild<CurveImport*>();
    return import->Reading() && import->ReadShare() >= 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const PrivateSettings settings;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.csv"));
    {
        std::ofstream file(QFile::encodeName(path).toStdString());
        file << "U/V;I/nA\n";
        for (int k = 0; k < Rows; ++k)
            file << (k % 3000) * 0.01 << ';' << (k % 977) * 0.1 << '\n';
    }
    auto form = std::make_unique<TForm1>();
    form->show();
    CurveWindow& curve = FormProbe(*form).Curve();
    QAction* clear = nullptr;
    for (QAction* action : curve.findChildren<QAction*>())
        if (action->text() == QStringLiteral("Kurve &leeren"))
            clear = action;

    int status = 0;
    const auto waitForParsing = [&] {
        QElapsedTimer waited;
        waited.start();
        while (!Parsing(curve) && waited.elapsed() < 30'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!Parsing(curve)) {
            std::fprintf(stderr, "the file was not being parsed within 30 s\n");
            status = 1;
        }
    };
    QTimer::singleShot(0, [&] {
        curve.ImportFrom(path);
        waitForParsing();
        std::printf("second-import %.1f\n", Milliseconds([&] { curve.ImportFrom(path); }));
        waitForParsing();
        std::printf("clear %.1f\n", Milliseconds([&] { clear->trigger(); }));
        waitForParsing();
        std::printf("close %.1f\n", Milliseconds([&] { form->close(); }));
    });
    app.exec();
    std::printf("join-after-loop %.1f\n", Milliseconds([&] { form.reset(); }));
    return status;
}
