#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sim {

// Which model steps the electrons: the simplified one (every excitation at
// 4.9 eV takes all the electron's energy, nothing else happens on the way)
// or the realistic one (atoms by density, elastic collisions, excitations by
// chance, a contact potential).
enum class Model { Simplified, Realistic };
enum class Gas { Mercury, Neon, Argon };

// The realistic model's accelerating voltage runs to 80.0 V.
inline constexpr int32_t HighestRealisticVoltagePosition = 800;
// The mercury oven, in whole degrees Celsius.
inline constexpr int32_t LowestOvenC = 120;
inline constexpr int32_t HighestOvenC = 210;
inline constexpr int32_t StandardOvenC = 180;
// The contact potential between cathode and anode, in tenths of a volt.
inline constexpr int32_t HighestContactTenths = 50;

// The contact potential a gas's tube has unless told otherwise: a barium
// oxide cathode against the anode, about 2 V (2.5 V in the neon tube).
constexpr int32_t StandardContactTenths(Gas gas)
{
    return gas == Gas::Neon ? 25 : 20;
}

// The tube's settings beside its two voltages.
struct TubeSettings {
    Model model = Model::Simplified;
    Gas gas = Gas::Mercury;
    int32_t temperatureC = StandardOvenC;               // mercury only
    int32_t contactTenths = StandardContactTenths(gas); // 0 .. HighestContactTenths

    auto operator<=>(const TubeSettings&) const = default;
};

// The settings as they act: the simplified model has none of its own, and a
// noble gas has no oven. Curves and points are told apart by these.
constexpr TubeSettings InForce(TubeSettings tube)
{
    if (tube.model == Model::Simplified)
        return {};
    if (tube.gas != Gas::Mercury)
        tube.temperatureC = StandardOvenC;
    return tube;
}

// Where a sweep of a gas ends unless told: past its fifth minimum or so.
constexpr int32_t SweepEndPosition(const TubeSettings& tube)
{
    if (tube.model == Model::Simplified || tube.gas == Gas::Mercury)
        return 300;
    return tube.gas == Gas::Neon ? 800 : 600;
}

// The highest accelerating-voltage position of a model.
constexpr int32_t HighestVoltagePositionOf(Model model)
{
    return model == Model::Realistic ? HighestRealisticVoltagePosition : 300;
}

// The names the command line and our CSV files give them.
constexpr std::string_view NameOf(Model model)
{
    return model == Model::Realistic ? "realistic" : "simplified";
}

constexpr std::string_view NameOf(Gas gas)
{
    switch (gas) {
    case Gas::Mercury: return "mercury";
    case Gas::Neon: return "neon";
    case Gas::Argon: return "argon";
    }
    return "mercury";
}

constexpr std::optional<Model> ModelNamed(std::string_view name)
{
    for (const Model model : {Model::Simplified, Model::Realistic}) {
        if (NameOf(model) == name)
            return model;
    }
    return std::nullopt;
}

constexpr std::optional<Gas> GasNamed(std::string_view name)
{
    for (const Gas gas : {Gas::Mercury, Gas::Neon, Gas::Argon}) {
        if (NameOf(gas) == name)
            return gas;
    }
    return std::nullopt;
}

} // namespace sim
