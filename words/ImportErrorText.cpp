/*
 * Words a lab-file import error in the front end's language. What() picks a template by the fault
 * and fills in the limit or the field concerned, and ImportErrorText() puts the line number before
 * it where there is one. Finished texts are passed on as arguments, never as patterns, so a "%1"
 * inside a quoted field survives each further filling.
 */
#include "ImportErrorText.h"

#include "Filled.h"

namespace words {

namespace {

constexpr Key AtLine = Template("ImportErrorText", "Zeile %1: %2");
// Not a message of its own: it becomes the %1 of the templates about a single field, which
// therefore begin with it.
constexpr Key Field = Template("ImportErrorText", "„%1“ in Spalte %2");
constexpr Key Empty = Template("ImportErrorText", "Die Datei ist leer.");
constexpr Key Binary = Template("ImportErrorText", "Die Datei ist keine Textdatei.");
constexpr Key BadEncoding = Template("ImportErrorText", "Der Text ist kein gültiges UTF-16: ein halbes Zeichen.");
constexpr Key LineTooLong = Template("ImportErrorText", "Die Zeile ist länger als %1 Zeichen.");
constexpr Key TooLarge = Template("ImportErrorText", "Die Datei ist größer als %1 MB.");
constexpr Key TooManyRows = Template("ImportErrorText", "Die Datei hat mehr als %1 Datenzeilen.");
constexpr Key NoTable =
    Template("ImportErrorText", "Die Datei enthält keine Zeile mit zwei Zahlen, also keine Tabelle.");
constexpr Key OneColumn =
    Template("ImportErrorText", "Die Datei enthält nur eine Zahl je Zeile; eine Kennlinie braucht zwei Spalten.");
constexpr Key NotANumber = Template("ImportErrorText", "%1 ist keine Zahl.");
constexpr Key NotFinite = Template("ImportErrorText", "%1 ist unendlich oder keine Zahl.");
// The limit is written into the text here, not filled in from labfile, so changing it means
// changing this source and its translations.
constexpr Key OutOfRange = Template(
    "ImportErrorText", "%1 ist größer als 1e15 und kein Messwert; so große Werte lassen sich nicht darstellen.");
constexpr Key ExtraField = Template("ImportErrorText", "%1 liegt außerhalb der Spalten der Tabelle.");
constexpr Key Cancelled = Template("ImportErrorText", "Das Lesen wurde abgebrochen.");
constexpr Key ReadFailed = Template("ImportErrorText", "Die Datei konnte nicht gelesen werden.");

std::string What(const labfile::ImportError& error, const Words& words)
{
    using labfile::ImportFault;
    // Fills twice: the field "abc" in column 2 first gives „abc“ in Spalte 2, which then becomes
    // the subject of „abc“ in Spalte 2 ist keine Zahl.
    const auto aboutField = [&](const Key& key) {
        const std::string field = Filled(words.Translated(Field), {error.field, std::to_string(error.column)});
        return Filled(words.Translated(key), {field});
    };
    switch (error.fault) {
    case ImportFault::Empty: return words.Translated(Empty);
    case ImportFault::Binary: return words.Translated(Binary);
    case ImportFault::BadEncoding: return words.Translated(BadEncoding);
    case ImportFault::LineTooLong:
        // The limits come from the labfile constants, so the messages follow when those change.
        return Filled(words.Translated(LineTooLong), {words.Count(labfile::MaxTableLineBytes)});
    case ImportFault::TooLarge:
        // Whole megabytes of 1024 * 1024 bytes; the division drops any remainder.
        return Filled(words.Translated(TooLarge), {std::to_string(labfile::MaxTableBytes / (1024 * 1024))});
    case ImportFault::TooManyRows: return Filled(words.Translated(TooManyRows), {words.Count(labfile::MaxTableRows)});
    case ImportFault::NoTable: return words.Translated(NoTable);
    case ImportFault::OneColumn: return words.Translated(OneColumn);
    case ImportFault::NotANumber: return aboutField(NotANumber);
    case ImportFault::NotFinite: return aboutField(NotFinite);
    case ImportFault::OutOfRange: return aboutField(OutOfRange);
    case ImportFault::ExtraField: return aboutField(ExtraField);
    case ImportFault::Cancelled: return words.Translated(Cancelled);
    // Leaves the switch for the return below, which also catches a value outside the cases. With
    // no default label, a compiler can warn when a new fault lacks a case.
    case ImportFault::ReadFailed: break;
    }
    return words.Translated(ReadFailed);
}

} // namespace

std::string ImportErrorText(const labfile::ImportError& error, const Words& words)
{
    // A line of 0 means that no line is to blame, and the message then stands without the prefix.
    if (error.line > 0)
        return Filled(words.Translated(AtLine), {std::to_string(error.line), What(error, words)});
    return What(error, words);
}

} // namespace words
