#include "CurveTexts.h"

#include "analysis/GasMatch.h"
#include "analysis/OrderFit.h"
#include "gases/GasTable.h"
#include "measure/Falls.h"
#include "measure/SignificantDigits.h"
#include "words/Filled.h"

#include <cstdio>

namespace web {

namespace {

using words::Filled;
using words::Key;
using words::Template;

constexpr Key WithUncertainty = Template("SpacingPanel", "%1 V \u00B1 %2 V");
constexpr Key PlainUncertainty = Template("SpacingPanel", "%1 \u00B1 %2");
constexpr Key FewFalls = Template("SpacingPanel", "\u0394U: weniger als drei Abfälle");
constexpr Key FallAt = Template("SpacingPanel", "%1. Abfall bei %2 V");
constexpr Key Searching = Template("SpacingPanel", "Minima werden gesucht \u2026");
constexpr Key FewMinima = Template("SpacingPanel", "\u0394U: weniger als zwei Minima");
constexpr Key MinimumAt = Template("SpacingPanel", "%1. Minimum bei %2 V");
constexpr Key SpacingOrder = Template("SpacingPanel", "Abstand %1: %2 V");

constexpr Key Measured = Template("CurveWindow", "Messung");
constexpr Key Retarding = Template("CurveWindow", "U_G = %1 V");
constexpr Key Beside = Template("CurveWindow", "Simulation zur Messung: %1");
constexpr Key MeasuredFile = Template("CurveWindow", "Messung (Datei)");
constexpr Key MeasuredRetarding = Template("CurveWindow", "Messung, U_G = %1 V");
constexpr Key MeasuredSweep = Template("CurveWindow", "Messung, Durchlauf %1");

constexpr Key Simplified = Template("TubeWords", "vereinfacht");
constexpr Key Mercury = Template("TubeWords", "Quecksilber");
constexpr Key Neon = Template("TubeWords", "Neon");
constexpr Key Argon = Template("TubeWords", "Argon");
constexpr Key Oven = Template("TubeWords", "%1 %2 °C");
constexpr Key Contact = Template("TubeWords", "%1, U_K = %2 V");
constexpr Key GasFits = Template("TubeWords", "Gas: %1");
constexpr Key OtherGasFits = Template("TubeWords", "kein Gas passt (%1); %2 ergibt %3");
constexpr Key NoGasFits = Template("TubeWords", "kein Gas passt (%1)");

std::string Marked(const std::string& number, const words::Words& words)
{
    return words::WithDecimalMark(number, words.DecimalMark());
}

std::string ValueWithUncertainty(double value, double uncertainty, const Key& key, const words::Words& words)
{
    const measure::Rounded rounded = measure::RoundToUncertainty(value, uncertainty);
    return Filled(words.Translated(key), {Marked(rounded.value, words), Marked(rounded.uncertainty, words)});
}

std::string GasText(gases::Gas gas, const words::Words& words)
{
    switch (gas) {
    case gases::Gas::Mercury: return words.Translated(Mercury);
    case gases::Gas::Neon: return words.Translated(Neon);
    case gases::Gas::Argon: return words.Translated(Argon);
    }
    return {};
}

std::string TubeText(const sim::TubeSettings& tube, const words::Words& words)
{
    if (tube.model == sim::Model::Simplified)
        return words.Translated(Simplified);
    std::string name = GasText(tube.gas, words);
    if (gases::RowOf(tube.gas).oven)
        name = Filled(words.Translated(Oven), {name, std::to_string(tube.temperatureC)});
    if (tube.contactTenths != sim::StandardContactTenths(tube.gas))
        name = Filled(words.Translated(Contact),
                      {name, words::FixedWithMark(tube.contactTenths / 10.0, 1, words.DecimalMark())});
    return name;
}

// "× 10", three significant digits as the desktop writes a factor.
std::string FactorText(double factor, const words::Words& words)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.3g", factor);
    return "\u00D7 " + Marked(digits, words);
}

std::string GasReadingText(const analysis::GasReading& reading, double factor, const words::Words& words)
{
    if (reading.gas)
        return Filled(words.Translated(GasFits), {GasText(*reading.gas, words)});
    if (reading.otherGas)
        return Filled(
            words.Translated(OtherGasFits),
            {FactorText(factor, words), FactorText(*reading.otherFactor, words), GasText(*reading.otherGas, words)});
    return Filled(words.Translated(NoGasFits), {FactorText(factor, words)});
}

} // namespace

std::string CurveNameText(const measure::CurveName& name, const words::Words& words)
{
    using Kind = measure::CurveName::Kind;
    const std::string retarding = words::FixedWithMark(name.retarding, 1, words.DecimalMark());
    if (name.tube) {
        std::string named;
        if (name.kind != Kind::Retarding)
            named = words.Translated(Measured) + ", ";
        named += TubeText(*name.tube, words);
        if (name.retardingNamed)
            named += ", " + Filled(words.Translated(Retarding), {retarding});
        return name.besideMeasured ? Filled(words.Translated(Beside), {named}) : named;
    }
    switch (name.kind) {
    case Kind::Retarding: return Filled(words.Translated(Retarding), {retarding});
    case Kind::MeasuredFile: return words.Translated(MeasuredFile);
    case Kind::MeasuredRetarding: return Filled(words.Translated(MeasuredRetarding), {retarding});
    case Kind::MeasuredSweep: return Filled(words.Translated(MeasuredSweep), {std::to_string(name.sweep)});
    }
    return {};
}

PanelRow FallsRow(const std::vector<double>& falls, const words::Words& words)
{
    PanelRow row;
    if (const auto spacing = measure::SpacingOfFalls(falls))
        row.spacing = ValueWithUncertainty(spacing->volts, spacing->uncertainty, WithUncertainty, words);
    else
        row.missing = words.Translated(FewFalls);
    row.count = std::to_string(falls.size());
    for (size_t k = 0; k < falls.size(); ++k)
        row.places.push_back(Filled(words.Translated(FallAt),
                                    {std::to_string(k + 1), words::FixedWithMark(falls[k], 2, words.DecimalMark())}));
    return row;
}

PanelRow MinimaRow(const std::optional<std::vector<analysis::Minimum>>& minima, std::optional<double> voltageFactor,
                   const words::Words& words)
{
    PanelRow row;
    if (!minima) {
        row.missing = words.Translated(Searching);
        return row;
    }
    if (const auto spacing = analysis::FitSpacing(*minima)) {
        row.spacing = ValueWithUncertainty(spacing->volts, spacing->uncertainty, WithUncertainty, words);
        if (voltageFactor)
            row.gas = GasReadingText(analysis::ReadGas(spacing->volts, *voltageFactor), *voltageFactor, words);
    } else {
        row.missing = words.Translated(FewMinima);
    }
    row.count = std::to_string(minima->size());
    for (const analysis::Minimum& minimum : *minima) {
        const measure::Rounded rounded = measure::RoundToUncertainty(minimum.volts, minimum.uncertainty);
        row.places.push_back(
            Filled(words.Translated(MinimumAt), {std::to_string(minimum.order), Marked(rounded.value, words)}));
    }
    for (const analysis::OrderSpacing& spacing : analysis::SpacingsByOrder(*minima)) {
        const measure::Rounded rounded = measure::RoundToUncertainty(spacing.volts, spacing.uncertainty);
        row.places.push_back(
            Filled(words.Translated(SpacingOrder), {std::to_string(spacing.order), Marked(rounded.value, words)}));
    }
    if (const auto fit = analysis::FitExcitation(*minima)) {
        row.energy = ValueWithUncertainty(fit->electronVolts, fit->electronVoltsUncertainty, PlainUncertainty, words);
        row.share = ValueWithUncertainty(fit->pathShare, fit->pathShareUncertainty, PlainUncertainty, words);
    }
    return row;
}

std::string GasLineText(double spacingVolts, double factor, const words::Words& words)
{
    return GasReadingText(analysis::ReadGas(spacingVolts, factor), factor, words);
}

std::string TitleSpacingText(const std::optional<analysis::Spacing>& spacing, const words::Words& words)
{
    if (!spacing)
        return {};
    // Written with a stand-in mark, then each put in as the locale writes it.
    std::string text = measure::SpacingText(*spacing, '\x01');
    std::string marked;
    for (const char c : text)
        marked += c == '\x01' ? words.DecimalMark() : std::string(1, c);
    return marked;
}

} // namespace web
