/*
 * Turns results of the analysis into German source texts that the installed catalogue can
 * translate. NotPlausibleText picks one reason by the kind of doubt, fills in its figures and
 * wraps it in a common phrase. Values with an uncertainty go through Warranted, which hands the
 * locale's decimal mark to measure::WithUncertainty.
 */
#include "AnalysisWords.h"

#include "measure/SignificantDigits.h"
#include "tube/TubeWords.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

struct AnalysisWords {
    Q_DECLARE_TR_FUNCTIONS(AnalysisWords)
};

// The locale's decimal mark where it is one character of Latin-1, as it is
// for every language the window speaks.
char DecimalMark()
{
    const QString mark = QLocale().decimalPoint();
    // The result is a single char, so a mark beyond Latin-1 such as U+066B, or one of several
    // characters, becomes a point.
    return mark.size() == 1 && mark.front().unicode() < 0x100 ? static_cast<char>(mark.front().unicode()) : '.';
}

} // namespace

QString Warranted(double value, double uncertainty, const char* unit)
{
    return QString::fromStdString(measure::WithUncertainty(value, uncertainty, unit, DecimalMark()));
}

QString NotPlausibleText(const analysis::Implausible& implausible)
{
    const analysis::ExcitationFit& fit = implausible.fit;
    QString reason;
    switch (implausible.doubt) {
    case analysis::Doubt::Numbering:
        reason = AnalysisWords::tr("Minima als %1. bis %2. gezählt; eine Kennlinie zeigt zuerst ihre ersten")
                     .arg(implausible.firstOrder)
                     .arg(implausible.lastOrder);
        break;
    case analysis::Doubt::NoGas: reason = AnalysisWords::tr("kein Gas hat diesen Abstand"); break;
    case analysis::Doubt::OutOfReach:
        // The gas is dereferenced in this case alone, so an OutOfReach doubt must come with one.
        // One arg call inserts all four texts, so a % inside one is not taken for a placeholder.
        reason = AnalysisWords::tr("E\u2090 = %1 liegt abseits der Niveaus von %2 (%3 bis %4 eV)")
                     .arg(Warranted(fit.electronVolts, fit.electronVoltsUncertainty, "eV"), GasWord(*implausible.gas),
                          QLocale().toString(implausible.lowestReach, 'f', 1),
                          QLocale().toString(implausible.highestReach, 'f', 1));
        break;
    case analysis::Doubt::NegativePath:
        reason = AnalysisWords::tr("\u03BB/L = %1 ist negativ: die Abstände werden mit der Ordnung kleiner")
                     .arg(Warranted(fit.pathShare, fit.pathShareUncertainty, ""));
        break;
    }
    return AnalysisWords::tr("nicht plausibel: %1").arg(reason);
}
