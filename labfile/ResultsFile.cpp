/*
 * Reads a results file from a stream: the header must match exactly, and then each line that is
 * not empty must split into five comma-separated fields. The first line that does not ends the
 * reading with a message in place of the lines. SplitFields takes off the outer quotes, and
 * Unquoted then folds the doubled ones inside.
 */
#include "ResultsFile.h"

#include "TableFields.h"

#include <istream>
#include <string_view>

namespace labfile {

namespace {

// A quoted field's doubled quotes stand for one.
std::string Unquoted(std::string_view field)
{
    std::string text;
    for (size_t k = 0; k < field.size(); ++k) {
        text += field[k];
        // Passes over the second quote of a pair: a""b becomes a"b.
        if (field[k] == '"' && k + 1 < field.size() && field[k + 1] == '"')
            ++k;
    }
    return text;
}

} // namespace

std::variant<std::vector<ResultLine>, std::string> ReadResults(std::istream& in)
{
    std::string line;
    std::vector<std::string_view> fields;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line != "quantity,order,value,uncertainty,unit")
        return std::string("the first line is not quantity,order,value,uncertainty,unit");
    std::vector<ResultLine> lines;
    // Empty lines are counted too, so that a message names the file's own line.
    for (int number = 2; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        SplitFields(line, Delimiter::Comma, fields);
        if (fields.size() != 5)
            return "line " + std::to_string(number) + " has " + std::to_string(fields.size()) + " fields, not 5";
        lines.push_back(
            {Unquoted(fields[0]), Unquoted(fields[1]), Unquoted(fields[2]), Unquoted(fields[3]), Unquoted(fields[4])});
    }
    return lines;
}

} // namespace labfile
