#pragma once

#include <cstdint>
#include <string>

namespace words {

// A text's template as the catalogue keeps it, and the key both front ends
// find it by: its context and its German source text (UTF-8).
struct Key {
    const char* context;
    const char* source;
};

// Declares a template. lupdate is told to read Template(...) as
// QT_TRANSLATE_NOOP, so every template lands in the catalogue.
constexpr Key Template(const char* context, const char* source)
{
    return {context, source};
}

// What a front end gives the words: each template in its language, and its
// locale's way with numbers. The window asks Qt; the page its catalogue.
class Words {
public:
    virtual ~Words() = default;
    // The template in the front end's language: the source where none is.
    virtual std::string Translated(const Key& key) const = 0;
    // The locale's decimal mark, e.g. ",".
    virtual std::string DecimalMark() const = 0;
    // A whole number with the locale's grouping of digits, e.g. "65.536".
    virtual std::string Count(int64_t value) const = 0;
};

} // namespace words
