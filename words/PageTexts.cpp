#include "PageTexts.h"

namespace words {

namespace {

constexpr Key FullScreen = Template("PageTexts", "Vollbild");
constexpr Key FullScreenDescription =
    Template("PageTexts", "Zeigt den Versuch auf dem ganzen Bildschirm, für den Beamer; Esc kehrt zurück");
constexpr Key EndDescription = Template("PageTexts", "Beendet den Versuch und leert die Röhre");
// The page's simplified step runs in binary64: the x87's 80-bit type in
// software keeps about 2,300 of the 5,000 frames per second it needs.
constexpr Key ArithmeticNote =
    Template("PageTexts", "Im Browser rechnet das vereinfachte Modell mit doppelter Genauigkeit (64 Bit) statt mit "
                          "der erweiterten 80-Bit-Genauigkeit des Desktopprogramms, die hier zu langsam wäre; "
                          "einzelne Elektronenbahnen können deshalb geringfügig abweichen, die Abfälle der Kurve "
                          "und ihr Abstand ΔU stimmen im Rahmen des Zählrauschens überein.");

} // namespace

PageTexts PageTextsIn(const Words& words)
{
    return {words.Translated(FullScreen), words.Translated(FullScreenDescription), words.Translated(EndDescription),
            words.Translated(ArithmeticNote)};
}

} // namespace words
