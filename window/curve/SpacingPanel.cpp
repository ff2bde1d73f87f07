#include "SpacingPanel.h"

#include "measure/SignificantDigits.h"

#include <QLocale>

namespace {

// Written with a point, shown with the locale's separator.
QString Localized(const std::string& number)
{
    return QString::fromStdString(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

SpacingPanel::SpacingPanel(QWidget* parent) : QListWidget(parent)
{
    setAccessibleName(tr("Abstand der Abfälle"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setMinimumWidth(220);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    setFont(big);
    placeholder_ = new QListWidgetItem(tr("noch keine Kennlinie"), this);
}

int SpacingPanel::AddEntry(const QString& curveName, QRgb colour)
{
    auto* entry = new QListWidgetItem(curveName, this);
    entry->setData(Qt::UserRole, curveName);
    entry->setForeground(QColor(colour));
    entry->setHidden(true);
    return count() - 1;
}

void SpacingPanel::SetFalls(int entry, const std::vector<double>& falls)
{
    QListWidgetItem* shown = item(entry);
    const QString spacing = SpacingText(measure::SpacingOfFalls(falls));
    QStringList lines{shown->data(Qt::UserRole).toString()};
    lines << (spacing.isEmpty() ? tr("\u0394U: weniger als drei Abfälle") : spacing);
    for (size_t k = 0; k < falls.size(); ++k)
        lines << tr("%1. Abfall bei %2 V").arg(k + 1).arg(QLocale().toString(falls[k], 'f', 2));
    shown->setText(lines.join(QLatin1Char('\n')));
    shown->setHidden(false);
    ShowPlaceholderUnlessAnEntryShows();
}

void SpacingPanel::SetMinima(int entry, const QString& curveName,
                             const std::optional<std::vector<labfile::Minimum>>& minima)
{
    QListWidgetItem* shown = item(entry);
    shown->setData(Qt::UserRole, curveName);
    QStringList lines{curveName};
    if (!minima) {
        lines << tr("Minima werden gesucht \u2026");
    } else if (const auto spacing = labfile::FitSpacing(*minima)) {
        const measure::Rounded rounded = measure::RoundToUncertainty(spacing->volts, spacing->uncertainty);
        lines << tr("\u0394U = %1 V \u00B1 %2 V").arg(Localized(rounded.value), Localized(rounded.uncertainty));
    } else {
        lines << tr("\u0394U: weniger als zwei Minima");
    }
    for (const labfile::Minimum& minimum : minima.value_or(std::vector<labfile::Minimum>{})) {
        const measure::Rounded rounded = measure::RoundToUncertainty(minimum.volts, minimum.uncertainty);
        lines << tr("%1. Minimum bei %2 V").arg(minimum.order).arg(Localized(rounded.value));
    }
    shown->setText(lines.join(QLatin1Char('\n')));
    shown->setHidden(false);
    ShowPlaceholderUnlessAnEntryShows();
}

void SpacingPanel::Hide(int entry)
{
    item(entry)->setHidden(true);
    ShowPlaceholderUnlessAnEntryShows();
}

void SpacingPanel::ShowPlaceholderUnlessAnEntryShows()
{
    QStringList shown;
    for (int k = 0; k < count(); ++k) {
        if (item(k) != placeholder_ && !item(k)->isHidden())
            shown << item(k)->text();
    }
    placeholder_->setHidden(!shown.isEmpty());
    // Screen readers get what the panel says as its description, and hear
    // each change of it.
    const QString said = shown.isEmpty() ? placeholder_->text() : shown.join(QLatin1Char('\n'));
    if (accessibleDescription() != said)
        setAccessibleDescription(said);
}

QString SpacingPanel::SpacingText(const std::optional<labfile::Spacing>& spacing)
{
    if (!spacing)
        return {};
    // Written with a point, shown with the locale's separator, as the readout.
    return QString::fromStdString(measure::SpacingText(*spacing, '.'))
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}
