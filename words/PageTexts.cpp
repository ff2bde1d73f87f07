#include "PageTexts.h"

namespace words {

namespace {

constexpr Key FullScreen = Template("PageTexts", "Vollbild");
constexpr Key FullScreenDescription =
    Template("PageTexts", "Zeigt den Versuch auf dem ganzen Bildschirm, für den Beamer; Esc kehrt zurück");
constexpr Key EndDescription = Template("PageTexts", "Beendet den Versuch und leert die Röhre");

} // namespace

PageTexts PageTextsIn(const Words& words)
{
    return {words.Translated(FullScreen), words.Translated(FullScreenDescription), words.Translated(EndDescription)};
}

} // namespace words
