// libFuzzer entry for the CSV reader: any input must come back as a curve of
// finite numbers or as an error with a line in the file, and a curve must
// survive being written and read again unchanged.
#include "measure/CurveCsv.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

namespace {

bool Finite(const measure::CurvePoint& p)
{
    return std::isfinite(p.voltage) && std::isfinite(p.current) && std::isfinite(p.uncertainty) &&
           std::isfinite(p.seconds) && std::isfinite(p.retarding);
}

// == rather than bits: an empty field stands for an unknown time of zero, so
// a "-0" there comes back as +0.
bool Same(const measure::CurvePoint& a, const measure::CurvePoint& b)
{
    return a.voltage == b.voltage && a.current == b.current && a.uncertainty == b.uncertainty &&
           a.collector == b.collector && a.seconds == b.seconds && a.retarding == b.retarding;
}

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckError(const measure::CsvError& error, const std::string& text)
{
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    Check(error.line >= 0 && error.line <= lines);
}

void CheckCurve(const measure::Curve& curve)
{
    Check(!curve.empty() && std::ssize(curve) <= measure::MaxCsvDataLines);
    Check(std::ranges::all_of(curve, Finite));

    std::ostringstream out;
    measure::WriteCurveCsv(out, curve);
    std::istringstream in(out.str());
    const auto again = measure::ReadCurveCsv(in);
    const auto* read = std::get_if<measure::Curve>(&again);
    Check(read && std::ranges::equal(*read, curve, Same));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const auto result = measure::ReadCurveCsv(in);
    if (const auto* error = std::get_if<measure::CsvError>(&result)) {
        CheckError(*error, text);
    } else {
        CheckCurve(std::get<measure::Curve>(result));
    }
    return 0;
}
