#pragma once

#include "Minima.h"

#include <optional>
#include <span>
#include <vector>

namespace analysis {

// The spacing between the minima of orders n - 1 and n, where both were found.
struct OrderSpacing {
    int order = 0; // n
    double volts = 0;
    double uncertainty = 0;
};
std::vector<OrderSpacing> SpacingsByOrder(std::span<const Minimum> minima);

// The lowest excitation energy read off the minima by their order: the
// spacings grow as E_a * (1 + (2n - 1) * lambda / L), the straight line
// through them that gives E_a at n = 1/2 and lambda / L as half its slope
// over E_a. It is fitted as the parabola that line makes of the minima's
// places, V(n) = V0 + E_a n + E_a (lambda / L) n^2, weighted by the places'
// uncertainties: so neighbouring spacings, which share a minimum, are not
// taken for independent, and a minimum missed between others still counts.
// Its uncertainties are never less than the scatter about it allows.
struct ExcitationFit {
    double electronVolts = 0;
    double electronVoltsUncertainty = 0;
    double pathShare = 0; // lambda / L
    double pathShareUncertainty = 0;
};

// None for fewer than three minima of different orders, or minima that do
// not climb with their order.
std::optional<ExcitationFit> FitExcitation(std::span<const Minimum> minima);

} // namespace analysis
