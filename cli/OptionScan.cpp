#include "OptionScan.h"

#include "QuotedArgument.h"

#include <algorithm>
#include <string>

namespace cli {

namespace {

// An argument as the table knows it: its row (none if unknown), its name as
// typed, and any value after an equals sign.
struct Found {
    const OptionRow* row = nullptr;
    std::string_view name;
    std::optional<std::string_view> inlineValue;
};

const OptionRow* FindRow(std::string_view name, bool qt)
{
    const auto rows = OptionTable();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const OptionRow& row) {
        return (row.id == OptionId::Qt) == qt && (row.name == name || (!row.alias.empty() && row.alias == name));
    });
    return found == rows.end() ? nullptr : &*found;
}

// "--from=4.5" is "--from" with the value "4.5"; a single dash never carries
// one of our values. Qt reads "--platform" as "-platform", and takes a value
// after an equals sign however many dashes come before.
Found Lookup(std::string_view arg)
{
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    std::optional<std::string_view> inlineValue;
    if (equals != std::string_view::npos)
        inlineValue = arg.substr(equals + 1);
    const bool twoDashes = arg.starts_with("--");
    if (const OptionRow* ours = FindRow(twoDashes ? name : arg, false))
        return {ours, twoDashes ? name : arg, twoDashes ? inlineValue : std::nullopt};
    return {FindRow(twoDashes ? name.substr(1) : name, true), name, inlineValue};
}

bool IsOurs(const OptionRow* row)
{
    return row && row->id != OptionId::Qt;
}

// The mode a row belongs to alone, if it is one of ours and not the window's.
std::optional<Mode> OnlyModeOf(const OptionRow& row)
{
    for (const Mode mode : {Mode::Curve, Mode::Analyze}) {
        if (row.modes == static_cast<Modes>(mode))
            return mode;
    }
    return std::nullopt;
}

// The option that asks for a mode; the window has none.
const OptionRow* NamingRow(Mode mode)
{
    const auto rows = OptionTable();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const OptionRow& row) {
        return row.namesMode && row.modes == static_cast<Modes>(mode);
    });
    return found == rows.end() ? nullptr : &*found;
}

std::string UnknownArgument(std::string_view arg, std::string_view name)
{
    if (arg.starts_with('-'))
        return "unknown option " + Quote(name);
    return "unexpected argument " + Quote(arg);
}

// A value follows its option, unless the next argument is another option; a
// single dash may start a value ("--threads -1" is a bad number, not a
// missing one).
std::optional<std::string_view> TakeValue(std::span<const std::string_view> args, size_t& i,
                                          std::optional<std::string_view> inlineValue)
{
    if (inlineValue)
        return inlineValue->empty() ? std::nullopt : inlineValue;
    if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
        return args[++i];
    return std::nullopt;
}

} // namespace

Mode ModeOf(std::span<const std::string_view> args)
{
    std::optional<Mode> implied;
    for (const std::string_view arg : args) {
        const OptionRow* row = Lookup(arg).row;
        if (!IsOurs(row))
            continue;
        const std::optional<Mode> only = OnlyModeOf(*row);
        if (only && row->namesMode)
            return *only;
        if (!implied)
            implied = only;
    }
    return implied.value_or(Mode::Window);
}

Fault Collect(std::span<const std::string_view> args, Mode mode, Given& given)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const auto [row, name, inlineValue] = Lookup(args[i]);
        if (!row)
            return UnknownArgument(args[i], name);
        const std::string option(name);
        if (!Has(row->modes, mode)) {
            // Never the window: any option of another mode asks for that mode.
            const OptionRow* named = NamingRow(mode);
            return option + " does not go with " + std::string(named ? named->name : "the window");
        }
        if (row->argument == Argument::None && inlineValue)
            return option + " takes no value";
        if (row->argument == Argument::Next && inlineValue)
            return option + " takes its value as the next argument, not after '='";
        std::optional<std::string_view> value = "";
        if (row->argument != Argument::None) {
            value = TakeValue(args, i, inlineValue);
            // Qt takes an empty value as it comes; ours have none.
            if (!value || (value->empty() && row->id != OptionId::Qt))
                return option + (row->argument == Argument::File ? " needs a file" : " needs a value");
        }
        if (row->id == OptionId::Qt)
            continue;
        auto& slot = given[static_cast<size_t>(row->id)];
        if (slot)
            return option + " is given twice";
        slot = value;
    }
    return std::nullopt;
}

Fault RequireModeNamed(const Given& given, Mode mode)
{
    const OptionRow* named = NamingRow(mode);
    if (!named || given[static_cast<size_t>(named->id)])
        return std::nullopt;
    // In the order of the table when several are given.
    for (const OptionRow& row : OptionTable()) {
        if (IsOurs(&row) && Has(row.modes, mode) && given[static_cast<size_t>(row.id)])
            return std::string(row.name) + " needs " + std::string(named->name);
    }
    return std::nullopt;
}

} // namespace cli
