/*
 * Turns a file's bytes, fed in pieces, into UTF-8 text. Feed holds the first bytes back until the
 * encoding can be told, then appends UTF-8 input as it stands or UTF-16 input converted, and scans
 * what was added for control bytes. Whether supposed UTF-8 is really Latin-1 is settled only at
 * the end, so Finish converts the whole text then. Finish comes once, after the last Feed, because
 * it moves the text out.
 */
#include "TextDecoding.h"

#include <cstdint>

namespace labfile {

namespace {

// The unmarked patterns in EncodingOf span two UTF-16 units, hence four bytes.
constexpr size_t SniffBytes = 4;

bool IsControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

// U+20AC takes the third branch: 0x20AC >> 12 is 2, giving E2, and the two lower groups of six
// bits give 82 and AC.
void AppendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    // A Latin-1 byte is its own code point, so 0xE9 becomes C3 A9. Without the unsigned cast a
    // signed char could turn into a huge code.
    for (const char c : bytes)
        AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

// The encoding from a file's first bytes, and how many of them are its mark.
std::pair<TextEncoding, size_t> EncodingOf(std::string_view head)
{
    // Past the end this gives 0x100, a value no byte has, so short input can be tested without a
    // length check.
    const auto byte = [&](size_t i) { return i < head.size() ? static_cast<unsigned char>(head[i]) : 0x100u; };
    if (head.starts_with("\xEF\xBB\xBF"))
        return {TextEncoding::Utf8, 3};
    if (byte(0) == 0xFF && byte(1) == 0xFE)
        return {TextEncoding::Utf16LE, 2};
    if (byte(0) == 0xFE && byte(1) == 0xFF)
        return {TextEncoding::Utf16BE, 2};
    // Without a mark, two ASCII characters in UTF-16 give it away.
    if (byte(0) != 0 && byte(1) == 0 && byte(2) != 0 && byte(3) == 0)
        return {TextEncoding::Utf16LE, 0};
    // A missing fourth byte would pass as nonzero, hence the upper bound.
    if (byte(0) == 0 && byte(1) != 0 && byte(2) == 0 && byte(3) != 0 && byte(3) < 0x100)
        return {TextEncoding::Utf16BE, 0};
    return {TextEncoding::Utf8, 0};
}

} // namespace

void TextDecoder::Reserve(int64_t bytes)
{
    text_.reserve(static_cast<size_t>(bytes));
}

std::optional<ImportError> TextDecoder::Feed(std::string_view bytes)
{
    if (!started_) {
        pending_.append(bytes);
        if (pending_.size() < SniffBytes)
            return std::nullopt;
        started_ = true;
        const auto [encoding, mark] = EncodingOf(pending_);
        encoding_ = encoding;
        // Emptied before the recursive call, since FeedUtf16 appends to pending_ and would
        // otherwise decode these bytes twice.
        std::string head = std::move(pending_);
        pending_.clear();
        return Feed(std::string_view(head).substr(mark));
    }
    const size_t from = text_.size();
    if (encoding_ == TextEncoding::Utf8) {
        text_.append(bytes);
        TrackUtf8(bytes);
    } else {
        FeedUtf16(bytes);
        if (brokenUtf16_)
            return ImportError{ImportFault::BadEncoding, 1 + (lineFeeds_ ? lineFeeds_ : returns_)};
    }
    return CheckControls(text_, from);
}

std::variant<DecodedText, ImportError> TextDecoder::Finish()
{
    // Input under four bytes, even none, is still waiting in pending_ here.
    if (!started_) {
        started_ = true;
        const auto [encoding, mark] = EncodingOf(pending_);
        encoding_ = encoding;
        std::string head = std::move(pending_);
        pending_.clear();
        if (auto error = Feed(std::string_view(head).substr(mark)))
            return *error;
    }
    if (encoding_ != TextEncoding::Utf8) {
        // What is left is half a code unit or half a surrogate pair, cut off by the end.
        if (!pending_.empty())
            return ImportError{ImportFault::BadEncoding, 1 + (lineFeeds_ ? lineFeeds_ : returns_)};
        return DecodedText{std::move(text_), encoding_};
    }
    // A multi-byte sequence cut off by the end also makes the text Latin-1.
    if (validUtf8_ && utf8Continuations_ == 0)
        return DecodedText{std::move(text_), TextEncoding::Utf8};
    return DecodedText{Latin1ToUtf8(text_), TextEncoding::Latin1};
}

std::optional<ImportError> TextDecoder::CheckControls(std::string_view text, size_t from)
{
    for (size_t i = from; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        lineFeeds_ += c == '\n';
        returns_ += c == '\r';
        // Line feeds take precedence so that a CRLF counts once; returns count only while no line
        // feed has been seen.
        if (IsControl(c))
            return ImportError{ImportFault::Binary, 1 + (lineFeeds_ ? lineFeeds_ : returns_)};
    }
    return std::nullopt;
}

// Only whether the bytes are UTF-8 at all: a file that is not is Latin-1.
void TextDecoder::TrackUtf8(std::string_view bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (utf8Continuations_ > 0) {
            // Latin-1 E9 20 fails here: E9 announces two continuation bytes and 20 is not one. The
            // verdict is final, as validUtf8_ is never set back.
            if ((b & 0xC0) != 0x80) {
                validUtf8_ = false;
                return;
            }
            --utf8Continuations_;
        } else if (b >= 0x80) {
            if (b >= 0xC2 && b <= 0xDF)
                utf8Continuations_ = 1;
            else if (b >= 0xE0 && b <= 0xEF)
                utf8Continuations_ = 2;
            else if (b >= 0xF0 && b <= 0xF4)
                utf8Continuations_ = 3;
            else {
                validUtf8_ = false;
                return;
            }
        }
    }
}

// Whole code units are decoded; an odd byte, or the first half of a
// surrogate pair, waits in pending_ for the next piece. Half a pair followed
// by anything but its other half breaks the text.
void TextDecoder::FeedUtf16(std::string_view bytes)
{
    pending_.append(bytes);
    const bool little = encoding_ == TextEncoding::Utf16LE;
    const auto unit = [&](size_t i) -> uint32_t {
        const auto lo = static_cast<unsigned char>(pending_[i + (little ? 0 : 1)]);
        const auto hi = static_cast<unsigned char>(pending_[i + (little ? 1 : 0)]);
        return lo | (hi << 8);
    };
    size_t i = 0;
    while (i + 2 <= pending_.size()) {
        const uint32_t first = unit(i);
        if (first >= 0xDC00 && first <= 0xDFFF) {
            brokenUtf16_ = true;
            return;
        }
        if (first < 0xD800 || first > 0xDBFF) {
            AppendUtf8(text_, first);
            i += 2;
            continue;
        }
        if (i + 4 > pending_.size())
            break;
        const uint32_t second = unit(i + 2);
        if (second < 0xDC00 || second > 0xDFFF) {
            brokenUtf16_ = true;
            return;
        }
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendUtf8(text_, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
        i += 4;
    }
    // At most three bytes stay for the next piece.
    pending_.erase(0, i);
}

} // namespace labfile
