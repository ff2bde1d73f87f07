#pragma once

#include <span>

namespace analysis {

struct DipPoint {
    double volts;
    double current;
};

// Where a dip's lowest point lies: a cubic fitted by least squares to the
// points around it, x about `centre` in units of `scale`, and the place
// where its slope vanishes and it curves upwards. A parabola alone takes a
// dip on a rising curve for a symmetric one and places it too low by more
// than its noise allows; a handful of points get the parabola, which they
// tell more steadily. The standard uncertainty of the place follows from
// the fit's covariance and the noise of a single point: `pointNoise`, told
// from the whole curve, as a few points alone would tell it too roughly; or
// the scatter about the cubic where that is plainly more (a dip the cubic
// does not follow, or no noise told).
struct DipFit {
    double vertex = 0;
    double uncertainty = 0;
    bool ok = false; // a minimum within one scale of the centre
};
DipFit FitDip(std::span<const DipPoint> points, double centre, double scale, double pointNoise);

} // namespace analysis
