#include "ProfileStrip.h"

#include "shared/WindowWords.h"
#include "words/ZonesText.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int StripHeight = 48;
const QColor Ground(24, 24, 32);
const QColor MarkColour(250, 230, 90);

} // namespace

ProfileStrip::ProfileStrip(const display::ExcitationProfile& profile, const QWidget& tube, QWidget* parent)
    : QWidget(parent), profile_(profile), tube_(tube), colour_(Qt::white)
{
    setObjectName(QStringLiteral("excitationProfile"));
    setAccessibleName(tr("Anregungsprofil"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Describe();
}

QSize ProfileStrip::sizeHint() const
{
    return {tube_.width(), StripHeight};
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

void ProfileStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The tube's columns where they stand in this strip, scrolled or zoomed.
    const QPoint origin = tube_.mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
    const QRectF band(origin.x(), 2, tube_.width(), height() - 4);
    painter.fillRect(band, Ground);
    const qreal perColumn = band.width() / display::RasterWidth;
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
    QPen pen(MarkColour, 1, Qt::DashLine);
    painter.setPen(pen);
    for (const double col : marks_) {
        const qreal x = band.left() + (col + 1) * perColumn; // the middle of the 2 x 2 mark
        painter.drawLine(QPointF(x, band.top()), QPointF(x, band.bottom()));
    }
}
