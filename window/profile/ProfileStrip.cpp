#include "ProfileStrip.h"

#include "shared/WindowWords.h"
#include "words/ZonesText.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The apparatus picture's gap under the tube at 100 %: the glass's lower
// edge takes 6 rows below the tube's raster, the supplies begin 43 rows
// further down.
constexpr int GlassBelowTube = 6;
constexpr int DesignedHeight = 42;
// The scale, from the cathode to the grid.
constexpr int LastCentimetre = 5;
constexpr int DesignedTick = 4;
// A label begins right of its tick, clear of the grid's wire where the scale ends.
constexpr int LabelGap = 4;

const QColor Ground(24, 24, 32);
const QColor MarkColour(250, 230, 90);
const QColor ScaleColour(Qt::black); // as the picture's own captions

} // namespace

ProfileStrip::ProfileStrip(const display::ExcitationProfile& profile, QWidget* parent)
    : QWidget(parent), profile_(profile), colour_(Qt::white)
{
    setObjectName(QStringLiteral("excitationProfile"));
    setAccessibleName(tr("Anregungsprofil"));
    Describe();
}

QRect ProfileStrip::DesignedUnder(const QRect& tube)
{
    return {tube.x(), tube.bottom() + 1 + GlassBelowTube, tube.width(), DesignedHeight};
}

void ProfileStrip::SetMarks(std::vector<double> columns, QColor colour)
{
    marks_ = std::move(columns);
    colour_ = colour;
    update();
}

void ProfileStrip::Describe()
{
    const QString text = QString::fromStdString(words::ZonesText(profile_.Zones(), WindowWords()));
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

qreal ProfileStrip::PerColumn() const
{
    return qreal(width()) / display::RasterWidth;
}

// A column's bar is centred half a column right of its left edge; a zone's
// centre, and so its distance, is a column as the bars count them.
std::vector<ProfileStrip::Tick> ProfileStrip::Scale() const
{
    std::vector<Tick> ticks;
    for (int cm = 0; cm <= LastCentimetre; ++cm)
        ticks.push_back({(display::ColumnAt(cm) + 0.5) * PerColumn(), tr("%1 cm").arg(QLocale().toString(cm))});
    return ticks;
}

void ProfileStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal zoom = qreal(height()) / DesignedHeight;
    const QFontMetrics metrics(font());
    const qreal tick = DesignedTick * zoom;
    const QRectF band(0, 0, width(), std::max<qreal>(1, height() - metrics.height() - tick - zoom));
    painter.fillRect(band, Ground);
    const qreal perColumn = PerColumn();
    const std::array<double, display::RasterWidth> columns = profile_.Smoothed();
    const double largest = *std::max_element(columns.begin(), columns.end());
    if (largest > 0) {
        for (int col = 0; col < display::RasterWidth; ++col) {
            const double count = columns[static_cast<size_t>(col)];
            if (count == 0)
                continue;
            const qreal high = band.height() * count / largest;
            painter.fillRect(QRectF(band.left() + col * perColumn, band.bottom() - high, perColumn, high), colour_);
        }
    }
    painter.setPen(QPen(MarkColour, 1, Qt::DashLine));
    for (const double col : marks_) {
        const qreal x = band.left() + (col + 1) * perColumn; // the middle of the 2 x 2 mark
        painter.drawLine(QPointF(x, band.top()), QPointF(x, band.bottom()));
    }
    painter.setPen(QPen(ScaleColour, std::max<qreal>(1, std::round(zoom))));
    const qreal tickTop = band.bottom() + zoom;
    for (const Tick& mark : Scale()) {
        painter.drawLine(QPointF(mark.x, tickTop), QPointF(mark.x, tickTop + tick));
        const QRectF label(mark.x + LabelGap * zoom, tickTop, metrics.horizontalAdvance(mark.label),
                           height() - tickTop);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignBottom, mark.label);
    }
}
