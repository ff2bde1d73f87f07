#include "Unit1.h"
#include "cli/AnalyzeCommand.h"
#include "cli/CommandLine.h"
#include "cli/CurveCommand.h"
#include "language/Translators.h"
#include "shared/FigureFile.h"

#include <QApplication>
#include <QGuiApplication>

#include <memory>

#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// The window, in the system's language. The arguments, Qt's own options at most, go to QApplication as
// they came.
int StartWindow(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Where the settings live: ~/.config/kolvane/kolvane.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("kolvane"));
    QCoreApplication::setApplicationName(QStringLiteral("kolvane"));
    // Ties the window to its desktop entry (and is its Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kolvane.Versuch"));
    InstallTranslators(app);
    TForm1 form;
    form.showMaximized();
    return app.exec();
}

// A PNG or PDF of the analysed curve's figure: drawn by Qt without a display.
cli::FigureRenderer OffscreenRenderer(int argc, char* argv[])
{
    return [argc, argv](const std::string& svg, figure::Size size, const std::string& path) mutable {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const auto app = std::make_unique<QGuiApplication>(argc, argv);
        InstallTranslators(*app);
        return WriteFigureFile(QByteArray::fromStdString(svg), size, QString::fromStdString(path)).toStdString();
    };
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const cli::Command command = cli::ParseCommandLine(args);
    if (const auto* options = std::get_if<cli::CurveOptions>(&command))
        return cli::RunCurveCommand(*options, std::cout, std::cerr);
    if (const auto* options = std::get_if<cli::AnalyzeOptions>(&command)) {
        std::ifstream file(options->file, std::ios::binary);
        return cli::RunAnalyzeCommand(*options, file, std::cout, std::cerr, OffscreenRenderer(argc, argv));
    }
    if (const auto* error = std::get_if<cli::UsageError>(&command)) {
        std::cerr << "kolvane: " << error->message << '\n' << cli::Usage();
        return 2;
    }
    if (std::holds_alternative<cli::ShowHelp>(command)) {
        std::cout << cli::Usage();
        return 0;
    }
    if (std::holds_alternative<cli::ShowVersion>(command)) {
        std::cout << "kolvane " KOLVANE_VERSION "\n";
        return 0;
    }
    return StartWindow(argc, argv);
}
