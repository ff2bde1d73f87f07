#pragma once

#include "Words.h"

#include <string>

namespace words {

// The browser page's own texts, which the desktop has no call for.
struct PageTexts {
    std::string fullScreen;            // the button that fills the screen
    std::string fullScreenDescription; // what it does, for screen readers
    std::string endDescription;        // "Ende", which cannot close the browser's tab
    std::string arithmeticNote;        // under the simplified model's sheet: the page's arithmetic
};

PageTexts PageTextsIn(const Words& words);

} // namespace words
