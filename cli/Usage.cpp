#include "CommandLine.h"
#include "OptionTable.h"

namespace cli {

namespace {

constexpr size_t HelpColumn = 17;

// "  --from V       first voltage, ...": the option, its value, and its help
// text with each further line under the first.
std::string OptionLines(const OptionRow& row)
{
    std::string lines = "  ";
    if (!row.alias.empty()) {
        lines += row.alias;
        lines += ", ";
    }
    lines += row.name;
    if (!row.placeholder.empty()) {
        lines += ' ';
        lines += row.placeholder;
    }
    if (lines.size() < HelpColumn)
        lines.append(HelpColumn - lines.size(), ' ');
    for (const char c : row.help) {
        lines += c;
        if (c == '\n')
            lines.append(HelpColumn, ' ');
    }
    return lines + '\n';
}

// The options in the table's order, a blank line where the mode changes.
std::string UsageText()
{
    std::string usage = "Usage: kolvane [--curve [options] | --analyze FILE [options] | --help | --version]\n"
                        "Without arguments kolvane opens its window.\n"
                        "The window accepts Qt's standard options, e.g. -platform, -style, -session.\n";
    Modes group = 0;
    for (const OptionRow& row : OptionTable()) {
        if (row.help.empty())
            continue;
        if (row.modes != group)
            usage += '\n';
        group = row.modes;
        usage += OptionLines(row);
    }
    return usage + "Values may also follow an equals sign: --from=4.5\n";
}

} // namespace

std::string_view Usage()
{
    static const std::string usage = UsageText();
    return usage;
}

} // namespace cli
