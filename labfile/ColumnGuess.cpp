#include "ColumnGuess.h"

#include "base/DecimalText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

namespace labfile {

using analysis::CurrentUnit;

namespace {

constexpr int Strong = 10;    // a word that names the quantity
constexpr int RampLike = 85;  // percent of strides going one way
constexpr int ClearRamp = 90; // a ramp that rules out a time column beside it
// A column that moves by less than this share of its size stands: an oven's
// temperature creeping, a voltage as set, an idle channel. It sweeps nothing.
constexpr double StandingShare = 0.05;

// What a column's header says it holds.
struct Words {
    int voltage = 0;
    int current = 0;
    int clock = 0; // time or index
    int retarding = 0;
    bool spread = false;   // an uncertainty or error, not a reading
    bool measured = false; // named as measured, beside a simulated curve
    std::optional<CurrentUnit> unit;
    double voltageFactor = 1;
};

constexpr auto VoltageWords =
    std::to_array<std::string_view>({"u", "ub", "u_b", "ub1", "u_b1", "u1", "u2", "u_1", "u_2", "va", "vacc", "uacc",
                                     "voltage", "spannung", "beschleunigungsspannung", "ramp"});
constexpr auto CurrentWords = std::to_array<std::string_view>(
    {"i", "ia", "i_a", "ic", "i_c", "ip", "i_p", "current", "strom", "auffängerstrom", "anodenstrom"});
constexpr auto ClockWords =
    std::to_array<std::string_view>({"t", "time", "zeit", "n", "nr", "no", "index", "sample", "punkt", "point", "#"});
constexpr auto RetardingWords = std::to_array<std::string_view>(
    {"vr", "ur", "u_r", "ug", "u_g", "u3", "u_3", "retarding", "bremsspannung", "gegenspannung"});
// Our export puts a measured curve beside the simulated one; the measured
// one is what an import is for.
constexpr auto MeasuredWords = std::to_array<std::string_view>({"messung", "gemessen", "measured", "observed"});
constexpr auto SpreadWords = std::to_array<std::string_view>(
    {"uncertainty", "unsicherheit", "error", "err", "fehler", "sigma", "std", "stdev", "stddev", "deviation"});

struct UnitWord {
    std::string_view word;
    CurrentUnit unit;
};
constexpr auto CurrentUnits = std::to_array<UnitWord>({{"a", CurrentUnit::Ampere},
                                                       {"ma", CurrentUnit::Milliampere},
                                                       {"ua", CurrentUnit::Microampere},
                                                       {"mka", CurrentUnit::Microampere},
                                                       {"na", CurrentUnit::Nanoampere},
                                                       {"pa", CurrentUnit::Picoampere}});

bool In(std::string_view word, std::span<const std::string_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Lower case words of letters, digits and underscores; µ and μ become u, and
// other letters beyond ASCII stay part of their word.
std::vector<std::string> Tokens(std::string_view label)
{
    std::vector<std::string> tokens;
    std::string word;
    const auto flush = [&] {
        if (!word.empty())
            tokens.push_back(std::move(word));
        word.clear();
    };
    for (size_t i = 0; i < label.size(); ++i) {
        const auto c = static_cast<unsigned char>(label[i]);
        const std::string_view rest = label.substr(i);
        if (rest.starts_with("\xC2\xB5") || rest.starts_with("\xCE\xBC")) {
            word += 'u';
            ++i;
        } else if (std::isalnum(c) || c == '_' || c >= 0x80) {
            word += static_cast<char>(std::tolower(c));
        } else {
            flush();
            if (c == '#')
                tokens.emplace_back("#");
        }
    }
    flush();
    return tokens;
}

std::optional<CurrentUnit> UnitOf(std::string_view token)
{
    // "observed_uA": the unit after the last underscore.
    const size_t underscore = token.rfind('_');
    const std::string_view tail = underscore == token.npos ? token : token.substr(underscore + 1);
    for (const UnitWord& unit : CurrentUnits) {
        if (tail == unit.word && (underscore == token.npos || tail.size() > 1))
            return unit.unit;
    }
    if (token == "v" || token == "mv")
        return CurrentUnit::Volt;
    return std::nullopt;
}

// "U/2" or "U/10": the column holds the voltage divided by that number.
double DividedBy(std::string_view label)
{
    const size_t slash = label.find('/');
    if (slash == label.npos)
        return 1;
    std::string_view rest = label.substr(slash + 1);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    double divisor = 0;
    const auto [end, error] = base::ReadDecimal(rest.data(), rest.data() + rest.size(), divisor);
    if (error != std::errc{} || !(divisor > 0) || end == rest.data())
        return 1;
    return divisor;
}

Words Read(std::string_view label)
{
    Words words;
    const std::vector<std::string> tokens = Tokens(label);
    for (size_t k = 0; k < tokens.size(); ++k) {
        const std::string& token = tokens[k];
        // "voltage_V": the word before the unit names the column.
        const size_t underscore = token.rfind('_');
        const std::string_view tail = underscore == token.npos ? "" : std::string_view(token).substr(underscore + 1);
        const bool unitAfter = UnitOf(token) || tail == "v" || tail == "mv" || tail == "s" || tail == "ms";
        const std::string_view head =
            underscore > 0 && unitAfter ? std::string_view(token).substr(0, underscore) : std::string_view(token);
        const auto is = [&](std::span<const std::string_view> words) { return In(token, words) || In(head, words); };
        const std::string_view next = k + 1 < tokens.size() ? std::string_view(tokens[k + 1]) : "";
        const std::string_view before = k > 0 ? std::string_view(tokens[k - 1]) : "";
        const bool channelName = before == "channel" || before == "kanal" || before == "ch";
        if (is(VoltageWords))
            words.voltage = std::max(words.voltage, Strong);
        // I1 … I12: a current column of one run among several.
        if (is(CurrentWords) || (token[0] == 'i' && token.size() <= 3 && std::isdigit(token.back())))
            words.current = std::max(words.current, Strong);
        // "n/#" counts rows; "Run #2" does not.
        if (is(ClockWords) && (token != "#" || next.empty()))
            words.clock = Strong;
        if (is(RetardingWords))
            words.retarding = Strong;
        if (is(SpreadWords))
            words.spread = true;
        // An amplifier's output "U prop I_A": a current, whatever its unit.
        if (token == "prop" || token == "proportional")
            words.current = 2 * Strong;
        // Channel A or 1 carries the current, B or 2 the ramp.
        if (token == "ch1" || token == "cha" ||
            ((token == "channel" || token == "kanal" || token == "ch") && (next == "a" || next == "1")))
            words.current += 3;
        if (token == "ch2" || token == "chb" ||
            ((token == "channel" || token == "kanal" || token == "ch") && (next == "b" || next == "2")))
            words.voltage += 3;
        if (token == "s" || token == "ms" || token == "us")
            words.clock = Strong;
        if (token == "mv")
            words.voltageFactor = 1e-3;
        if (const auto unit = channelName ? std::nullopt : UnitOf(token)) {
            // The first unit a label gives is its own; later ones are ranges.
            if (!words.unit)
                words.unit = unit;
            if (*unit == CurrentUnit::Volt)
                words.voltage += 1;
            else
                words.current += 5;
        }
    }
    words.measured =
        std::any_of(tokens.begin(), tokens.end(), [](const std::string& token) { return In(token, MeasuredWords); });
    if (words.measured) {
        for (int* named : {&words.voltage, &words.current, &words.retarding})
            *named += *named > 0 ? 2 : 0;
    }
    words.voltageFactor *= DividedBy(label);
    return words;
}

std::vector<double> Present(const std::vector<double>& values)
{
    std::vector<double> present;
    for (const double v : values) {
        if (!std::isnan(v))
            present.push_back(v);
    }
    return present;
}

// Percent of strides, of a fiftieth of the column each, that go the way
// most go; strides within a hundredth of the column's range are left out, so
// an idle stretch with noise does not count.
int RampScore(const std::vector<double>& values)
{
    const std::vector<double> v = Present(values);
    if (v.size() < 3)
        return 0;
    const auto [lowAt, highAt] = std::minmax_element(v.begin(), v.end());
    const double low = *lowAt;
    const double high = *highAt;
    const double small = (high - low) / 100;
    const size_t stride = std::max<size_t>(1, v.size() / 50);
    int64_t up = 0;
    int64_t down = 0;
    for (size_t i = 0; i + stride < v.size(); i += stride) {
        const double d = v[i + stride] - v[i];
        up += d > small;
        down += d < -small;
    }
    if (up + down == 0)
        return 0;
    return static_cast<int>(100 * std::max(up, down) / (up + down));
}

bool Standing(const std::vector<double>& values)
{
    const std::vector<double> v = Present(values);
    if (v.empty())
        return true;
    const auto [lowAt, highAt] = std::minmax_element(v.begin(), v.end());
    return *highAt - *lowAt <= StandingShare * std::max(std::abs(*lowAt), std::abs(*highAt));
}

// Rising all through the table in steps of about one size: a time or an index.
bool IsClock(const std::vector<double>& values)
{
    const std::vector<double> v = Present(values);
    if (v.size() < 3 || v.size() != values.size())
        return false;
    const double step = (v.back() - v.front()) / static_cast<double>(v.size() - 1);
    for (size_t i = 1; i < v.size(); ++i) {
        const double d = v[i] - v[i - 1];
        if (!(d > step / 2 && d < step * 3 / 2))
            return false;
    }
    return true;
}

// Whole numbers counting up by one: a row number.
bool IsIndex(const std::vector<double>& values)
{
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i] != values[i - 1] + 1 || values[i] != std::floor(values[i]))
            return false;
    }
    return values.size() >= 2;
}

bool Filled(const TableColumn& column)
{
    return column.numeric &&
           std::count_if(column.values.begin(), column.values.end(), [](double v) { return !std::isnan(v); }) >= 2;
}

bool SameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

// Blocks of columns side by side, parted by columns that are all empty; one
// block where there are none.
std::vector<std::pair<int, int>> Blocks(const Table& table)
{
    std::vector<std::pair<int, int>> blocks;
    const int count = static_cast<int>(table.columns.size());
    for (int c = 0; c < count;) {
        const auto blank = [&](int k) {
            const TableColumn& column = table.columns[k];
            return column.numeric
                       ? std::all_of(column.values.begin(), column.values.end(), [](double v) { return std::isnan(v); })
                       : std::all_of(column.texts.begin(), column.texts.end(),
                                     [](const std::string& t) { return t.empty(); });
        };
        while (c < count && blank(c))
            ++c;
        const int start = c;
        while (c < count && !blank(c))
            ++c;
        if (c > start)
            blocks.emplace_back(start, c);
    }
    return blocks;
}

struct Candidate {
    int column;
    Words words;
    int ramp;
    bool standing;
};

class Guesser {
public:
    Guesser(const Table& table, int begin, int end) : table_(table)
    {
        for (int c = begin; c < end; ++c) {
            if (Filled(table.columns[c]))
                all_.push_back({c, Read(table.columns[c].label), RampScore(table.columns[c].values),
                                Standing(table.columns[c].values)});
        }
    }

    int Parameter() const
    {
        const Candidate* best = nullptr;
        for (const Candidate& c : all_) {
            if (c.words.retarding > c.words.voltage && (!best || c.words.retarding > best->words.retarding))
                best = &c;
        }
        return best ? best->column : -1;
    }

    // Time and index columns, by name or, without one, by their numbers:
    // the first column counting rows while another ramps, or rising evenly
    // while another ramps clearly in a way a clock does not.
    bool IsClockColumn(const Candidate& c) const
    {
        if (c.words.clock >= Strong && c.words.clock > c.words.voltage && c.words.clock > c.words.current)
            return true;
        if (c.words.voltage > 0 || c.words.current > 0 || c.column != all_.front().column)
            return false;
        const std::vector<double>& values = table_.columns[c.column].values;
        const bool index = IsIndex(values);
        if (!index && !IsClock(values))
            return false;
        return std::any_of(all_.begin(), all_.end(), [&](const Candidate& other) {
            if (other.column == c.column)
                return false;
            if (index)
                return other.ramp >= RampLike;
            return other.ramp >= ClearRamp && !IsClock(table_.columns[other.column].values);
        });
    }

    // The best name for a voltage; among equals the column that ramps, and
    // among names that tell apart nothing, the ramp more clearly. A column
    // that stands comes last whatever a channel's number hints; only a word
    // that names the voltage keeps it.
    int Voltage(int parameter) const
    {
        const auto key = [](const Candidate& c) {
            const int named = c.words.voltage - c.words.current;
            return std::tuple(!c.standing || named >= Strong, named, c.ramp >= RampLike, named > 0 ? c.ramp : 0);
        };
        const Candidate* best = nullptr;
        for (const Candidate& c : all_) {
            if (c.column != parameter && !c.words.spread && !IsClockColumn(c) && (!best || key(c) > key(*best)))
                best = &c;
        }
        return best ? best->column : -1;
    }

    // The best current column, then every other with as good a name: the
    // runs of a wide table. A copy of a column already taken is left out, and
    // so is a column that stands unless its name says it is a current.
    std::vector<int> Currents(int voltage, int parameter) const
    {
        std::vector<const Candidate*> rest;
        for (const Candidate& c : all_) {
            if (c.column != voltage && c.column != parameter && !c.words.spread && !IsClockColumn(c) &&
                (!c.standing || c.words.current > c.words.voltage))
                rest.push_back(&c);
        }
        if (rest.empty())
            return {};
        const auto named = [](const Candidate* c) { return c->words.current - c->words.voltage; };
        const int best = named(*std::max_element(
            rest.begin(), rest.end(), [&](const Candidate* a, const Candidate* b) { return named(a) < named(b); }));
        std::vector<int> currents;
        for (const Candidate* c : rest) {
            const auto copy = [&](int other) {
                return SameValues(table_.columns[other].values, table_.columns[c->column].values);
            };
            if (named(c) == best && !copy(voltage) && std::none_of(currents.begin(), currents.end(), copy))
                currents.push_back(c->column);
        }
        return currents;
    }

private:
    const Table& table_;
    std::vector<Candidate> all_;
};

bool MostlyNegative(const Table& table, const std::vector<ColumnPair>& pairs)
{
    int64_t negative = 0;
    int64_t positive = 0;
    double lowest = 0;
    double highest = 0;
    for (const ColumnPair& pair : pairs) {
        for (const double v : table.columns[pair.current].values) {
            negative += v < 0;
            positive += v > 0;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    return negative > positive && -lowest > highest;
}

} // namespace

ColumnChoice GuessColumns(const Table& table, const ColumnOverrides& overrides)
{
    ColumnChoice choice;
    const auto blocks = Blocks(table);
    // Blocks of one width side by side hold one curve each, laid out alike.
    const bool sideBySide = blocks.size() >= 2 && !overrides.voltage && !overrides.current &&
                            std::all_of(blocks.begin(), blocks.end(), [&](const auto& b) {
                                return b.second - b.first == blocks[0].second - blocks[0].first;
                            });
    const int begin = sideBySide ? blocks[0].first : 0;
    const int end = sideBySide ? blocks[0].second : static_cast<int>(table.columns.size());
    const Guesser guesser(table, begin, end);
    choice.parameter = guesser.Parameter();
    const int voltage = overrides.voltage.value_or(guesser.Voltage(choice.parameter));
    std::vector<int> currents =
        overrides.current ? std::vector<int>{*overrides.current} : guesser.Currents(voltage, choice.parameter);
    if (voltage < 0 || currents.empty())
        return choice;
    // The retarding voltage of the simulated curve does not part the measured one.
    if (choice.parameter == voltage || choice.parameter == currents.front() ||
        (choice.parameter >= 0 &&
         Read(table.columns[choice.parameter].label).measured != Read(table.columns[voltage].label).measured))
        choice.parameter = -1;
    if (sideBySide) {
        // A block whose columns there hold no numbers holds no curve.
        for (const auto& block : blocks) {
            const ColumnPair pair{voltage - begin + block.first, currents.front() - begin + block.first};
            if (Filled(table.columns[pair.voltage]) && Filled(table.columns[pair.current]))
                choice.pairs.push_back(pair);
        }
    } else {
        for (const int current : currents)
            choice.pairs.push_back({voltage, current});
    }
    const Words voltageWords = Read(table.columns[voltage].label);
    choice.voltageFactor = overrides.voltageFactor.value_or(voltageWords.voltageFactor);
    choice.currentUnit = Read(table.columns[currents.front()].label).unit.value_or(CurrentUnit::Arbitrary);
    choice.flipSign = MostlyNegative(table, choice.pairs);
    return choice;
}

} // namespace labfile
