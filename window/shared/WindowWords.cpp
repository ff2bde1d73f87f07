/*
 * Asks the installed translators and the default QLocale afresh on each call and returns UTF-8, so
 * no text is cached here.
 */
#include "WindowWords.h"

#include <QCoreApplication>
#include <QLocale>

std::string WindowWords::Translated(const words::Key& key) const
{
    return QCoreApplication::translate(key.context, key.source).toStdString();
}

std::string WindowWords::DecimalMark() const
{
    return QLocale().decimalPoint().toStdString();
}

std::string WindowWords::Count(int64_t value) const
{
    return QLocale().toString(qint64(value)).toStdString();
}
