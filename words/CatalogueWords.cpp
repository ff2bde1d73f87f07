/*
 * Answers the lookups from values fixed at construction: a map for the templates and two strings
 * for the number marks.
 */
#include "CatalogueWords.h"

namespace words {

CatalogueWords::CatalogueWords(Table translations, std::string decimalMark, std::string groupMark)
    : translations_(std::move(translations)), decimalMark_(std::move(decimalMark)), groupMark_(std::move(groupMark))
{
}

std::string CatalogueWords::Translated(const Key& key) const
{
    const auto found = translations_.find({key.context, key.source});
    // An entry with an empty translation counts as missing too.
    if (found == translations_.end() || found->second.empty())
        return key.source;
    return found->second;
}

std::string CatalogueWords::Count(int64_t value) const
{
    const std::string digits = std::to_string(value);
    // Skipping the sign keeps a mark from following it: -123456 with "." gives "-123.456", not
    // "-.123.456".
    const size_t first = value < 0 ? 1 : 0;
    std::string text = digits.substr(0, first);
    for (size_t k = first; k < digits.size(); ++k) {
        if (k > first && (digits.size() - k) % 3 == 0)
            text += groupMark_;
        text += digits[k];
    }
    return text;
}

} // namespace words
