/*
 * Picks a German sentence for a CSV fault and fills in the line number or the limit that was
 * exceeded. The German text is also the key for translation, so rewording it loses any existing
 * translation.
 */
#include "CsvErrorText.h"

#include <QCoreApplication>
#include <QLocale>

QString CsvErrorText(const measure::CsvError& error)
{
    using measure::CsvFault;
    const QString line = QString::number(error.line);
    // There is no default: a fault that matches no case gets the general sentence at the end.
    switch (error.fault) {
    case CsvFault::Empty: return QCoreApplication::translate("CsvErrorText", "Die Datei ist leer.");
    case CsvFault::Binary:
        return QCoreApplication::translate("CsvErrorText", "Zeile %1: Die Datei ist keine Textdatei.").arg(line);
    case CsvFault::LineTooLong:
        return QCoreApplication::translate("CsvErrorText", "Zeile %1 ist länger als %2 Zeichen.")
            .arg(line)
            .arg(measure::MaxCsvLineBytes);
    case CsvFault::TooLarge:
        // Integer division drops any part of a megabyte, so a limit of 1.5 MB would read as 1.
        return QCoreApplication::translate("CsvErrorText", "Die Datei ist größer als %1 MB.")
            .arg(measure::MaxCsvBytes / (1024 * 1024));
    case CsvFault::TooManyLines:
        // The limit gets the locale's digit grouping, such as 10.000 in German, while the line
        // number stays plain.
        return QCoreApplication::translate("CsvErrorText", "Zeile %1: Die Datei hat mehr als %2 Datenzeilen.")
            .arg(line, QLocale().toString(measure::MaxCsvDataLines));
    case CsvFault::NoData:
        return QCoreApplication::translate("CsvErrorText", "Die Datei enthält keine Zeile mit Spannung und Strom.");
    case CsvFault::OneColumn:
        return QCoreApplication::translate("CsvErrorText",
                                           "Die Datei enthält nur eine Spalte mit Zahlen; Spannung und Strom fehlen.");
    case CsvFault::NotANumber:
        return QCoreApplication::translate("CsvErrorText", "Zeile %1: Spannung oder Strom ist keine Zahl.").arg(line);
    case CsvFault::NotFinite:
        return QCoreApplication::translate("CsvErrorText", "Zeile %1: Ein Wert ist unendlich oder keine Zahl.")
            .arg(line);
    case CsvFault::MissingColumn:
        return QCoreApplication::translate("CsvErrorText", "Zeile %1: Es fehlt eine Spalte.").arg(line);
    // Leaves the switch for the read failure sentence below.
    case CsvFault::ReadFailed: break;
    }
    return QCoreApplication::translate("CsvErrorText", "Die Datei konnte nicht gelesen werden.");
}
