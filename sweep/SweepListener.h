#pragma once

#include "measure/BesideMeasured.h"
#include "measure/CurvePoint.h"
#include "measure/Sweep.h"

#include <optional>

namespace sweep {

// What a sweep queue reports, on its owner's thread. A curve is named by its
// plan; the quick look of "Simulation dazu" shows no points of its own.
class SweepListener {
public:
    virtual ~SweepListener() = default;

    // A point of a shown curve has finished a pass.
    virtual void PointDone(const measure::SweepPlan& curve, const measure::CurvePoint& point) = 0;
    // Every point of a shown curve has finished a pass: the curve as far as that pass, by voltage.
    virtual void PassDone(const measure::SweepPlan& curve, measure::Pass pass, const measure::Curve& points) = 0;
    // A shown curve has finished its last pass.
    virtual void CurveDone(const measure::SweepPlan& curve) = 0;
    // The quick look at contact 0 is over: the sweep beside the measured curve that follows, or none where the
    // model showed no minimum.
    virtual void ReferenceDone(const measure::BesideMeasured& beside,
                               const std::optional<measure::SweepPlan>& next) = 0;
    // Every plan is done.
    virtual void AllDone() = 0;
    // Cancel dropped what was left.
    virtual void Cancelled() = 0;
};

} // namespace sweep
