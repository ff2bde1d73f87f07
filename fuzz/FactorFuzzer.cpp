// libFuzzer entry for a voltage factor typed in the page's import dialog:
// any text is read as a factor within the box's range and decimals, or
// refused in words that quote it, in German and in English numbers alike.
// A factor read comes back the same, written as the page writes it.
#include "analysis/GasMatch.h"
#include "words/CatalogueWords.h"
#include "words/FactorText.h"
#include "words/Filled.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckRead(const std::string& text, const words::CatalogueWords& words)
{
    const std::variant<double, std::string> read = words::ReadTypedFactor(text, words);
    if (const auto* error = std::get_if<std::string>(&read)) {
        Check(error->find(text) != std::string::npos);
        return;
    }
    const double value = std::get<double>(read);
    Check(std::isfinite(value) && value >= analysis::LowestOtherFactor && value <= analysis::HighestOtherFactor);
    const std::string written = words::FixedWithMark(value, analysis::OtherFactorDecimals, words.DecimalMark());
    const std::variant<double, std::string> again = words::ReadTypedFactor(written, words);
    Check(std::holds_alternative<double>(again) && std::get<double>(again) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const words::CatalogueWords german({}, ",", ".");
    static const words::CatalogueWords english({}, ".", ",");
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckRead(text, german);
    CheckRead(text, english);
    return 0;
}
