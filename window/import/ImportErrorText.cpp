#include "ImportErrorText.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The texts' context in the catalogue.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ImportErrorText)
};

QString Field(const labfile::ImportError& error)
{
    return Words::tr("„%1“ in Spalte %2").arg(QString::fromStdString(error.field)).arg(error.column);
}

QString What(const labfile::ImportError& error)
{
    using labfile::ImportFault;
    const QString field = Field(error);
    switch (error.fault) {
    case ImportFault::Empty: return Words::tr("Die Datei ist leer.");
    case ImportFault::Binary: return Words::tr("Die Datei ist keine Textdatei.");
    case ImportFault::BadEncoding: return Words::tr("Der Text ist kein gültiges UTF-16: ein halbes Zeichen.");
    case ImportFault::LineTooLong:
        return Words::tr("Die Zeile ist länger als %1 Zeichen.").arg(QLocale().toString(labfile::MaxTableLineBytes));
    case ImportFault::TooLarge:
        return Words::tr("Die Datei ist größer als %1 MB.").arg(labfile::MaxTableBytes / (1024 * 1024));
    case ImportFault::TooManyRows:
        return Words::tr("Die Datei hat mehr als %1 Datenzeilen.").arg(QLocale().toString(labfile::MaxTableRows));
    case ImportFault::NoTable: return Words::tr("Die Datei enthält keine Zeile mit zwei Zahlen, also keine Tabelle.");
    case ImportFault::OneColumn:
        return Words::tr("Die Datei enthält nur eine Zahl je Zeile; eine Kennlinie braucht zwei Spalten.");
    case ImportFault::NotANumber: return Words::tr("%1 ist keine Zahl.").arg(field);
    case ImportFault::NotFinite: return Words::tr("%1 ist unendlich oder keine Zahl.").arg(field);
    case ImportFault::OutOfRange:
        return Words::tr("%1 ist größer als 1e15 und kein Messwert; so große Werte lassen sich nicht darstellen.")
            .arg(field);
    case ImportFault::ExtraField: return Words::tr("%1 liegt außerhalb der Spalten der Tabelle.").arg(field);
    case ImportFault::Cancelled: return Words::tr("Das Lesen wurde abgebrochen.");
    case ImportFault::ReadFailed: break;
    }
    return Words::tr("Die Datei konnte nicht gelesen werden.");
}

} // namespace

QString ImportErrorText(const labfile::ImportError& error)
{
    if (error.line > 0)
        return Words::tr("Zeile %1: %2").arg(QString::number(error.line), What(error));
    return What(error);
}
