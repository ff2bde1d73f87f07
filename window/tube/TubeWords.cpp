#include "TubeWords.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TubeWords", text);
}

} // namespace

QString ModelWord(sim::Model model)
{
    return model == sim::Model::Realistic ? Tr("realistisch") : Tr("vereinfacht");
}

QString GasWord(sim::Gas gas)
{
    switch (gas) {
    case sim::Gas::Mercury: return Tr("Quecksilber");
    case sim::Gas::Neon: return Tr("Neon");
    case sim::Gas::Argon: return Tr("Argon");
    }
    return {};
}

QString TubeName(const sim::TubeSettings& tube)
{
    if (tube.model == sim::Model::Simplified)
        return ModelWord(tube.model);
    QString name = GasWord(tube.gas);
    if (tube.gas == sim::Gas::Mercury)
        name = Tr("%1 %2 °C").arg(name).arg(tube.temperatureC);
    if (tube.contactTenths != sim::StandardContactTenths(tube.gas))
        name = Tr("%1, U_K = %2 V").arg(name, QLocale().toString(tube.contactTenths / 10.0, 'f', 1));
    return name;
}
