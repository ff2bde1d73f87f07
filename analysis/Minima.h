#pragma once

#include "base/StopToken.h"

#include <optional>
#include <span>
#include <vector>

namespace analysis {

// A minimum of a measured curve: where a local fit places it, the standard
// uncertainty of that place, and its number counted by the spacing of the
// minima, so that a minimum lost where the current was clipped leaves a gap;
// the first found counts the spacings below it.
struct Minimum {
    double volts = 0;
    double uncertainty = 0;
    int order = 0;
};

// The minima of a measured curve (any order of points, any density): spikes
// are taken out by a median, the curve is smoothed over a window fitted to
// the density of its points, and a minimum counts where the current rises
// again on both sides by more than the noise and by a share of its own
// shoulders' height. Flat stretches at the lowest or highest reading (a
// clipped input) hold no minimum and tell nothing of the noise. A dip below
// the first spacing, where no electron can yet excite an atom (noise at the
// foot, or the current settling as the ramp starts), is left out. Each is then placed by a
// cubic fitted to the points around it as measured (FitDip), its uncertainty
// from their scatter about it. A stop requested ends the search
// within a few milliseconds, with no minima.
std::vector<Minimum> FindMinima(std::span<const double> volts, std::span<const double> current,
                                base::StopToken stop = {});

struct Spacing {
    double volts = 0;
    double uncertainty = 0;
};

// The spacing of the minima: the least-squares slope of place against number
// with its standard error (never less than the places' own uncertainties
// allow), or for two minima their difference with its uncertainty. None for
// fewer than two.
std::optional<Spacing> FitSpacing(std::span<const Minimum> minima);

} // namespace analysis
