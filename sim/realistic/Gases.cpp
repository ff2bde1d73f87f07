#include "Gases.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace sim {

namespace {

constexpr double Boltzmann = 1.380649e-23; // J/K
constexpr double ElectronMassKg = 9.1e-31; // as the simplified model has it
constexpr double ElectronCharge = 1.6e-19; // C, likewise
constexpr double ZeroCelsius = 273.15;

// A cross-section's shape against energy, relative to its largest value:
// points (eV, share) joined by straight lines, zero below the first.
struct ShapePoint {
    double electronVolts;
    double share;
};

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

// One gas as the model steps it. The shapes follow the measured
// cross-sections; their sizes are tuned (see TunedGas), not the real ones.
struct Excitation {
    std::span<const ShapePoint> shape; // starts at the level's energy
    double weight;                     // against the gas's main level
};

struct TunedGas {
    GasData data;
    std::span<const ShapePoint> elastic;
    std::array<Excitation, MaxLevels> excitations;
    // Tuned: the elastic mean free path where the elastic shape is 1, and the
    // excitation length where the main level's shape is 1, at the tuned
    // density (mercury at 180 °C, the noble gases at their fill). A real
    // tube's free paths are a hundredth of a millimetre; scaled into the
    // simulated 5 cm they would make the motion a slow diffusion. Instead a
    // collected electron makes a few to a few tens of elastic collisions
    // between cathode and grid, and excites a tenth to a fifth of the gap
    // after it reaches the level's energy.
    double elasticPath;
    double excitationPath;
};

// Mercury. Levels 6s6p 3P0, 3P1, 3P2 and 1P1 above the ground state, from the
// NIST Atomic Spectra Database (Kramida, Ralchenko, Reader and NIST ASD Team).
// The elastic momentum-transfer cross-section peaks near 0.5 eV and falls to
// a fifth of that by a few volts (England and Elford 1991, Aust. J. Phys. 44,
// 647); the excitations as in the swarm set of Rockwood (1973, Phys. Rev. A 8,
// 2348): 3P1 at its largest near 7 eV, the metastable 3P0 and 3P2 smaller and
// falling fast, 1P1 rising to 20 eV. Shapes to within a factor of two.
constexpr ShapePoint MercuryElastic[] = {{0, 0.2},   {0.1, 0.4}, {0.3, 0.8}, {0.5, 1.0}, {0.7, 0.9},
                                         {1, 0.7},   {2, 0.4},   {4, 0.24},  {7, 0.2},   {10, 0.2},
                                         {20, 0.16}, {30, 0.12}, {120, 0.05}};
constexpr ShapePoint Mercury3P0[] = {{4.667, 0}, {5.0, 0.5}, {5.5, 1},   {6, 1},     {7, 0.75}, {8, 0.63},
                                     {10, 0.38}, {15, 0.15}, {20, 0.08}, {30, 0.03}, {120, 0}};
constexpr ShapePoint Mercury3P1[] = {{4.887, 0}, {5.0, 0.23}, {5.5, 0.68}, {6, 0.91},  {7, 1.0},  {8, 0.91},
                                     {10, 0.73}, {15, 0.45},  {20, 0.36},  {30, 0.27}, {120, 0.1}};
constexpr ShapePoint Mercury3P2[] = {{5.461, 0}, {5.5, 0.2}, {6, 0.6},   {7, 1},     {8, 0.9},
                                     {10, 0.6},  {15, 0.3},  {20, 0.15}, {30, 0.06}, {120, 0}};
constexpr ShapePoint Mercury1P1[] = {{6.704, 0}, {7, 0.1}, {8, 0.33}, {10, 0.6}, {15, 0.87},
                                     {20, 1},    {30, 1},  {60, 0.8}, {120, 0.6}};

// Neon: the 2p5 3s group (16.62 to 16.85 eV) and the 2p5 3p group (18.38 to
// 18.97 eV), NIST ASD (data of Saloman and Sansonetti 2004), each taken at its
// middle. Elastic momentum transfer rising to a broad maximum at 10 to 25 eV
// (the sets compared by Alves et al. 2013, J. Phys. D 46, 334002); the 3p
// excitation after Sharpton, St. John, Lin and Fajen (1970, Phys. Rev. A 2,
// 1305), the 3s group's rising slowly from its onset.
constexpr ShapePoint NeonElastic[] = {{0, 0.07}, {0.1, 0.29}, {0.3, 0.42}, {1, 0.63},  {3, 0.79},  {5, 0.88},
                                      {10, 1.0}, {20, 0.96},  {40, 0.75},  {60, 0.58}, {80, 0.46}, {120, 0.35}};
constexpr ShapePoint Neon3s[] = {{16.7, 0}, {17, 0.13}, {18, 0.4},  {19, 0.53}, {20, 0.67},
                                 {25, 0.8}, {30, 0.87}, {40, 0.93}, {60, 1},    {120, 1}};
constexpr ShapePoint Neon3p[] = {{18.7, 0}, {19, 0.17}, {20, 0.5}, {25, 1},   {30, 1},
                                 {40, 0.9}, {60, 0.73}, {80, 0.6}, {120, 0.5}};

// Argon: the 3p5 4s group (11.55 to 11.83 eV, NIST ASD after Minnhagen 1973)
// at its middle. The elastic momentum-transfer cross-section with its
// Ramsauer minimum near 0.25 eV and its maximum at 10 to 12 eV (the sets
// compared by Pitchford et al. 2013, J. Phys. D 46, 334001); the 4s
// excitation rising to 30 eV (Hayashi 2003, NIFS-DATA-72).
constexpr ShapePoint ArgonElastic[] = {
    {0, 0.5},     {0.01, 0.31}, {0.03, 0.17}, {0.05, 0.11}, {0.1, 0.04}, {0.15, 0.015}, {0.25, 0.006}, {0.3, 0.01},
    {0.5, 0.034}, {1, 0.092},   {2, 0.18},    {3, 0.27},    {5, 0.45},   {7, 0.64},     {10, 1.0},     {12, 1.0},
    {15, 0.91},   {20, 0.64},   {30, 0.4},    {40, 0.29},   {60, 0.19},  {120, 0.1}};
constexpr ShapePoint Argon4s[] = {{11.7, 0},  {12, 0.11}, {13, 0.33}, {14, 0.56}, {15, 0.67},
                                  {20, 0.89}, {30, 1},    {40, 1},    {60, 0.93}, {120, 0.7}};

const TunedGas& Tuned(Gas gas)
{
    static const TunedGas mercury{{200.59, {Level{4.667}, Level{4.886}, Level{5.461}, Level{6.704}}, 4},
                                  MercuryElastic,
                                  {Excitation{Mercury3P0, 0.18}, Excitation{Mercury3P1, 1.0},
                                   Excitation{Mercury3P2, 0.45}, Excitation{Mercury1P1, 1.36}},
                                  0.0035,
                                  0.0035};
    static const TunedGas neon{{20.18, {Level{16.7}, Level{18.7}}, 2},
                               NeonElastic,
                               {Excitation{Neon3s, 0.1}, Excitation{Neon3p, 1.0}},
                               0.006,
                               0.0025};
    static const TunedGas argon{{39.95, {Level{11.7}}, 1}, ArgonElastic, {Excitation{Argon4s, 1.0}}, 0.004, 0.002};
    switch (gas) {
    case Gas::Mercury: return mercury;
    case Gas::Neon: return neon;
    case Gas::Argon: return argon;
    }
    return mercury;
}

// The density the tuned paths hold at: mercury's at 180 °C.
const double TunedMercuryDensity = MercuryDensity(StandardOvenC);

double SpeedOf(double electronVolts)
{
    return std::sqrt(2 * electronVolts * ElectronCharge / ElectronMassKg);
}

} // namespace

const GasData& DataOf(Gas gas)
{
    return Tuned(gas).data;
}

double MainLevelElectronVolts(Gas gas)
{
    const GasData& data = DataOf(gas);
    return data.levels[gas == Gas::Argon ? 0 : 1].electronVolts;
}

// p[mbar] = 1.324e8 * 10^(-3190 / T[K]): within 4 % of the correlation of
// Huber, Laesecke and Friend (2006, Ind. Eng. Chem. Res. 45, 7351) from 120
// to 210 °C (1.5 % high at 140 °C, 3.9 % at 200 °C); n = p / kT.
double MercuryDensity(double celsius)
{
    const double kelvin = celsius + ZeroCelsius;
    const double pascals = 1.324e8 * 100 * std::pow(10.0, -3190 / kelvin);
    return pascals / (Boltzmann * kelvin);
}

CollisionTable::CollisionTable(Gas gas, const TubeSettings& settings)
    : gas_(gas), densityShare_(gas == Gas::Mercury ? MercuryDensity(settings.temperatureC) / TunedMercuryDensity : 1),
      bins_(Bins)
{
    const int levels = Tuned(gas).data.levelCount;
    for (int b = 0; b < Bins; ++b) {
        // The middle of the bin stands for it.
        const double electronVolts = (b + 0.5) * StepElectronVolts;
        Bin& bin = bins_[b];
        std::array<double, MaxLevels + 1> perMetre{};
        perMetre[0] = ElasticPerMetre(electronVolts);
        for (int k = 0; k < levels; ++k)
            perMetre[k + 1] = ExcitationPerMetre(k, electronVolts);
        double total = 0;
        for (const double rate : perMetre)
            total += rate;
        double upTo = 0;
        for (int k = 0; k <= MaxLevels; ++k) {
            upTo += perMetre[k];
            bin.upTo[k] = total > 0 ? upTo / total : 1;
        }
        bin.upTo[MaxLevels] = 1;
        bin.perSecond = total * SpeedOf(electronVolts);
    }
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
    const TunedGas& tuned = Tuned(gas_);
    return densityShare_ * ShapeAt(tuned.elastic, electronVolts) / tuned.elasticPath;
}

double CollisionTable::ExcitationPerMetre(int level, double electronVolts) const
{
    const TunedGas& tuned = Tuned(gas_);
    const Excitation& excitation = tuned.excitations[level];
    return densityShare_ * excitation.weight * ShapeAt(excitation.shape, electronVolts) / tuned.excitationPath;
}

} // namespace sim
