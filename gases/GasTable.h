#pragma once

#include "CrossSections.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace gases {

// The gases a tube is filled with, in the order of their rows below.
enum class Gas { Mercury, Neon, Argon };

// An excitation level of the atom: the energy it takes from an electron, the
// shape of its cross-section from there on, and its size against the main
// level's.
struct Level {
    double electronVolts = 0;
    std::span<const ShapePoint> shape; // starts at electronVolts
    double weight = 0;
};

inline constexpr int MaxLevels = 4;

// A colour as plain red, green and blue.
struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// Everything a part of the program knows of one gas.
struct GasRow {
    Gas gas;
    // The name the command line, our CSV files and the settings give it.
    std::string_view name;
    double massU;                        // atomic mass, u
    std::array<Level, MaxLevels> levels; // the lowest first
    int levelCount;
    int mainLevel; // the level that sets the spacing of the minima
    // The spacing of the minima that tells a measured curve of this gas:
    // within a tenth of it.
    double spacingVolts;
    // The contact potential of the gas's tube unless told otherwise, tenths
    // of a volt: a barium oxide cathode against the anode.
    int32_t standardContactTenths;
    // Where a sweep of the realistic tube ends unless told, in tenths of a
    // volt: past its fourth or fifth minimum.
    int32_t sweepEndPosition;
    bool oven; // a vapour over an oven, or a fill of its own
    Rgb glow;  // the colour its excited atoms glow in
    std::span<const ShapePoint> elastic;
    // Tuned: the elastic mean free path where the elastic shape is 1, and the
    // excitation length where the main level's shape is 1, at the tuned
    // density (mercury at 180 °C, the noble gases at their fill), metres. A
    // real tube's free paths are a hundredth of a millimetre; scaled into the
    // simulated 5 cm they would make the motion a slow diffusion. Instead a
    // collected electron makes a few to a few tens of elastic collisions
    // between cathode and grid, and excites a tenth to a fifth of the gap
    // after it reaches the level's energy.
    double elasticPath;
    double excitationPath;
    // The electrons the cathode emits start with its thermal speed v and
    // drift off at w = mu E, the mobility mu falling as 1/n: in a gas far
    // denser than a free path over the gap most diffuse back into the
    // cathode, and the share that escapes is 1 / (1 + v / 4w) (J. J. Thomson
    // 1903; Loeb 1955, Basic Processes of Gaseous Electronics). Here v / 4w
    // at the tuned density is this many volts over the voltage before the
    // cathode; 0 for a gas whose emission is taken as escaping whole.
    double backDiffusionVolts = 0;

    constexpr const Level& MainLevel() const { return levels[static_cast<size_t>(mainLevel)]; }
};

// Mercury: levels 6s6p 3P0, 3P1, 3P2 and 1P1 above the ground state, from
// the NIST Atomic Spectra Database (Kramida, Ralchenko, Reader and NIST ASD
// Team); it glows in the blue of the simplified model's flashes. Neon: the
// 2p5 3s group (16.62 to 16.85 eV) and the 2p5 3p group (18.38 to 18.97 eV),
// NIST ASD (data of Saloman and Sansonetti 2004), each taken at its middle;
// red-orange. Argon: the 3p5 4s group (11.55 to 11.83 eV, NIST ASD after
// Minnhagen 1973) as its metastable 3P2 level at 11.55 eV, half the size of
// the rest of the group, taken at its middle; violet.
inline constexpr GasRow Table[] = {
    {.gas = Gas::Mercury,
     .name = "mercury",
     .massU = 200.59,
     .levels = {Level{4.667, Mercury3P0, 0.18}, Level{4.886, Mercury3P1, 1.0}, Level{5.461, Mercury3P2, 0.45},
                Level{6.704, Mercury1P1, 1.36}},
     .levelCount = 4,
     .mainLevel = 1,
     .spacingVolts = 4.9,
     .standardContactTenths = 20,
     .sweepEndPosition = 300,
     .oven = true,
     .glow = {0, 0, 255},
     .elastic = MercuryElastic,
     .elasticPath = 0.0035,
     .excitationPath = 0.0035,
     // Tuned to the envelope (peak 5 over peak 2): well above the sweep's
     // 28 V, so the escaping share grows about as the field over the density.
     .backDiffusionVolts = 150},
    {.gas = Gas::Neon,
     .name = "neon",
     .massU = 20.18,
     .levels = {Level{16.7, Neon3s, 0.1}, Level{18.7, Neon3p, 1.0}},
     .levelCount = 2,
     .mainLevel = 1,
     .spacingVolts = 18.7,
     .standardContactTenths = 25,
     .sweepEndPosition = 800,
     .oven = false,
     .glow = {255, 90, 20},
     .elastic = NeonElastic,
     .elasticPath = 0.006,
     .excitationPath = 0.0025},
    {.gas = Gas::Argon,
     .name = "argon",
     .massU = 39.95,
     .levels = {Level{11.55, Argon4sMetastable, 0.5}, Level{11.7, Argon4s, 1.0}},
     .levelCount = 2,
     .mainLevel = 1,
     .spacingVolts = 11.6,
     .standardContactTenths = 20,
     .sweepEndPosition = 600,
     .oven = false,
     .glow = {150, 60, 230},
     .elastic = ArgonElastic,
     .elasticPath = 0.004,
     .excitationPath = 0.002},
};

inline constexpr size_t Count = std::size(Table);

constexpr const GasRow& RowOf(Gas gas)
{
    return Table[static_cast<size_t>(gas)];
}

constexpr std::string_view NameOf(Gas gas)
{
    return RowOf(gas).name;
}

constexpr std::optional<Gas> GasNamed(std::string_view name)
{
    for (const GasRow& row : Table) {
        if (row.name == name)
            return row.gas;
    }
    return std::nullopt;
}

} // namespace gases
