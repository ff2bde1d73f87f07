#pragma once

#include "measure/CurvePoint.h"
#include "sim/TubeSettings.h"
#include "sweep/PointExecutor.h"

#include <emscripten/val.h>

#include <optional>

namespace web {

// The page's objects for the core's values and back: plain fields, names
// for the model and the gas, 64-bit numbers in two 32-bit halves.
emscripten::val TubeValue(const sim::TubeSettings& tube);
// None where a field is missing, a name unknown or a setting out of range.
std::optional<sim::TubeSettings> TubeOf(const emscripten::val& value);

emscripten::val PointValue(const measure::CurvePoint& point);
emscripten::val CurveValue(const measure::Curve& curve);

emscripten::val TaskValue(const sweep::PointTask& task);
std::optional<sweep::PointTask> TaskOf(const emscripten::val& value);
emscripten::val OutcomeValue(const sweep::PointOutcome& outcome);
std::optional<sweep::PointOutcome> OutcomeOf(const emscripten::val& value);

} // namespace web
