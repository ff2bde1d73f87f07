/*
 * Puts the names of curves and the results of their analysis into translated text ready to show.
 * The numbers are worked out by the measure and analysis code; here they are chosen, formatted and
 * filled into templates. A text starts as a key of context and German source, is translated
 * through the words passed in, and then has its %1, %2 and so on filled. The panel's row of minima
 * and the import dialog's text get their verdict from the same evaluation and share the helpers
 * for gas and doubt, so they agree on the same minima. Nothing is kept between calls.
 */
#include "CurveTexts.h"

#include "analysis/GasMatch.h"
#include "analysis/OrderFit.h"
#include "analysis/Plausibility.h"
#include "gases/GasTable.h"
#include "measure/Falls.h"
#include "measure/MeasuredResults.h"
#include "measure/SignificantDigits.h"
#include "words/Filled.h"

#include <cstdio>

namespace web {

namespace {

using words::Filled;
using words::Key;
using words::Template;

// The page's catalogue is keyed by context and source together, so changing either string here
// means changing the catalogue too, or the translation is no longer found.
constexpr Key FewFalls = Template("SpacingPanel", "\u0394U: weniger als drei Abfälle");
constexpr Key FallAt = Template("SpacingPanel", "%1. Abfall bei %2 V");
constexpr Key Searching = Template("SpacingPanel", "Minima werden gesucht \u2026");
constexpr Key FewMinima = Template("SpacingPanel", "\u0394U: weniger als zwei Minima");
constexpr Key MinimumAt = Template("SpacingPanel", "%1. Minimum bei %2");
constexpr Key SpacingOrders = Template("SpacingPanel", "Abstand %1\u2013%2: %3");
constexpr Key NotPlausible = Template("SpacingPanel", "nicht plausibel");

constexpr Key NotPlausibleBecause = Template("AnalysisWords", "nicht plausibel: %1");
constexpr Key Numbering =
    Template("AnalysisWords", "Minima als %1. bis %2. gezählt; eine Kennlinie zeigt zuerst ihre ersten");
constexpr Key NoGas = Template("AnalysisWords", "kein Gas hat diesen Abstand");
constexpr Key OutOfReach = Template("AnalysisWords", "E\u2090 = %1 liegt abseits der Niveaus von %2 (%3 bis %4 eV)");
constexpr Key NegativePath =
    Template("AnalysisWords", "\u03BB/L = %1 ist negativ: die Abstände werden mit der Ordnung kleiner");

constexpr Key ExcitationFits = Template("ImportDialog", "E\u2090 = %1, \u03BB/L = %2");
constexpr Key Measured = Template("CurveWindow", "Messung");
constexpr Key Retarding = Template("CurveWindow", "U_G = %1 V");
constexpr Key Beside = Template("CurveWindow", "Simulation zur Messung: %1");
constexpr Key BesideFile = Template("CurveWindow", "Simulation zu %1: %2");
constexpr Key MeasuredFile = Template("CurveWindow", "Messung (Datei)");
constexpr Key FileRetarding = Template("CurveWindow", "%1, U_G = %2 V");
constexpr Key FileSweep = Template("CurveWindow", "%1, Durchlauf %2");

constexpr Key Simplified = Template("TubeWords", "vereinfacht");
constexpr Key Mercury = Template("TubeWords", "Quecksilber");
constexpr Key Neon = Template("TubeWords", "Neon");
constexpr Key Argon = Template("TubeWords", "Argon");
// Here and in Contact, %1 is the name as built so far, so the parts nest; OvenAlone and
// ContactAlone serve where nothing stands before them.
constexpr Key Oven = Template("TubeWords", "%1 %2 °C");
constexpr Key Contact = Template("TubeWords", "%1, U_K = %2 V");
constexpr Key OvenAlone = Template("TubeWords", "%1 °C");
constexpr Key ContactAlone = Template("TubeWords", "U_K = %1 V");
constexpr Key GasFits = Template("TubeWords", "Gas: %1");
constexpr Key OtherGasFits = Template("TubeWords", "kein Gas passt (%1); %2 ergibt %3");
constexpr Key NoGasFits = Template("TubeWords", "kein Gas passt (%1)");

// The decimal mark where it is one byte, as in every language the catalogue has.
char MarkOf(const words::Words& words)
{
    // The measure functions take the mark as a single char. A mark of several bytes in UTF-8
    // cannot be passed that way and becomes a point there, while FixedWithMark gets the whole
    // string.
    const std::string mark = words.DecimalMark();
    return mark.size() == 1 ? mark.front() : '.';
}

// "4,90 V ± 0,02 V": the value with the digits its uncertainty warrants.
std::string Warranted(double value, double uncertainty, std::string_view unit, const words::Words& words)
{
    return measure::WithUncertainty(value, uncertainty, unit, MarkOf(words));
}

std::string GasText(gases::Gas gas, const words::Words& words)
{
    // Without a default case the compiler can warn when a gas is added and not named here. The
    // empty text below is only for a value that is none of the enumerators.
    switch (gas) {
    case gases::Gas::Mercury: return words.Translated(Mercury);
    case gases::Gas::Neon: return words.Translated(Neon);
    case gases::Gas::Argon: return words.Translated(Argon);
    }
    return {};
}

// The parts of the tube the name keeps, as the desktop's TubeName.
std::string TubeText(const measure::CurveName& named, const words::Words& words)
{
    // The tube has to be set; CurveNameText calls this only after testing it.
    const sim::TubeSettings& tube = *named.tube;
    // The simplified model is named by itself at most: gas, oven and contact voltage are not
    // looked at.
    if (tube.model == sim::Model::Simplified)
        return named.modelNamed ? words.Translated(Simplified) : std::string();
    std::string name = named.modelNamed ? GasText(tube.gas, words) : std::string();
    // The oven is said only for a gas whose table row has one, even where the name asks for it.
    if (named.ovenNamed && gases::RowOf(tube.gas).oven) {
        const std::string celsius = std::to_string(tube.temperatureC);
        name = name.empty() ? Filled(words.Translated(OvenAlone), {celsius})
                            : Filled(words.Translated(Oven), {name, celsius});
    }
    // A contact voltage equal to the gas's standard is left unsaid. With mercury at 180 °C and 25
    // tenths, where that is not the standard, the name grows from "Quecksilber" to "Quecksilber
    // 180 °C" to "Quecksilber 180 °C, U_K = 2,5 V".
    if (named.contactNamed && tube.contactTenths != sim::StandardContactTenths(tube.gas)) {
        const std::string volts = words::FixedWithMark(tube.contactTenths / 10.0, 1, words.DecimalMark());
        name = name.empty() ? Filled(words.Translated(ContactAlone), {volts})
                            : Filled(words.Translated(Contact), {name, volts});
    }
    return name;
}

// "× 10", three significant digits as the desktop writes a factor.
std::string FactorText(double factor, const words::Words& words)
{
    char digits[32];
    // %.3g drops trailing zeros and turns to an exponent for large values: 10 gives "10", 0.12345
    // gives "0.123", 1234 gives "1.23e+03". The decimal mark is put in afterwards.
    std::snprintf(digits, sizeof digits, "%.3g", factor);
    return "\u00D7 " + words::WithDecimalMark(digits, words.DecimalMark());
}

std::string GasReadingText(const analysis::GasReading& reading, double factor, const words::Words& words)
{
    // The gas that fits at the factor in use comes first, and another factor is suggested only
    // without one. otherFactor is dereferenced on the strength of otherGas, so the two have to be
    // set together.
    if (reading.gas)
        return Filled(words.Translated(GasFits), {GasText(*reading.gas, words)});
    if (reading.otherGas)
        return Filled(
            words.Translated(OtherGasFits),
            {FactorText(factor, words), FactorText(*reading.otherFactor, words), GasText(*reading.otherGas, words)});
    return Filled(words.Translated(NoGasFits), {FactorText(factor, words)});
}

std::string NotPlausibleText(const analysis::Implausible& implausible, const words::Words& words)
{
    const analysis::ExcitationFit& fit = implausible.fit;
    std::string reason;
    // Each doubt fills its own reason, which is then set into the common sentence at the end. A
    // new kind of doubt needs a case here, or its reason stays empty.
    switch (implausible.doubt) {
    case analysis::Doubt::Numbering:
        reason = Filled(words.Translated(Numbering),
                        {std::to_string(implausible.firstOrder), std::to_string(implausible.lastOrder)});
        break;
    case analysis::Doubt::NoGas: reason = words.Translated(NoGas); break;
    case analysis::Doubt::OutOfReach:
        // Dereferences the gas, so an implausible result with this doubt has to carry one.
        reason = Filled(words.Translated(OutOfReach),
                        {Warranted(fit.electronVolts, fit.electronVoltsUncertainty, "eV", words),
                         GasText(*implausible.gas, words),
                         words::FixedWithMark(implausible.lowestReach, 1, words.DecimalMark()),
                         words::FixedWithMark(implausible.highestReach, 1, words.DecimalMark())});
        break;
    case analysis::Doubt::NegativePath:
        reason =
            Filled(words.Translated(NegativePath), {Warranted(fit.pathShare, fit.pathShareUncertainty, "", words)});
        break;
    }
    return Filled(words.Translated(NotPlausibleBecause), {reason});
}

} // namespace

// A name with a tube is joined from its parts; one without a tube is a single template chosen by
// its kind.
std::string CurveNameText(const measure::CurveName& name, const words::Words& words)
{
    using Kind = measure::CurveName::Kind;
    const std::string retarding = words::FixedWithMark(name.retarding, 1, words.DecimalMark());
    // A measured curve by its file, or as "Messung" where it came without a name.
    const std::string file = name.file.empty() ? words.Translated(Measured) : name.file;
    if (name.tube) {
        std::vector<std::string> parts;
        // A curve known by its retarding voltage alone has no file to name, so the "Messung"
        // fallback must not slip in.
        if (name.kind != Kind::Retarding)
            parts.push_back(file);
        if (std::string tube = TubeText(name, words); !tube.empty())
            parts.push_back(std::move(tube));
        if (name.retardingNamed)
            parts.push_back(Filled(words.Translated(Retarding), {retarding}));
        std::string named;
        // The separator goes before each part but the first, so parts left out leave no stray
        // comma: "Messung", "Neon" and "U_G = 1,5 V" give "Messung, Neon, U_G = 1,5 V".
        for (const std::string& part : parts)
            named += (named.empty() ? "" : ", ") + part;
        if (!name.besideMeasured)
            return named;
        // Tests name.file and not file, which already holds the fallback word when there is no
        // name.
        if (name.file.empty())
            return Filled(words.Translated(Beside), {named});
        return Filled(words.Translated(BesideFile), {name.file, named});
    }
    switch (name.kind) {
    case Kind::Retarding: return Filled(words.Translated(Retarding), {retarding});
    // Without a name this kind says "Messung (Datei)" rather than the plain "Messung" that the
    // other kinds fall back on.
    case Kind::MeasuredFile: return name.file.empty() ? words.Translated(MeasuredFile) : file;
    case Kind::MeasuredRetarding: return Filled(words.Translated(FileRetarding), {file, retarding});
    case Kind::MeasuredSweep: return Filled(words.Translated(FileSweep), {file, std::to_string(name.sweep)});
    }
    return {};
}

// Sets either spacing or missing, never both; count and places are filled in both cases. Energy,
// share, gas and doubt stay empty, as falls are not judged.
PanelRow FallsRow(const std::vector<double>& falls, const words::Words& words)
{
    PanelRow row;
    if (const auto spacing = measure::SpacingOfFalls(falls))
        row.spacing = Warranted(spacing->volts, spacing->uncertainty, "V", words);
    else
        row.missing = words.Translated(FewFalls);
    row.count = std::to_string(falls.size());
    // Falls are numbered by their place in the list, from one: a first entry of 4.9 reads "1.
    // Abfall bei 4,90 V".
    for (size_t k = 0; k < falls.size(); ++k)
        row.places.push_back(Filled(words.Translated(FallAt),
                                    {std::to_string(k + 1), words::FixedWithMark(falls[k], 2, words.DecimalMark())}));
    return row;
}

PanelRow MinimaRow(const std::optional<std::vector<analysis::Minimum>>& minima, std::optional<double> voltageFactor,
                   bool heated, const words::Words& words)
{
    PanelRow row;
    // No value and an empty list differ: the first means the search is still on and returns with
    // only missing set, the second is evaluated and counted as "0".
    if (!minima) {
        row.missing = words.Translated(Searching);
        return row;
    }
    // Judged as the results file and the command line judge them; a
    // simulated curve's volts are volts.
    const measure::Evaluation evaluation = measure::Evaluate(*minima, voltageFactor.value_or(1), heated);
    if (const auto& spacing = evaluation.spacing) {
        row.spacing = Warranted(spacing->volts, spacing->uncertainty, "V", words);
        // The factor's presence marks a measured curve. A simulated one is evaluated with factor 1
        // all the same, but gets no text about a gas.
        if (voltageFactor)
            row.gas = GasReadingText(evaluation.gas, *voltageFactor, words);
    } else {
        row.missing = words.Translated(FewMinima);
    }
    row.count = std::to_string(minima->size());
    // The number shown is the order the minimum carries, not its place in the list.
    for (const analysis::Minimum& minimum : *minima)
        row.places.push_back(
            Filled(words.Translated(MinimumAt),
                   {std::to_string(minimum.order), Warranted(minimum.volts, minimum.uncertainty, "V", words)}));
    // A spacing carries the higher order of its pair, so order 3 is written as "Abstand 2–3".
    for (const analysis::OrderSpacing& spacing : analysis::SpacingsByOrder(*minima))
        row.places.push_back(
            Filled(words.Translated(SpacingOrders), {std::to_string(spacing.order - 1), std::to_string(spacing.order),
                                                     Warranted(spacing.volts, spacing.uncertainty, "V", words)}));
    // Without a verdict, energy, share and doubt all stay empty. An implausible one puts the short
    // note in energy and the full reason in doubt, and leaves share empty.
    if (const auto& verdict = evaluation.verdict) {
        if (const auto* implausible = std::get_if<analysis::Implausible>(&*verdict)) {
            row.energy = words.Translated(NotPlausible);
            row.doubt = NotPlausibleText(*implausible, words);
        } else {
            const auto& fit = std::get<analysis::ExcitationFit>(*verdict);
            // Given without a unit, unlike the import dialog's line, which writes eV.
            row.energy = Warranted(fit.electronVolts, fit.electronVoltsUncertainty, "", words);
            row.share = Warranted(fit.pathShare, fit.pathShareUncertainty, "", words);
        }
    }
    return row;
}

// Gives one line or two: the gas, and the verdict below it if there is one. The line break is
// added only after the verdict is known to exist, so a lone gas line does not end in one.
std::string ImportGasText(const std::vector<analysis::Minimum>& minima, double factor, bool heated,
                          const words::Words& words)
{
    const measure::Evaluation evaluation = measure::Evaluate(minima, factor, heated);
    std::string text = GasReadingText(evaluation.gas, factor, words);
    const auto& verdict = evaluation.verdict;
    if (!verdict)
        return text;
    text += "\n";
    if (const auto* implausible = std::get_if<analysis::Implausible>(&*verdict))
        return text + NotPlausibleText(*implausible, words);
    const auto& fit = std::get<analysis::ExcitationFit>(*verdict);
    return text + Filled(words.Translated(ExcitationFits),
                         {Warranted(fit.electronVolts, fit.electronVoltsUncertainty, "eV", words),
                          Warranted(fit.pathShare, fit.pathShareUncertainty, "", words)});
}

std::string TitleSpacingText(const std::optional<analysis::Spacing>& spacing, const words::Words& words)
{
    if (!spacing)
        return {};
    return measure::SpacingText(*spacing, MarkOf(words));
}

} // namespace web
