#pragma once

#include <cstdint>
#include <string_view>

namespace labfile {

// CR CR LF is what a text-mode write of CRLF on Windows makes.
enum class LineEnd { Lf, CrLf, Cr, CrCrLf };

// The line end of a text, from its first one; LF where there is none.
LineEnd LineEndOf(std::string_view text);

// The lines of a text one after the other, with their 1-based numbers.
class LineCursor {
public:
    LineCursor(std::string_view text, LineEnd end);
    // The next line without its line end; false after the last.
    bool Next(std::string_view& line);
    // The number of the line Next() gave last.
    int64_t Number() const { return number_; }

private:
    std::string_view rest_;
    char breakChar_;
    bool done_ = false;
    int64_t number_ = 0;
};

} // namespace labfile
