/*
 * Turns the texts collected for --curve into CurveOptions. ReadTube goes first, because the model
 * and the gas it settles decide the highest voltage and where the sweep ends by default. The
 * remaining options are then read one by one into the plan, each through a reader that leaves its
 * target alone on a bad text. The first fault is kept and the later readers are skipped. The check
 * of --from against --to comes last, when both ends are final.
 */
#include "OptionValues.h"
#include "Tenths.h"
#include "WordList.h"

#include "gases/GasTable.h"
#include "sim/Apparatus.h"
#include "sim/TubeSettings.h"

#include <charconv>
#include <vector>

namespace cli {

namespace {

// The complaint in ReadThreads and the help text of --threads both spell this out as 256.
constexpr int32_t MostThreads = 256;

// Digits only, with a minus sign for signed types: no plus, no spaces, no
// decimals. A number that does not fit reports result_out_of_range.
template <typename Number>
std::pair<std::errc, Number> ReadWholeNumber(std::string_view text)
{
    // Text left over after the number makes the whole invalid: "12x" stops at the x. An empty text
    // has nothing left over, but std::from_chars itself reports invalid_argument for it.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size())
        return {std::errc::invalid_argument, number};
    return {error, number};
}

Fault ReadThreads(std::string_view text, int32_t& threads)
{
    const auto [error, number] = ReadWholeNumber<int32_t>(text);
    if (error != std::errc{} && error != std::errc::result_out_of_range)
        return Complaint("--threads", text, "is not a whole number");
    // A number too large for the type lands here with the other range faults, so "99999999999" is
    // told the range and not that it is no number.
    if (error != std::errc{} || number < 1 || number > MostThreads)
        return Complaint("--threads", text, "is outside 1 to 256");
    threads = number;
    return std::nullopt;
}

Fault ReadSeed(std::string_view text, uint64_t& seed)
{
    // Unlike the other readers, this one has a single message for both kinds of fault, since the
    // type's own range is the allowed range. A minus sign is refused, as the type is unsigned.
    const auto [error, number] = ReadWholeNumber<uint64_t>(text);
    if (error != std::errc{})
        return Complaint("--seed", text, "is not a whole number from 0 to 18446744073709551615");
    seed = number;
    return std::nullopt;
}

Fault ReadModel(std::string_view text, sim::Model& model)
{
    const auto named = sim::ModelNamed(text);
    if (!named)
        return Complaint("--model", text, "is not simplified or realistic");
    model = *named;
    return std::nullopt;
}

// The names of the gases whose rows `which` picks: "mercury, neon or argon".
template <typename Which>
std::string GasNames(Which which)
{
    std::vector<std::string> names;
    for (const gases::GasRow& row : gases::Table) {
        if (which(row))
            names.emplace_back(row.name);
    }
    return OneOf(names);
}

Fault ReadGas(std::string_view text, gases::Gas& gas)
{
    const auto named = gases::GasNamed(text);
    // The complaint lists every row of the gas table, so a new gas appears in it without a change
    // here.
    if (!named)
        return Complaint("--gas", text, "is not " + GasNames([](const gases::GasRow&) { return true; }));
    gas = *named;
    return std::nullopt;
}

Fault ReadTemperature(std::string_view text, int32_t& celsius)
{
    // The bounds come from the apparatus, so they cannot drift from those checked below.
    const std::string range =
        "is outside " + std::to_string(sim::LowestOvenC) + " to " + std::to_string(sim::HighestOvenC) + " °C";
    const auto [error, number] = ReadWholeNumber<int32_t>(text);
    if (error != std::errc{} && error != std::errc::result_out_of_range)
        return Complaint("--temperature", text, "is not a whole number of degrees Celsius");
    if (error != std::errc{} || number < sim::LowestOvenC || number > sim::HighestOvenC)
        return Complaint("--temperature", text, range);
    celsius = number;
    return std::nullopt;
}

// The model and the gas come first: they set the ranges of the rest. The
// tube's settings beyond the model belong to the realistic one, and the oven
// to a gas with one.
Fault ReadTube(const Given& given, sim::TubeSettings& tube)
{
    const auto text = [&](OptionId option) { return given[static_cast<size_t>(option)]; };
    // Without --model the tube keeps the model it was built with, and the checks below go by that
    // one.
    if (text(OptionId::Model))
        if (Fault fault = ReadModel(*text(OptionId::Model), tube.model))
            return fault;
    if (tube.model == sim::Model::Simplified) {
        // When several of these are given, the first in this list is the one named in the fault,
        // whatever their order on the command line.
        for (const auto& [option, name] :
             {std::pair{OptionId::Gas, "--gas"}, std::pair{OptionId::Temperature, "--temperature"},
              std::pair{OptionId::Contact, "--contact"}}) {
            if (text(option))
                return std::string(name) + " needs --model realistic";
        }
        return std::nullopt;
    }
    if (text(OptionId::Gas))
        if (Fault fault = ReadGas(*text(OptionId::Gas), tube.gas))
            return fault;
    // Has to follow the gas, whose standard value it takes, and precede --contact, which may
    // replace it. The other way round, the user's value would be overwritten.
    tube.contactTenths = sim::StandardContactTenths(tube.gas);
    if (text(OptionId::Temperature)) {
        // Asked before the value is read, so for a gas without an oven the user learns that the
        // option does not apply, not that the number is wrong.
        if (!gases::RowOf(tube.gas).oven)
            return "--temperature is for " + GasNames([](const gases::GasRow& row) { return row.oven; }) +
                   " only, not for " + std::string(gases::NameOf(tube.gas));
        if (Fault fault = ReadTemperature(*text(OptionId::Temperature), tube.temperatureC))
            return fault;
    }
    if (text(OptionId::Contact))
        return ReadTenths("--contact", *text(OptionId::Contact), 0, sim::HighestContactTenths, tube.contactTenths);
    return std::nullopt;
}

} // namespace

Fault ReadCurveValues(const Given& given, CurveOptions& curve)
{
    Fault fault = ReadTube(given, curve.plan.tube);
    // Does nothing once a fault is set, so the calls below can stand in a plain row and the first
    // fault survives them all.
    const auto read = [&](OptionId option, auto reader) {
        if (!fault && given[static_cast<size_t>(option)])
            fault = reader(*given[static_cast<size_t>(option)]);
    };
    const int32_t highest = sim::HighestVoltagePositionOf(curve.plan.tube.model);
    // Set before --to is read, so the end that suits the tube is only a default and a given --to
    // replaces it.
    curve.plan.toPosition = sim::SweepEndPosition(curve.plan.tube);
    read(OptionId::From,
         [&](std::string_view text) { return ReadTenths("--from", text, 0, highest, curve.plan.fromPosition); });
    read(OptionId::To,
         [&](std::string_view text) { return ReadTenths("--to", text, 0, highest, curve.plan.toPosition); });
    // The smallest step is 1 position, a tenth of a volt: with 0 the sweep would not move on.
    read(OptionId::Step,
         [&](std::string_view text) { return ReadTenths("--step", text, 1, highest, curve.plan.stepPositions); });
    read(OptionId::Retarding, [&](std::string_view text) {
        return ReadTenths("--retarding", text, 0, sim::HighestRetardingPosition, curve.plan.retardingPosition);
    });
    read(OptionId::Seed, [&](std::string_view text) { return ReadSeed(text, curve.plan.seed); });
    read(OptionId::Threads, [&](std::string_view text) { return ReadThreads(text, curve.threads); });
    // This also catches a --from above the default end. Where the sweep ends at position 300,
    // "--from 35" is position 350 and a fault even without --to. Equal ends are allowed.
    if (!fault && curve.plan.fromPosition > curve.plan.toPosition) {
        fault = "--from " + FormatVolts(curve.plan.fromPosition) + " V is above --to " +
                FormatVolts(curve.plan.toPosition) + " V";
    }
    // A flag has no value to read; being present is enough.
    curve.coarse = given[static_cast<size_t>(OptionId::Coarse)].has_value();
    return fault;
}

} // namespace cli
