/*
 * Joins option, quoted text and reason into the one-line complaint the readers return.
 */
#include "Fault.h"

#include "QuotedArgument.h"

namespace cli {

std::string Complaint(std::string_view option, std::string_view text, std::string_view what)
{
    return std::string(option) + ": " + Quote(text) + " " + std::string(what);
}

} // namespace cli
