/*
 * Compares the whole sentence ImportErrorText makes of an ImportError, in German and in English.
 * The error carries the fault and, where they apply, the line, the column and the field's text;
 * the sentence is chosen by the fault and filled with these. The German expectations are the
 * source texts themselves, the English ones depend on the catalogue.
 */
#include "words/ImportErrorText.h"
#include "TsCatalogue.h"

#include <gtest/gtest.h>

// Each fault in both languages, with the line and the field where one is to
// blame; the limits' counts grouped as the locale groups them.
TEST(ImportErrorText, EachFaultInEitherLanguage)
{
    using labfile::ImportError;
    using labfile::ImportFault;
    const struct {
        ImportError error;
        const char* german;
        const char* english;
    } rows[] = {
        {{ImportFault::Empty}, "Die Datei ist leer.", "The file is empty."},
        {{ImportFault::Binary, 3}, "Zeile 3: Die Datei ist keine Textdatei.", "Line 3: The file is not a text file."},
        {{ImportFault::BadEncoding},
         "Der Text ist kein gültiges UTF-16: ein halbes Zeichen.",
         "The text is not valid UTF-16: half a character."},
        {{ImportFault::LineTooLong, 12},
         "Zeile 12: Die Zeile ist länger als 65.536 Zeichen.",
         "Line 12: The line is longer than 65,536 characters."},
        {{ImportFault::TooLarge}, "Die Datei ist größer als 256 MB.", "The file is larger than 256 MB."},
        {{ImportFault::TooManyRows, 4000002},
         "Zeile 4000002: Die Datei hat mehr als 4.000.000 Datenzeilen.",
         "Line 4000002: The file has more than 4,000,000 data lines."},
        {{ImportFault::NoTable},
         "Die Datei enthält keine Zeile mit zwei Zahlen, also keine Tabelle.",
         "The file holds no line with two numbers, and so no table."},
        {{ImportFault::OneColumn},
         "Die Datei enthält nur eine Zahl je Zeile; eine Kennlinie braucht zwei Spalten.",
         "The file holds only one number per line; a curve needs two columns."},
        {{ImportFault::NotANumber, 3, 2, "kaputt"},
         "Zeile 3: „kaputt“ in Spalte 2 ist keine Zahl.",
         "Line 3: “kaputt” in column 2 is not a number."},
        {{ImportFault::NotFinite, 3, 2, "inf"},
         "Zeile 3: „inf“ in Spalte 2 ist unendlich oder keine Zahl.",
         "Line 3: “inf” in column 2 is infinite or not a number."},
        {{ImportFault::OutOfRange, 3, 2, "1e308"},
         "Zeile 3: „1e308“ in Spalte 2 ist größer als 1e15 und kein Messwert; so große Werte lassen sich nicht "
         "darstellen.",
         "Line 3: “1e308” in column 2 is larger than 1e15 and no measured value; values that large cannot be shown."},
        {{ImportFault::ExtraField, 1002, 3, "7"},
         "Zeile 1002: „7“ in Spalte 3 liegt außerhalb der Spalten der Tabelle.",
         "Line 1002: “7” in column 3 lies outside the columns of the table."},
        {{ImportFault::Cancelled}, "Das Lesen wurde abgebrochen.", "The reading was given up."},
        {{ImportFault::ReadFailed}, "Die Datei konnte nicht gelesen werden.", "The file could not be read."},
        // A field is quoted as it is, placeholders and all.
        {{ImportFault::NotANumber, 5, 2, "%1 %2"},
         "Zeile 5: „%1 %2“ in Spalte 2 ist keine Zahl.",
         "Line 5: “%1 %2” in column 2 is not a number."},
    };
    const words::CatalogueWords german = GermanWords();
    // Built once before the loop, since every call of EnglishWords reads and parses the catalogue
    // file again.
    const words::CatalogueWords english = EnglishWords();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.german);
        EXPECT_EQ(words::ImportErrorText(row.error, german), row.german);
        // This also guards the catalogue: a message that is absent, unfinished or empty there
        // falls back to the German source, and the comparison fails.
        EXPECT_EQ(words::ImportErrorText(row.error, english), row.english);
    }
}
