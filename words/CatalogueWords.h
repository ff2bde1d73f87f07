#pragma once

#include "Words.h"

#include <map>
#include <string>
#include <utility>

namespace words {

// The words from a catalogue read as a table, as a front end without Qt has
// them: each translation by its context and source, the locale's decimal
// mark and the mark between groups of three digits (empty for none). A
// template the table lacks stays in its source text, German.
class CatalogueWords final : public Words {
public:
    using Table = std::map<std::pair<std::string, std::string>, std::string>;

    CatalogueWords(Table translations, std::string decimalMark, std::string groupMark);

    std::string Translated(const Key& key) const override;
    std::string DecimalMark() const override { return decimalMark_; }
    std::string Count(int64_t value) const override;

private:
    Table translations_;
    std::string decimalMark_;
    std::string groupMark_;
};

} // namespace words
