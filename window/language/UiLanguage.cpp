#include "UiLanguage.h"

#include <QLocale>

UiLanguage LanguageOf(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return UiLanguage::German;
    // The C locale names itself "C"; QLocale reads "POSIX" as the same.
    const QLocale::Language first = QLocale(uiLanguages.first()).language();
    return first == QLocale::German || first == QLocale::C ? UiLanguage::German : UiLanguage::English;
}

UiLanguage SystemLanguage()
{
    return LanguageOf(QLocale::system().uiLanguages());
}

QString PictureIn(UiLanguage language, const QString& name)
{
    return (language == UiLanguage::English ? QStringLiteral(":/en/") : QStringLiteral(":/")) + name;
}
