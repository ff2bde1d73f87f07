#pragma once

#include "gases/GasTable.h"
#include "sim/TubeSettings.h"

#include <array>
#include <vector>

namespace sim {

// Saturated mercury vapour over the oven at `celsius`, in atoms per m^3.
double MercuryDensity(double celsius);

// A gas's density against the one its tuned paths hold at: mercury's over
// the oven against 180 °C; a fill keeps its density.
double DensityShare(const gases::GasRow& gas, double celsius);

// How an electron collides in one gas at one density, looked up by its
// kinetic energy: the collision rate, and the share of each process, from
// the gas's cross-sections and tuned paths.
class CollisionTable {
public:
    static constexpr double MostElectronVolts = 120;
    static constexpr double StepElectronVolts = 0.02;
    static constexpr int Bins = static_cast<int>(MostElectronVolts / StepElectronVolts) + 1;

    struct Bin {
        double perSecond = 0; // collisions per second of an electron with the bin's energy
        // Cumulative shares: elastic, then elastic and the first level, and so on; the last is 1.
        std::array<double, gases::MaxLevels + 1> upTo{};
    };

    CollisionTable(gases::Gas gas, const TubeSettings& settings);

    const Bin& At(double electronVolts) const
    {
        const int bin = static_cast<int>(electronVolts * (1 / StepElectronVolts));
        return bins_[bin < Bins ? bin : Bins - 1];
    }
    // The most collisions per second at any energy up to `electronVolts`, and at any energy of the table.
    double MostPerSecond(double electronVolts) const;
    double MostPerSecond() const { return mostPerSecond_; }
    // Elastic collisions and excitations per metre of path at an energy, as tuned.
    double ElasticPerMetre(double electronVolts) const;
    double ExcitationPerMetre(int level, double electronVolts) const;

private:
    const gases::GasRow* gas_;
    double densityShare_; // the density against the tuned one
    std::vector<Bin> bins_;
    double mostPerSecond_;
};

} // namespace sim
