#include "SpacingPanel.h"

#include "OrderPlot.h"

#include "analysis/OrderFit.h"
#include "measure/SignificantDigits.h"
#include "tube/TubeWords.h"

#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Written with a point, shown with the locale's separator.
QString Localized(const std::string& number)
{
    return QString::fromStdString(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString ValueWithUncertainty(double value, double uncertainty)
{
    const measure::Rounded rounded = measure::RoundToUncertainty(value, uncertainty);
    return SpacingPanel::tr("%1 V \u00B1 %2 V").arg(Localized(rounded.value), Localized(rounded.uncertainty));
}

// The curve's colour as a mark beside its name, as the legend would show it.
QIcon Swatch(QRgb colour, int size)
{
    QPixmap swatch(size, size);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    return QIcon(swatch);
}

enum Column { NameColumn, SpacingColumn, CountColumn, EnergyColumn, ShareColumn };
constexpr int NameRole = Qt::UserRole;

} // namespace

SpacingPanel::SpacingPanel(QWidget* parent) : QTreeWidget(parent)
{
    setAccessibleName(tr("Abstand der Abfälle"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setColumnCount(5);
    setHeaderLabels({tr("Kurve"), tr("\u0394U"), tr("Anzahl"), tr("E_a/eV"), tr("\u03BB/L")});
    headerItem()->setToolTip(SpacingColumn, tr("Abstand der Abfälle oder Minima"));
    headerItem()->setToolTip(CountColumn, tr("Zahl der Abfälle oder Minima"));
    headerItem()->setToolTip(EnergyColumn, tr("Anregungsenergie aus den Abständen nach ihrer Ordnung"));
    headerItem()->setToolTip(ShareColumn, tr("Freie Weglänge durch Abstand von Kathode und Gitter"));
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As wide as its columns: every row's numbers in sight.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMinimumWidth(220);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    setFont(big);
    // A click on a row opens its places, as its arrow does.
    connect(this, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* item) {
        if (item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
    });
    // Its widest is a share of the window it stands in, which may resize.
    if (parent)
        parent->installEventFilter(this);
    placeholder_ = new QTreeWidgetItem(this, {tr("noch keine Kennlinie")});
    placeholder_->setFirstColumnSpanned(true);
    placeholder_->setToolTip(NameColumn, placeholder_->text(NameColumn));
}

// As wide as its columns, but never more than two fifths of the curve's
// window: the plot keeps the most of it, and the widest rows scroll.
QSize SpacingPanel::sizeHint() const
{
    QSize hint = QTreeWidget::sizeHint();
    if (parentWidget())
        hint.setWidth(std::min(hint.width(), std::max(minimumWidth(), parentWidget()->width() * 2 / 5)));
    return hint;
}

bool SpacingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        updateGeometry();
    return QTreeWidget::eventFilter(watched, event);
}

int SpacingPanel::AddEntry(const QString& curveName, QRgb colour)
{
    auto* entry = new QTreeWidgetItem(this, {curveName});
    entry->setData(NameColumn, NameRole, curveName);
    entry->setIcon(NameColumn, Swatch(colour, fontMetrics().height()));
    for (const int column : {NameColumn, SpacingColumn, CountColumn, EnergyColumn, ShareColumn})
        entry->setForeground(column, QColor(colour));
    entry->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
    entry->setHidden(true);
    return topLevelItemCount() - 1;
}

void SpacingPanel::SetName(int entry, const QString& curveName)
{
    QTreeWidgetItem* item = topLevelItem(entry);
    if (item->data(NameColumn, NameRole).toString() == curveName)
        return;
    item->setData(NameColumn, NameRole, curveName);
    item->setText(NameColumn, curveName);
}

void SpacingPanel::SetFalls(int entry, const std::vector<double>& falls)
{
    Row row;
    if (const auto spacing = measure::SpacingOfFalls(falls))
        row.spacing = ValueWithUncertainty(spacing->volts, spacing->uncertainty);
    else
        row.missing = tr("\u0394U: weniger als drei Abfälle");
    row.count = QString::number(falls.size());
    for (size_t k = 0; k < falls.size(); ++k)
        row.places << tr("%1. Abfall bei %2 V").arg(k + 1).arg(QLocale().toString(falls[k], 'f', 2));
    Show(entry, topLevelItem(entry)->data(NameColumn, NameRole).toString(), row);
}

void SpacingPanel::SetMinima(int entry, const QString& curveName,
                             const std::optional<std::vector<analysis::Minimum>>& minima,
                             std::optional<double> voltageFactor)
{
    Row row;
    if (!minima) {
        row.missing = tr("Minima werden gesucht \u2026");
    } else {
        if (const auto spacing = analysis::FitSpacing(*minima)) {
            row.spacing = ValueWithUncertainty(spacing->volts, spacing->uncertainty);
            if (voltageFactor)
                row.gas = GasReadingText(analysis::ReadGas(spacing->volts, *voltageFactor), *voltageFactor);
        } else {
            row.missing = tr("\u0394U: weniger als zwei Minima");
        }
        row.count = QString::number(minima->size());
        for (const analysis::Minimum& minimum : *minima) {
            const measure::Rounded rounded = measure::RoundToUncertainty(minimum.volts, minimum.uncertainty);
            row.places << tr("%1. Minimum bei %2 V").arg(minimum.order).arg(Localized(rounded.value));
        }
        // The spacings by order, and the excitation energy read off them.
        row.orderSpacings = analysis::SpacingsByOrder(*minima);
        for (const analysis::OrderSpacing& spacing : row.orderSpacings) {
            const measure::Rounded rounded = measure::RoundToUncertainty(spacing.volts, spacing.uncertainty);
            row.places << tr("Abstand %1: %2 V").arg(spacing.order).arg(Localized(rounded.value));
        }
        row.fit = analysis::FitExcitation(*minima);
        if (const auto& fit = row.fit) {
            const measure::Rounded energy =
                measure::RoundToUncertainty(fit->electronVolts, fit->electronVoltsUncertainty);
            const measure::Rounded share = measure::RoundToUncertainty(fit->pathShare, fit->pathShareUncertainty);
            row.energy = tr("%1 \u00B1 %2").arg(Localized(energy.value), Localized(energy.uncertainty));
            row.share = tr("%1 \u00B1 %2").arg(Localized(share.value), Localized(share.uncertainty));
        }
    }
    Show(entry, curveName, row);
}

void SpacingPanel::Show(int entry, const QString& curveName, const Row& row)
{
    QTreeWidgetItem* shown = topLevelItem(entry);
    shown->setData(NameColumn, NameRole, curveName);
    shown->setText(NameColumn, curveName);
    shown->setText(SpacingColumn, row.spacing.isEmpty() ? QStringLiteral("\u2013") : row.spacing);
    shown->setText(CountColumn, row.count);
    shown->setText(EnergyColumn, row.energy.isEmpty() ? QStringLiteral("\u2013") : row.energy);
    shown->setText(ShareColumn, row.share.isEmpty() ? QStringLiteral("\u2013") : row.share);
    // The places on demand: a row of each under the curve's, and in its tooltip.
    const bool expanded = shown->isExpanded();
    qDeleteAll(shown->takeChildren());
    QStringList children = row.places;
    if (!row.gas.isEmpty())
        children.prepend(row.gas);
    for (const QString& place : children) {
        auto* child = new QTreeWidgetItem(shown, {place});
        child->setFirstColumnSpanned(true);
        child->setForeground(NameColumn, shown->foreground(NameColumn));
    }
    // The spacings against their order with the line, under the places.
    if (row.fit && row.orderSpacings.size() >= 2) {
        auto* child = new QTreeWidgetItem(shown);
        child->setFirstColumnSpanned(true);
        setItemWidget(child, NameColumn,
                      new OrderPlot(row.orderSpacings, *row.fit, shown->foreground(NameColumn).color()));
    }
    shown->setExpanded(expanded);
    QStringList lines{curveName};
    lines << (row.spacing.isEmpty() ? row.missing : tr("\u0394U = %1").arg(row.spacing));
    if (!row.energy.isEmpty())
        lines << tr("E_a = %1 eV, \u03BB/L = %2").arg(row.energy, row.share);
    if (!row.gas.isEmpty())
        lines << row.gas;
    lines << row.places;
    for (const int column : {NameColumn, SpacingColumn, CountColumn, EnergyColumn, ShareColumn})
        shown->setToolTip(column, lines.join(QLatin1Char('\n')));
    shown->setHidden(false);
    ShowPlaceholderUnlessAnEntryShows();
}

void SpacingPanel::Hide(int entry)
{
    topLevelItem(entry)->setHidden(true);
    ShowPlaceholderUnlessAnEntryShows();
}

void SpacingPanel::ShowPlaceholderUnlessAnEntryShows()
{
    QStringList shown;
    for (int k = 0; k < topLevelItemCount(); ++k) {
        if (topLevelItem(k) != placeholder_ && !topLevelItem(k)->isHidden())
            shown << topLevelItem(k)->toolTip(NameColumn);
    }
    placeholder_->setHidden(!shown.isEmpty());
    // Screen readers get what the panel says as its description, and hear
    // each change of it.
    const QString said = shown.isEmpty() ? placeholder_->text(NameColumn) : shown.join(QLatin1Char('\n'));
    if (accessibleDescription() != said)
        setAccessibleDescription(said);
}

QString SpacingPanel::SpacingText(const std::optional<analysis::Spacing>& spacing)
{
    if (!spacing)
        return {};
    // Written with a point, shown with the locale's separator, as the readout.
    return QString::fromStdString(measure::SpacingText(*spacing, '.'))
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}
