/*
 * Turns a doubted excitation-energy fit into one English phrase chosen by the kind of doubt, with
 * the numbers behind it where the case has any.
 */
#include "ExcitationDoubt.h"

#include "SignificantDigits.h"
#include "base/DecimalText.h"

namespace measure {

std::string NotPlausibleText(const analysis::Implausible& implausible)
{
    const analysis::ExcitationFit& fit = implausible.fit;
    switch (implausible.doubt) {
    case analysis::Doubt::Numbering:
        return "the minima are numbered " + std::to_string(implausible.firstOrder) + " to " +
               std::to_string(implausible.lastOrder) + "; a curve shows its first minima first";
    case analysis::Doubt::NoGas: return "no gas has this spacing";
    // This case dereferences the gas, so a doubt of this kind must come with one set; the other
    // cases do not read it.
    case analysis::Doubt::OutOfReach:
        return "E_a = " + WithUncertainty(fit.electronVolts, fit.electronVoltsUncertainty, "eV") + " lies off " +
               std::string(gases::NameOf(*implausible.gas)) + "'s levels (" +
               base::ShortestDecimal(implausible.lowestReach) + " to " +
               base::ShortestDecimal(implausible.highestReach) + " eV)";
    case analysis::Doubt::NegativePath:
        return "\u03BB/L = " + WithUncertainty(fit.pathShare, fit.pathShareUncertainty, "") +
               " is below zero: the spacings shrink with their order";
    }
    // Reached only by a value outside the cases above, which gives an empty text.
    return {};
}

} // namespace measure
