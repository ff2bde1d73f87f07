#include "Translators.h"

#include "UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// A catalogue that cannot be loaded leaves its texts as they are written.
void Install(QCoreApplication& app, const QString& file, const QString& directory)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(file, directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslators(QCoreApplication& app)
{
    const bool english = SystemLanguage() == UiLanguage::English;
    const QString suffix = english ? QStringLiteral("en") : QStringLiteral("de");
    // Qt's own buttons and dialogs (file dialogs, message boxes). Not "qt_",
    // which fails to load where one of the modules it names is missing.
    Install(app, QStringLiteral("qtbase_") + suffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The window is written in German; only English needs a catalogue.
    if (english)
        Install(app, QStringLiteral("kolvane_en"), QStringLiteral(":/i18n"));
}
