#include "PageTexts.h"

namespace words {

namespace {

constexpr Key FullScreen = Template("PageTexts", "Vollbild");
constexpr Key FullScreenDescription =
    Template("PageTexts", "Zeigt den Versuch auf dem ganzen Bildschirm, für den Beamer; Esc kehrt zurück");

} // namespace

PageTexts PageTextsIn(const Words& words)
{
    return {words.Translated(FullScreen), words.Translated(FullScreenDescription)};
}

} // namespace words
