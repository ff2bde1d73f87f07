#include "OrderPlot.h"

#include "shared/AnalysisWords.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The line's spacing at order n.
double LineAt(const analysis::ExcitationFit& fit, double n)
{
    return fit.electronVolts * (1 + (2 * n - 1) * fit.pathShare);
}

} // namespace

OrderPlot::OrderPlot(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Abstand nach Ordnung"));
}

void OrderPlot::Plot(std::vector<analysis::OrderSpacing> spacings, const analysis::ExcitationFit& fit, QColor colour)
{
    spacings_ = std::move(spacings);
    fit_ = fit;
    colour_ = colour;
    QStringList said;
    for (const analysis::OrderSpacing& spacing : spacings_)
        said << tr("Abstand %1\u2013%2: %3")
                    .arg(spacing.order - 1)
                    .arg(spacing.order)
                    .arg(Warranted(spacing.volts, spacing.uncertainty, "V"));
    setAccessibleDescription(said.join(QStringLiteral("; ")));
    update();
}

QSize OrderPlot::sizeHint() const
{
    const int line = fontMetrics().height();
    return {14 * line, 7 * line};
}

void OrderPlot::paintEvent(QPaintEvent*)
{
    if (spacings_.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QFontMetrics metrics = fontMetrics();
    const QRectF plot = QRectF(rect()).adjusted(metrics.horizontalAdvance(QStringLiteral("00,00")) + 6,
                                                metrics.height() / 2.0, -8, -metrics.height() - 6);
    // From the line's start at n = 1/2 to the last order and a half.
    const double first = 0.5;
    const double last = spacings_.back().order + 0.5;
    double low = LineAt(fit_, first);
    double high = low;
    for (const analysis::OrderSpacing& spacing : spacings_) {
        low = std::min({low, spacing.volts - spacing.uncertainty, LineAt(fit_, last)});
        high = std::max({high, spacing.volts + spacing.uncertainty, LineAt(fit_, last)});
    }
    const double margin = std::max(0.05 * (high - low), 0.01 * high);
    low -= margin;
    high += margin;
    const auto x = [&](double n) { return plot.left() + (n - first) / (last - first) * plot.width(); };
    const auto y = [&](double volts) { return plot.bottom() - (volts - low) / (high - low) * plot.height(); };

    painter.setPen(QColor(120, 120, 120));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (const double volts : {low + margin, high - margin}) {
        const QString label = QLocale().toString(volts, 'f', 2);
        painter.drawText(QRectF(0, y(volts) - metrics.height() / 2.0, plot.left() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    for (const analysis::OrderSpacing& spacing : spacings_)
        painter.drawText(QRectF(x(spacing.order) - 20, plot.bottom() + 2, 40, metrics.height()), Qt::AlignCenter,
                         QString::number(spacing.order));

    // The line, and E_a where it meets n = 1/2.
    painter.setPen(QPen(colour_, 1.5));
    painter.drawLine(QPointF(x(first), y(LineAt(fit_, first))), QPointF(x(last), y(LineAt(fit_, last))));
    painter.setBrush(colour_);
    painter.drawEllipse(QPointF(x(first), y(fit_.electronVolts)), 3.5, 3.5);
    // E with its index a set below the line, then the value.
    const QPointF label(x(first) + 6, y(fit_.electronVolts) - 4);
    painter.drawText(label, QStringLiteral("E"));
    QFont index = painter.font();
    index.setPointSizeF(index.pointSizeF() * 0.7);
    const QPointF indexAt(label.x() + metrics.horizontalAdvance(QLatin1Char('E')), label.y() + metrics.descent());
    painter.setFont(index);
    painter.drawText(indexAt, QStringLiteral("a"));
    const double indexWidth = QFontMetricsF(index).horizontalAdvance(QLatin1Char('a'));
    painter.setFont(font());
    painter.drawText(QPointF(indexAt.x() + indexWidth, label.y()),
                     QStringLiteral(" = ") + Warranted(fit_.electronVolts, fit_.electronVoltsUncertainty, "eV"));
    for (const analysis::OrderSpacing& spacing : spacings_) {
        const QPointF at(x(spacing.order), y(spacing.volts));
        painter.drawLine(QPointF(at.x(), y(spacing.volts - spacing.uncertainty)),
                         QPointF(at.x(), y(spacing.volts + spacing.uncertainty)));
        painter.drawRect(QRectF(at.x() - 3, at.y() - 3, 6, 6));
    }
}
