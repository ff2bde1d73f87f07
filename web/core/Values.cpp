/*
 * Translates tubes, points, curves, tasks and outcomes into plain JavaScript objects and reads
 * tubes, tasks and outcomes back. The writers set fields unconditionally; the readers test what
 * they need first and give nothing at all when a test fails, so a caller never gets a half-filled
 * value. Tasks and outcomes nest a tube, which goes through TubeValue and TubeOf in both
 * directions. Field names are plain strings repeated in writer and reader, so a renamed field must
 * change in both.
 */
#include "Values.h"

#include <string>

namespace web {

using emscripten::val;

namespace {

bool IsNumber(const val& value)
{
    // A missing field reads as undefined and fails here. NaN passes, as its type is "number" too,
    // so callers that need a range must refuse it themselves.
    return value.typeOf().as<std::string>() == "number";
}

std::optional<int32_t> IntIn(const val& object, const char* key, int32_t lowest, int32_t highest)
{
    const val field = object[key];
    if (!IsNumber(field))
        return std::nullopt;
    const double number = field.as<double>();
    // The range is tested in negated form because NaN fails every comparison and is so refused. It
    // comes before the cast, which is undefined for a double outside int32_t; then a fraction is
    // refused, as 12.5 differs from 12.
    if (!(number >= lowest && number <= highest) || number != static_cast<int32_t>(number))
        return std::nullopt;
    return static_cast<int32_t>(number);
}

std::optional<uint64_t> Unsigned64(const val& object, const char* high, const char* low)
{
    if (!IsNumber(object[high]) || !IsNumber(object[low]))
        return std::nullopt;
    const double h = object[high].as<double>();
    const double l = object[low].as<double>();
    // The same order as in IntIn: NaN and range first, then the casts that find a fraction. Each
    // half may be anything from 0 to 2^32 - 1.
    if (!(h >= 0 && h <= 4294967295.0 && l >= 0 && l <= 4294967295.0) || h != uint32_t(h) || l != uint32_t(l))
        return std::nullopt;
    // A high half of 1 and a low half of 5 give 4294967296 + 5 = 4294967301.
    return uint64_t(uint32_t(h)) << 32 | uint32_t(l);
}

void SetUnsigned64(val& object, const char* high, const char* low, uint64_t number)
{
    // A JavaScript number is a double and holds whole numbers exactly only up to 2^53, so a full
    // 64-bit id or seed would lose its low bits. Each 32-bit half fits exactly.
    object.set(high, double(number >> 32));
    object.set(low, double(number & 0xFFFFFFFFu));
}

} // namespace

val TubeValue(const sim::TubeSettings& tube)
{
    val value = val::object();
    value.set("model", tube.model == sim::Model::Realistic ? "realistic" : "simplified");
    value.set("gas", std::string(gases::NameOf(tube.gas)));
    value.set("ovenC", tube.temperatureC);
    value.set("contactTenths", tube.contactTenths);
    return value;
}

std::optional<sim::TubeSettings> TubeOf(const val& value)
{
    // The type of null is "object" in JavaScript, so it needs its own test before a field is read.
    if (value.typeOf().as<std::string>() != "object" || value.isNull())
        return std::nullopt;
    // Both types are tested before the conversions to string below, so a number in either field
    // gives none.
    if (value["model"].typeOf().as<std::string>() != "string" || value["gas"].typeOf().as<std::string>() != "string")
        return std::nullopt;
    const std::string model = value["model"].as<std::string>();
    const std::optional<gases::Gas> gas = gases::GasNamed(value["gas"].as<std::string>());
    const std::optional<int32_t> oven = IntIn(value, "ovenC", sim::LowestOvenC, sim::HighestOvenC);
    const std::optional<int32_t> contact = IntIn(value, "contactTenths", 0, sim::HighestContactTenths);
    // The model is held to its two names here, so that below anything but "realistic" can only
    // mean "simplified". The optionals are dereferenced only past this test.
    if ((model != "simplified" && model != "realistic") || !gas || !oven || !contact)
        return std::nullopt;
    return sim::TubeSettings{model == "realistic" ? sim::Model::Realistic : sim::Model::Simplified, *gas, *oven,
                             *contact};
}

val PointValue(const measure::CurvePoint& point)
{
    val value = val::object();
    value.set("voltage", point.voltage);
    value.set("current", point.current);
    value.set("uncertainty", point.uncertainty);
    // A count kept as a 64-bit integer, handed over as one double rather than in halves; exact up
    // to 2^53.
    value.set("collector", double(point.collector));
    value.set("seconds", point.seconds);
    value.set("retarding", point.retarding);
    value.set("tube", TubeValue(point.tube));
    return value;
}

val CurveValue(const measure::Curve& curve)
{
    val points = val::array();
    // The array keeps the curve's order, and an empty curve gives an empty array.
    for (const measure::CurvePoint& point : curve)
        points.call<void>("push", PointValue(point));
    return points;
}

val TaskValue(const sweep::PointTask& task)
{
    val value = val::object();
    SetUnsigned64(value, "generationHigh", "generationLow", task.generation);
    SetUnsigned64(value, "idHigh", "idLow", task.id);
    SetUnsigned64(value, "seedHigh", "seedLow", task.seed);
    value.set("worker", task.worker);
    // The pass crosses as a boolean, true for the refined one, and TaskOf turns it back into the
    // enum.
    value.set("refined", task.pass == measure::Pass::Refined);
    value.set("last", task.last);
    value.set("position", task.position);
    value.set("retardingPosition", task.retardingPosition);
    value.set("tube", TubeValue(task.tube));
    return value;
}

std::optional<sweep::PointTask> TaskOf(const val& value)
{
    if (value.typeOf().as<std::string>() != "object" || value.isNull())
        return std::nullopt;
    const auto generation = Unsigned64(value, "generationHigh", "generationLow");
    const auto id = Unsigned64(value, "idHigh", "idLow");
    const auto seed = Unsigned64(value, "seedHigh", "seedLow");
    const auto worker = IntIn(value, "worker", 0, INT32_MAX);
    const auto position = IntIn(value, "position", 0, sim::HighestRealisticVoltagePosition);
    const auto retarding = IntIn(value, "retardingPosition", 0, sim::HighestRetardingPosition);
    // A missing tube arrives as undefined, which TubeOf refuses by its type, so no test is needed
    // here.
    const auto tube = TubeOf(value["tube"]);
    // One bad field refuses the whole task, before any of the optionals is dereferenced.
    if (!generation || !id || !seed || !worker || !position || !retarding || !tube)
        return std::nullopt;
    return sweep::PointTask{.generation = *generation,
                            .id = *id,
                            .worker = *worker,
                            .pass = value["refined"].as<bool>() ? measure::Pass::Refined : measure::Pass::Coarse,
                            .last = value["last"].as<bool>(),
                            .position = *position,
                            .retardingPosition = *retarding,
                            .tube = *tube,
                            .seed = *seed};
}

val OutcomeValue(const sweep::PointOutcome& outcome)
{
    val value = val::object();
    // Generation, id, worker and pass go back with the point, so the receiver can tell which task
    // the outcome answers. The seed stays behind.
    SetUnsigned64(value, "generationHigh", "generationLow", outcome.generation);
    SetUnsigned64(value, "idHigh", "idLow", outcome.id);
    value.set("worker", outcome.worker);
    value.set("refined", outcome.pass == measure::Pass::Refined);
    value.set("point", PointValue(outcome.point));
    return value;
}

std::optional<sweep::PointOutcome> OutcomeOf(const val& value)
{
    if (value.typeOf().as<std::string>() != "object" || value.isNull())
        return std::nullopt;
    const auto generation = Unsigned64(value, "generationHigh", "generationLow");
    const auto id = Unsigned64(value, "idHigh", "idLow");
    const auto worker = IntIn(value, "worker", 0, INT32_MAX);
    const val point = value["point"];
    // The point must be known to be an object before its fields are read, since reading a field of
    // undefined or null throws in JavaScript.
    if (!generation || !id || !worker || point.typeOf().as<std::string>() != "object" || point.isNull())
        return std::nullopt;
    const auto tube = TubeOf(point["tube"]);
    // Measured values may be fractions, so they are tested as numbers and not through IntIn. One
    // missing field refuses the outcome.
    for (const char* key : {"voltage", "current", "uncertainty", "collector", "seconds", "retarding"})
        if (!IsNumber(point[key]))
            return std::nullopt;
    if (!tube)
        return std::nullopt;
    return sweep::PointOutcome{.generation = *generation,
                               .id = *id,
                               .worker = *worker,
                               .pass = value["refined"].as<bool>() ? measure::Pass::Refined : measure::Pass::Coarse,
                               .point = {.voltage = point["voltage"].as<double>(),
                                         .current = point["current"].as<double>(),
                                         .uncertainty = point["uncertainty"].as<double>(),
                                         .collector = static_cast<int64_t>(point["collector"].as<double>()),
                                         .seconds = point["seconds"].as<double>(),
                                         .retarding = point["retarding"].as<double>(),
                                         .tube = *tube}};
}

} // namespace web
