#include "Plausibility.h"

#include <algorithm>

namespace analysis {

namespace {

constexpr int HighestFirstOrder = 2;
constexpr double ReachShare = 0.1; // as far off the levels as a spacing may be off its gas's

} // namespace

std::optional<ExcitationVerdict> JudgeExcitation(std::span<const Minimum> minima, std::optional<gases::Gas> gas)
{
    const std::optional<ExcitationFit> fit = FitExcitation(minima);
    if (!fit)
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(
        minima.begin(), minima.end(), [](const Minimum& a, const Minimum& b) { return a.order < b.order; });
    Implausible implausible{.fit = *fit, .firstOrder = lowest->order, .lastOrder = highest->order, .gas = gas};
    if (gas) {
        const gases::GasRow& row = gases::RowOf(*gas);
        implausible.lowestReach = row.levels.front().electronVolts * (1 - ReachShare);
        implausible.highestReach = row.levels[static_cast<size_t>(row.levelCount - 1)].electronVolts * (1 + ReachShare);
    }
    const double energy = fit->electronVolts;
    const double energyUncertainty = fit->electronVoltsUncertainty;
    if (implausible.firstOrder > HighestFirstOrder)
        implausible.doubt = Doubt::Numbering;
    else if (!gas)
        implausible.doubt = Doubt::NoGas;
    else if (energy + energyUncertainty < implausible.lowestReach ||
             energy - energyUncertainty > implausible.highestReach)
        implausible.doubt = Doubt::OutOfReach;
    else if (fit->pathShare + fit->pathShareUncertainty < 0)
        implausible.doubt = Doubt::NegativePath;
    else
        return *fit;
    return implausible;
}

} // namespace analysis
