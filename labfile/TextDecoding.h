#pragma once

#include "ImportError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace labfile {

enum class TextEncoding { Utf8, Latin1, Utf16LE, Utf16BE };

// The text of a file as UTF-8, whatever it was written in.
struct DecodedText {
    std::string text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Takes a file's bytes in pieces of any size and gives its text as UTF-8:
// UTF-8 with or without a byte-order mark, UTF-16 with one (or plainly
// recognisable without), and Latin-1 where the bytes are not UTF-8. A control
// byte stops it at once, so that a binary file is refused after its first
// piece, however large it is.
class TextDecoder {
public:
    // The expected size, if known, so that the text grows only once.
    void Reserve(int64_t bytes);
    std::optional<ImportError> Feed(std::string_view bytes);
    std::variant<DecodedText, ImportError> Finish();

private:
    std::optional<ImportError> CheckControls(std::string_view text, size_t from);
    void FeedUtf16(std::string_view bytes);
    void TrackUtf8(std::string_view bytes);

    bool started_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::string text_;
    std::string pending_;       // UTF-16 bytes of a character not yet complete
    int utf8Continuations_ = 0; // continuation bytes still expected
    bool validUtf8_ = true;
    bool brokenUtf16_ = false;
    int64_t lineFeeds_ = 0; // for the line of a control byte
    int64_t returns_ = 0;
};

} // namespace labfile
