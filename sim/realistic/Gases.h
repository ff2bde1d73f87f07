#pragma once

#include "sim/TubeSettings.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sim {

// An excitation level of a gas atom: the energy it takes from an electron.
struct Level {
    double electronVolts;
};

inline constexpr int MaxLevels = 4;

// What the realistic model knows of a gas: its atoms' mass and levels, and
// how often an electron of a given energy collides, elastically or exciting
// a level, per metre of its path at the tube's density.
struct GasData {
    double massU; // atomic mass, u
    std::array<Level, MaxLevels> levels;
    int levelCount;
};

const GasData& DataOf(Gas gas);

// The level that sets a gas's spacing: mercury's 4.89 eV, neon's 18.7 eV
// group, argon's 11.7 eV group.
double MainLevelElectronVolts(Gas gas);

// Saturated mercury vapour over the oven at `celsius`, in atoms per m^3.
double MercuryDensity(double celsius);

// How an electron collides in one gas at one density, looked up by its
// kinetic energy: the collision rate, and the share of each process.
class CollisionTable {
public:
    static constexpr double MostElectronVolts = 120;
    static constexpr double StepElectronVolts = 0.02;
    static constexpr int Bins = static_cast<int>(MostElectronVolts / StepElectronVolts) + 1;

    struct Bin {
        double perSecond = 0; // collisions per second of an electron with the bin's energy
        // Cumulative shares: elastic, then elastic and the first level, and so on; the last is 1.
        std::array<double, MaxLevels + 1> upTo{};
    };

    CollisionTable(Gas gas, const TubeSettings& settings);

    const Bin& At(double electronVolts) const
    {
        const int bin = static_cast<int>(electronVolts * (1 / StepElectronVolts));
        return bins_[bin < Bins ? bin : Bins - 1];
    }
    // The most collisions per second at any energy up to `electronVolts`.
    double MostPerSecond(double electronVolts) const;
    // Elastic collisions and excitations per metre of path at an energy, as tuned.
    double ElasticPerMetre(double electronVolts) const;
    double ExcitationPerMetre(int level, double electronVolts) const;

private:
    Gas gas_;
    double densityShare_; // the density against the tuned one
    std::vector<Bin> bins_;
};

} // namespace sim
