/*
 * Keeps the window's choices in QSettings, where the reader and the writer of a choice share one
 * key constant. Each function builds QSettings with the default constructor, so the organisation
 * and application names must be set on QCoreApplication beforehand. The tube's values are checked
 * as they are read and replaced one by one by defaults. The contact potential has a key per gas,
 * so going back to a gas finds the value last kept for it.
 */
#include "Settings.h"

#include "sim/Apparatus.h"

#include <QSettings>

namespace settings {

namespace {

const QString RetardingKey = QStringLiteral("tube/retardingTenths");
const QString CurveKey = QStringLiteral("window/curve");
const QString ZoomKey = QStringLiteral("window/zoom");
const QString ProfileKey = QStringLiteral("window/profile");
const QString ViewKey = QStringLiteral("window/view");
const QString CurveView = QStringLiteral("curve");
const QString ModelKey = QStringLiteral("tube/model");
const QString GasKey = QStringLiteral("tube/gas");
const QString TemperatureKey = QStringLiteral("tube/temperatureC");

QString ContactKey(gases::Gas gas)
{
    return QStringLiteral("tube/contactTenths/") + QString::fromLatin1(gases::NameOf(gas));
}

// A whole number kept under `key` within low .. high, else `otherwise`.
int32_t NumberIn(const QString& key, int32_t low, int32_t high, int32_t otherwise)
{
    // toInt clears the flag for a missing value or a text such as "warm"; a number outside the
    // range is replaced by `otherwise`, not clamped.
    bool number = false;
    const int value = QSettings().value(key).toInt(&number);
    return number && value >= low && value <= high ? value : otherwise;
}

} // namespace

sim::TubeSettings Tube()
{
    const QSettings kept;
    sim::TubeSettings tube;
    tube.model = sim::ModelNamed(kept.value(ModelKey).toString().toStdString()).value_or(sim::Model::Simplified);
    tube.gas = gases::GasNamed(kept.value(GasKey).toString().toStdString()).value_or(gases::Gas::Mercury);
    tube.temperatureC = NumberIn(TemperatureKey, sim::LowestOvenC, sim::HighestOvenC, sim::StandardOvenC);
    // Needs tube.gas settled first, since its enumerator is the index into the array.
    tube.contactTenths = ContactTenths()[static_cast<size_t>(tube.gas)];
    return tube;
}

std::array<int32_t, gases::Count> ContactTenths()
{
    std::array<int32_t, gases::Count> tenths{};
    for (const gases::GasRow& row : gases::Table) {
        tenths[static_cast<size_t>(row.gas)] =
            NumberIn(ContactKey(row.gas), 0, sim::HighestContactTenths, row.standardContactTenths);
    }
    return tenths;
}

void SetTube(const sim::TubeSettings& tube)
{
    QSettings kept;
    kept.setValue(ModelKey, QString::fromLatin1(sim::NameOf(tube.model)));
    kept.setValue(GasKey, QString::fromLatin1(gases::NameOf(tube.gas)));
    kept.setValue(TemperatureKey, tube.temperatureC);
    // Only the current gas's key is written, so the other gases keep theirs.
    kept.setValue(ContactKey(tube.gas), tube.contactTenths);
}

int RetardingTenths()
{
    bool number = false;
    const int tenths = QSettings().value(RetardingKey).toInt(&number);
    // Unlike NumberIn this checks no range: a stored 99 is returned as 99.
    return number ? tenths : sim::StandardRetardingPosition;
}

void SetRetardingTenths(int tenths)
{
    QSettings().setValue(RetardingKey, tenths);
}

bool ProfileShown()
{
    const QVariant kept = QSettings().value(ProfileKey);
    // An INI file gives a boolean back as text, so both forms are accepted; a stored 1 counts as
    // not shown.
    return kept.typeId() == QMetaType::Bool ? kept.toBool() : kept.toString() == QLatin1String("true");
}

void SetProfileShown(bool shown)
{
    QSettings().setValue(ProfileKey, shown);
}

bool CurveViewChosen()
{
    return QSettings().value(ViewKey).toString() == CurveView;
}

void SetCurveViewChosen(bool curve)
{
    QSettings().setValue(ViewKey, curve ? CurveView : QStringLiteral("tube"));
}

bool CurveShown()
{
    // The default applies only while the key is missing; a stored value goes through toBool.
    return QSettings().value(CurveKey, true).toBool();
}

void SetCurveShown(bool shown)
{
    QSettings().setValue(CurveKey, shown);
}

QString Zoom()
{
    return QSettings().value(ZoomKey).toString();
}

void SetZoom(const QString& zoom)
{
    QSettings().setValue(ZoomKey, zoom);
}

} // namespace settings
