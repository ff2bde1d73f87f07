#include "CollisionTable.h"

#include "sim/Electron.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace sim {

namespace {

constexpr double Boltzmann = 1.380649e-23; // J/K
constexpr auto ElectronMassKg = static_cast<double>(ElectronMass);
constexpr auto ElectronCharge = static_cast<double>(ElementaryCharge);
constexpr double ZeroCelsius = 273.15;

using gases::ShapePoint;

// A shape's share at an energy, on the straight line between its points.
double ShapeAt(std::span<const ShapePoint> shape, double electronVolts)
{
    if (electronVolts < shape.front().electronVolts)
        return 0;
    for (size_t k = 1; k < shape.size(); ++k) {
        if (electronVolts <= shape[k].electronVolts) {
            const ShapePoint& a = shape[k - 1];
            const ShapePoint& b = shape[k];
            return a.share +
                   (b.share - a.share) * (electronVolts - a.electronVolts) / (b.electronVolts - a.electronVolts);
        }
    }
    return shape.back().share;
}

// The density the tuned paths hold at: mercury's at 180 °C.
const double TunedMercuryDensity = MercuryDensity(StandardOvenC);

double SpeedOf(double electronVolts)
{
    return std::sqrt(2 * electronVolts * ElectronCharge / ElectronMassKg);
}

} // namespace

// p[mbar] = 1.324e8 * 10^(-3190 / T[K]): within 4 % of the correlation of
// Huber, Laesecke and Friend (2006, Ind. Eng. Chem. Res. 45, 7351) from 120
// to 210 °C (1.5 % high at 140 °C, 3.9 % at 200 °C); n = p / kT.
double MercuryDensity(double celsius)
{
    const double kelvin = celsius + ZeroCelsius;
    const double pascals = 1.324e8 * 100 * std::pow(10.0, -3190 / kelvin);
    return pascals / (Boltzmann * kelvin);
}

// A gas with an oven is mercury's vapour over it.
double DensityShare(const gases::GasRow& gas, double celsius)
{
    return gas.oven ? MercuryDensity(celsius) / TunedMercuryDensity : 1;
}

CollisionTable::CollisionTable(gases::Gas gas, const TubeSettings& settings)
    : gas_(&gases::RowOf(gas)), densityShare_(DensityShare(*gas_, settings.temperatureC)), bins_(Bins)
{
    const int levels = gas_->levelCount;
    for (int b = 0; b < Bins; ++b) {
        // The middle of the bin stands for it.
        const double electronVolts = (b + 0.5) * StepElectronVolts;
        Bin& bin = bins_[b];
        std::array<double, gases::MaxLevels + 1> perMetre{};
        perMetre[0] = ElasticPerMetre(electronVolts);
        for (int k = 0; k < levels; ++k)
            perMetre[k + 1] = ExcitationPerMetre(k, electronVolts);
        double total = 0;
        for (const double rate : perMetre)
            total += rate;
        double upTo = 0;
        for (int k = 0; k <= gases::MaxLevels; ++k) {
            upTo += perMetre[k];
            bin.upTo[k] = total > 0 ? upTo / total : 1;
        }
        bin.upTo[gases::MaxLevels] = 1;
        bin.perSecond = total * SpeedOf(electronVolts);
    }
    mostPerSecond_ = MostPerSecond(MostElectronVolts);
}

double CollisionTable::MostPerSecond(double electronVolts) const
{
    const int last = std::min(Bins, static_cast<int>(electronVolts / StepElectronVolts) + 1);
    double most = 0;
    for (int b = 0; b < last; ++b)
        most = std::max(most, bins_[b].perSecond);
    return most;
}

double CollisionTable::ElasticPerMetre(double electronVolts) const
{
    return densityShare_ * ShapeAt(gas_->elastic, electronVolts) / gas_->elasticPath;
}

double CollisionTable::ExcitationPerMetre(int level, double electronVolts) const
{
    const gases::Level& excitation = gas_->levels[static_cast<size_t>(level)];
    return densityShare_ * excitation.weight * ShapeAt(excitation.shape, electronVolts) / gas_->excitationPath;
}

} // namespace sim
