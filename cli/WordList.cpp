/*
 * Builds the choice in one pass, picking each separator before its word; no words give an empty
 * text.
 */
#include "WordList.h"

namespace cli {

std::string OneOf(std::span<const std::string> words)
{
    std::string text;
    for (size_t k = 0; k < words.size(); ++k) {
        if (k > 0)
            text += k + 1 == words.size() ? " or " : ", ";
        text += words[k];
    }
    return text;
}

} // namespace cli
