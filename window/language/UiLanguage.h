#pragma once

#include <QString>
#include <QStringList>

// The language the window speaks: German, its original, or English. Numbers
// are not part of it: they follow the system's number format on their own.
enum class UiLanguage { German, English };

// English when the first language the user names is not German; German for
// German, and where none is named (the C or POSIX locale, no LANG), so that
// a bare environment shows the original.
UiLanguage LanguageOf(const QStringList& uiLanguages);

// The language of QLocale::system().uiLanguages(): LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as the desktop sets them.
UiLanguage SystemLanguage();

// The built-in picture `name` with its words in `language`; the pictures
// without words are the same in both.
QString PictureIn(UiLanguage language, const QString& name);
