#include "TubeWords.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

struct TubeWords {
    Q_DECLARE_TR_FUNCTIONS(TubeWords)
};

} // namespace

QString ModelWord(sim::Model model)
{
    return model == sim::Model::Realistic ? TubeWords::tr("realistisch") : TubeWords::tr("vereinfacht");
}

QString GasWord(sim::Gas gas)
{
    switch (gas) {
    case sim::Gas::Mercury: return TubeWords::tr("Quecksilber");
    case sim::Gas::Neon: return TubeWords::tr("Neon");
    case sim::Gas::Argon: return TubeWords::tr("Argon");
    }
    return {};
}

QString TubeName(const sim::TubeSettings& tube)
{
    if (tube.model == sim::Model::Simplified)
        return ModelWord(tube.model);
    QString name = GasWord(tube.gas);
    if (tube.gas == sim::Gas::Mercury)
        name = TubeWords::tr("%1 %2 °C").arg(name).arg(tube.temperatureC);
    if (tube.contactTenths != sim::StandardContactTenths(tube.gas))
        name = TubeWords::tr("%1, U_K = %2 V").arg(name, QLocale().toString(tube.contactTenths / 10.0, 'f', 1));
    return name;
}
