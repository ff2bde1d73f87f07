#include "TextLines.h"

namespace labfile {

LineEnd LineEndOf(std::string_view text)
{
    const size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos || text[at] == '\n')
        return LineEnd::Lf;
    const std::string_view after = text.substr(at + 1);
    if (after.starts_with('\n'))
        return LineEnd::CrLf;
    return after.starts_with("\r\n") ? LineEnd::CrCrLf : LineEnd::Cr;
}

LineCursor::LineCursor(std::string_view text, LineEnd end) : rest_(text), breakChar_(end == LineEnd::Cr ? '\r' : '\n')
{
    done_ = text.empty();
}

bool LineCursor::Next(std::string_view& line)
{
    if (done_)
        return false;
    const size_t end = rest_.find(breakChar_);
    if (end == std::string_view::npos) {
        line = rest_;
        done_ = true;
    } else {
        line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        // A last line end ends the last line; no empty line follows it.
        done_ = rest_.empty();
    }
    // The CRs of CRLF and CR CR LF, whatever the first line end said.
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++number_;
    return true;
}

} // namespace labfile
