#pragma once

#include "gases/GasTable.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace sim {

// Which model steps the electrons: the simplified one (every excitation at
// 4.9 eV takes all the electron's energy, nothing else happens on the way)
// or the realistic one (atoms by density, elastic collisions, excitations by
// chance, a contact potential).
enum class Model { Simplified, Realistic };

// The realistic model's accelerating voltage runs to 80.0 V.
inline constexpr int32_t HighestRealisticVoltagePosition = 800;
// The mercury oven, in whole degrees Celsius.
inline constexpr int32_t LowestOvenC = 120;
inline constexpr int32_t HighestOvenC = 210;
inline constexpr int32_t StandardOvenC = 180;
// The contact potential between cathode and anode, in tenths of a volt.
inline constexpr int32_t HighestContactTenths = 50;

// The contact potential a gas's tube has unless told otherwise.
constexpr int32_t StandardContactTenths(gases::Gas gas)
{
    return gases::RowOf(gas).standardContactTenths;
}

// The tube's settings beside its two voltages.
struct TubeSettings {
    Model model = Model::Simplified;
    gases::Gas gas = gases::Gas::Mercury;
    int32_t temperatureC = StandardOvenC;               // a gas with an oven only
    int32_t contactTenths = StandardContactTenths(gas); // 0 .. HighestContactTenths

    auto operator<=>(const TubeSettings&) const = default;
};

// The settings as they act: the simplified model has none of its own, and a
// gas without an oven ignores the oven's. Curves and points are told apart by
// these.
constexpr TubeSettings InForce(TubeSettings tube)
{
    if (tube.model == Model::Simplified)
        return {};
    if (!gases::RowOf(tube.gas).oven)
        tube.temperatureC = StandardOvenC;
    return tube;
}

// Where a sweep ends unless told: the simplified model's at its highest
// voltage, the realistic one's where its gas's row says.
constexpr int32_t SweepEndPosition(const TubeSettings& tube)
{
    if (tube.model == Model::Simplified)
        return 300;
    return gases::RowOf(tube.gas).sweepEndPosition;
}

// The highest accelerating-voltage position of a model.
constexpr int32_t HighestVoltagePositionOf(Model model)
{
    return model == Model::Realistic ? HighestRealisticVoltagePosition : 300;
}

// The names the command line and our CSV files give the models.
constexpr std::string_view NameOf(Model model)
{
    return model == Model::Realistic ? "realistic" : "simplified";
}

constexpr std::optional<Model> ModelNamed(std::string_view name)
{
    for (const Model model : {Model::Simplified, Model::Realistic}) {
        if (NameOf(model) == name)
            return model;
    }
    return std::nullopt;
}

} // namespace sim
