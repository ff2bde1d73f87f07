#pragma once

#include "words/Words.h"

// The words in the window's language, from the catalogues installed in the
// application, with the numbers of the locale Qt takes from the system.
class WindowWords final : public words::Words {
public:
    std::string Translated(const words::Key& key) const override;
    std::string DecimalMark() const override;
    std::string Count(int64_t value) const override;
};
