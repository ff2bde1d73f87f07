/*
 * Puts models, gases, curve names and gas readings into translatable text, with numbers written in
 * the user's locale. TubeName assembles its parts from left to right, and a part that comes first
 * drops the separator.
 */
#include "TubeWords.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

struct TubeWords {
    // Gives the free functions here a tr() with a translation context of its own.
    Q_DECLARE_TR_FUNCTIONS(TubeWords)
};

QString FactorText(double factor)
{
    // Three significant digits: 1.2345 becomes 1.23, with the locale's decimal sign.
    return QStringLiteral("\u00D7 ") + QLocale().toString(factor, 'g', 3);
}

} // namespace

QString ModelWord(sim::Model model)
{
    return model == sim::Model::Realistic ? TubeWords::tr("realistisch") : TubeWords::tr("vereinfacht");
}

QString GasWord(gases::Gas gas)
{
    switch (gas) {
    case gases::Gas::Mercury: return TubeWords::tr("Quecksilber");
    case gases::Gas::Neon: return TubeWords::tr("Neon");
    case gases::Gas::Argon: return TubeWords::tr("Argon");
    }
    return {};
}

QString TubeName(const sim::TubeSettings& tube, bool model, bool oven, bool contact)
{
    // The simplified model ends here: oven and contact never enter its name, even when asked for.
    if (tube.model == sim::Model::Simplified)
        return model ? ModelWord(tube.model) : QString();
    QString name = model ? GasWord(tube.gas) : QString();
    if (oven && gases::RowOf(tube.gas).oven)
        name = name.isEmpty() ? TubeWords::tr("%1 °C").arg(tube.temperatureC)
                              : TubeWords::tr("%1 %2 °C").arg(name).arg(tube.temperatureC);
    // Compared in whole tenths, so the test is exact. Neon at 25 tenths, where that is not its
    // standard, gives "Neon, U_K = 2,5 V" in a German locale.
    if (contact && tube.contactTenths != sim::StandardContactTenths(tube.gas)) {
        const QString volts = QLocale().toString(tube.contactTenths / 10.0, 'f', 1);
        name =
            name.isEmpty() ? TubeWords::tr("U_K = %1 V").arg(volts) : TubeWords::tr("%1, U_K = %2 V").arg(name, volts);
    }
    return name;
}

QString GasReadingText(const analysis::GasReading& reading, double factor)
{
    if (reading.gas)
        return TubeWords::tr("Gas: %1").arg(GasWord(*reading.gas));
    // Relies on otherFactor being set whenever otherGas is.
    if (reading.otherGas)
        return TubeWords::tr("kein Gas passt (%1); %2 ergibt %3")
            .arg(FactorText(factor), FactorText(*reading.otherFactor), GasWord(*reading.otherGas));
    return TubeWords::tr("kein Gas passt (%1)").arg(FactorText(factor));
}
