#include "Settings.h"

#include "sim/Apparatus.h"

#include <QSettings>

namespace settings {

namespace {

const QString RetardingKey = QStringLiteral("tube/retardingTenths");
const QString LayoutKey = QStringLiteral("window/layout");
const QString ZoomKey = QStringLiteral("window/zoom");

} // namespace

int RetardingTenths()
{
    bool number = false;
    const int tenths = QSettings().value(RetardingKey).toInt(&number);
    return number ? tenths : sim::StandardRetardingPosition;
}

void SetRetardingTenths(int tenths)
{
    QSettings().setValue(RetardingKey, tenths);
}

QByteArray Layout()
{
    return QSettings().value(LayoutKey).toByteArray();
}

void SetLayout(const QByteArray& state)
{
    QSettings().setValue(LayoutKey, state);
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
