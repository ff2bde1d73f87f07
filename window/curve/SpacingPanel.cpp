#include "SpacingPanel.h"

#include "OrderPlot.h"

#include "analysis/OrderFit.h"
#include "analysis/Plausibility.h"
#include "measure/MeasuredResults.h"
#include "shared/AnalysisWords.h"
#include "tube/TubeWords.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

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

enum Column { NameColumn, SpacingColumn, CountColumn, EnergyColumn, ShareColumn, Columns };
constexpr int NameRole = Qt::UserRole;
constexpr int RemovableRole = Qt::UserRole + 1;
constexpr int ShownRole = Qt::UserRole + 2;

void SetColourOf(QTreeWidgetItem& entry, QRgb colour, int swatchSize)
{
    entry.setIcon(NameColumn, Swatch(colour, swatchSize));
    for (const int column : {NameColumn, SpacingColumn, CountColumn, EnergyColumn, ShareColumn})
        entry.setForeground(column, QColor(colour));
}

// The rows the panel keeps room for at least, its header aside.
constexpr int LeastRows = 3;

// A header that tells a column's width also while the column is folded away.
class PanelHeader final : public QHeaderView {
public:
    explicit PanelHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    int ContentsWidth(int column) const
    {
        return std::clamp(sectionSizeFromContents(column).width(), minimumSectionSize(), maximumSectionSize());
    }
};

} // namespace

SpacingPanel::SpacingPanel(QWidget* parent) : QTreeWidget(parent), plot_(new OrderPlot(this))
{
    plot_->hide();
    setAccessibleName(tr("Abstand der Abfälle"));
    // A row chosen gives the title its spacing; Delete removes its curve.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    setHeader(new PanelHeader(this));
    setColumnCount(5);
    setHeaderLabels({tr("Kurve"), tr("\u0394U"), tr("Anzahl"), tr("E\u2090/eV"), tr("\u03BB/L")});
    headerItem()->setToolTip(SpacingColumn, tr("Abstand der Abfälle oder Minima"));
    headerItem()->setToolTip(CountColumn, tr("Zahl der Abfälle oder Minima"));
    headerItem()->setToolTip(EnergyColumn, tr("Anregungsenergie aus den Abständen nach ihrer Ordnung"));
    headerItem()->setToolTip(ShareColumn, tr("Freie Weglänge durch Abstand von Kathode und Gitter"));
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The window gives it the width its columns need, or folds it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    setFont(big);
    // A click on a row opens its places, as its arrow does, and plots its
    // spacings at the foot.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
        if (!item->parent())
            ShowPlot(EntryOf(item));
    });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != NameColumn || item->parent() || !(item->flags() & Qt::ItemIsUserCheckable))
            return;
        // Any change of the row comes here; only a new tick is told.
        const bool shown = item->checkState(NameColumn) == Qt::Checked;
        if (item->data(NameColumn, ShownRole).toBool() == shown)
            return;
        item->setData(NameColumn, ShownRole, shown);
        if (telling_)
            emit ShownToggled(EntryOf(item), shown);
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!telling_)
            return;
        const QList<QTreeWidgetItem*> chosen = selectedItems();
        emit Chosen(chosen.isEmpty() ? -1 : EntryOf(chosen.front()));
    });
    placeholder_ = new QTreeWidgetItem(this, {tr("noch keine Kennlinie")});
    placeholder_->setFlags(Qt::ItemIsEnabled);
    placeholder_->setFirstColumnSpanned(true);
    placeholder_->setToolTip(NameColumn, placeholder_->text(NameColumn));
    items_.push_back(placeholder_);
}

layout::PanelNeeds SpacingPanel::Needs() const
{
    // Whole columns, the frame and a vertical scroll bar beside them.
    const int around = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // Folded columns are measured as they would show unfolded.
    const auto columnWidth = [this](int column) {
        return std::max(sizeHintForColumn(column), static_cast<const PanelHeader*>(header())->ContentsWidth(column));
    };
    int columns = 0;
    for (int column = 0; column < Columns; ++column)
        columns += columnWidth(column);
    layout::PanelNeeds needs;
    needs.allColumns = columns + around;
    needs.firstColumn = columnWidth(NameColumn) + around;
    needs.orderPlot = plot_->isVisibleTo(this) ? plot_->sizeHint().height() : 0;
    const int row = std::max(sizeHintForRow(0), fontMetrics().height());
    needs.height = 2 * frameWidth() + header()->sizeHint().height() + LeastRows * row + needs.orderPlot;
    return needs;
}

void SpacingPanel::Fold(bool firstColumnOnly)
{
    for (const int column : {SpacingColumn, CountColumn, EnergyColumn, ShareColumn})
        setColumnHidden(column, firstColumnOnly);
}

void SpacingPanel::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    PlaceFootPlot();
}

void SpacingPanel::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        TellNeeds();
}

void SpacingPanel::TellNeeds()
{
    const layout::PanelNeeds needs = Needs();
    if (needs == told_)
        return;
    told_ = needs;
    emit NeedsChanged();
}

void SpacingPanel::ShowPlot(int entry)
{
    const auto shows = [this](int k) { return k >= 0 && k < static_cast<int>(plots_.size()) && plots_[k]; };
    if (!shows(entry)) {
        entry = -1;
        for (int k = 0; k < static_cast<int>(plots_.size()); ++k) {
            if (shows(k) && !Item(k)->isHidden())
                entry = k;
        }
    }
    plotted_ = entry;
    if (entry >= 0) {
        const Plotted& plotted = *plots_[entry];
        plot_->Plot(plotted.spacings, plotted.fit, plotted.colour);
    }
    plot_->setVisible(entry >= 0);
    PlaceFootPlot();
    TellNeeds();
}

// Below the rows, as wide as they are, where no row scrolls under it.
void SpacingPanel::PlaceFootPlot()
{
    const int high = plot_->isVisibleTo(this) ? std::min(plot_->sizeHint().height(), height() / 2) : 0;
    setViewportMargins(0, 0, 0, high);
    const QRect rows = viewport()->geometry();
    plot_->setGeometry(rows.left(), rows.bottom() + 1, rows.width(), high);
}

int SpacingPanel::AddEntry(const QString& curveName, QRgb colour, bool removable)
{
    const QSignalBlocker quiet(this);
    auto* entry = new QTreeWidgetItem(this, {curveName});
    entry->setData(NameColumn, NameRole, curveName);
    if (removable) {
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(NameColumn, Qt::Checked);
        entry->setData(NameColumn, ShownRole, true);
        entry->setData(NameColumn, RemovableRole, true);
    }
    SetColourOf(*entry, colour, fontMetrics().height());
    entry->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
    entry->setHidden(true);
    items_.push_back(entry);
    plots_.resize(items_.size());
    return static_cast<int>(items_.size()) - 1;
}

void SpacingPanel::Arrange(const std::vector<int>& entries)
{
    std::vector<int> rows;
    for (const int entry : entries)
        rows.push_back(indexOfTopLevelItem(Item(entry)));
    std::sort(rows.begin(), rows.end());
    bool inPlace = true;
    for (size_t k = 0; k < rows.size(); ++k)
        inPlace = inPlace && topLevelItem(rows[k]) == Item(entries[k]);
    if (inPlace)
        return;
    // A row taken out loses what the view keeps of it: opened, chosen, its
    // lines spanning the columns.
    std::vector<bool> expanded;
    for (const int entry : entries)
        expanded.push_back(Item(entry)->isExpanded());
    const int chosen = selectedItems().isEmpty() ? -1 : EntryOf(selectedItems().front());
    QTreeWidgetItem* current = currentItem();
    const QSignalBlocker quiet(this);
    telling_ = false;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        takeTopLevelItem(*row);
    for (size_t k = 0; k < rows.size(); ++k) {
        QTreeWidgetItem* item = Item(entries[k]);
        insertTopLevelItem(rows[k], item);
        item->setExpanded(expanded[k]);
        for (int child = 0; child < item->childCount(); ++child)
            item->child(child)->setFirstColumnSpanned(true);
    }
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    clearSelection();
    if (chosen >= 0)
        Item(chosen)->setSelected(true);
    telling_ = true;
    ShowPlaceholderUnlessAnEntryShows();
}

void SpacingPanel::SetColour(int entry, QRgb colour)
{
    QTreeWidgetItem* item = Item(entry);
    if (item->foreground(NameColumn).color() == QColor(colour))
        return;
    const QSignalBlocker quiet(this);
    SetColourOf(*item, colour, fontMetrics().height());
    for (int k = 0; k < item->childCount(); ++k)
        item->child(k)->setForeground(NameColumn, QColor(colour));
    if (plots_[entry])
        plots_[entry]->colour = QColor(colour);
}

void SpacingPanel::SetShown(int entry, bool shown)
{
    const QSignalBlocker quiet(this);
    Item(entry)->setCheckState(NameColumn, shown ? Qt::Checked : Qt::Unchecked);
    Item(entry)->setData(NameColumn, ShownRole, shown);
}

void SpacingPanel::Select(int entry)
{
    telling_ = false;
    clearSelection();
    if (entry >= 0)
        Item(entry)->setSelected(true);
    telling_ = true;
}

int SpacingPanel::EntryOf(QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    while (item->parent())
        item = item->parent();
    const auto at = std::find(items_.begin() + 1, items_.end(), item);
    return at == items_.end() ? -1 : static_cast<int>(at - items_.begin());
}

void SpacingPanel::contextMenuEvent(QContextMenuEvent* event)
{
    const int entry = EntryOf(itemAt(viewport()->mapFromGlobal(event->globalPos())));
    if (entry < 0 || !Item(entry)->data(NameColumn, RemovableRole).toBool())
        return;
    QTreeWidgetItem* item = Item(entry);
    QMenu menu(this);
    const bool shown = item->checkState(NameColumn) == Qt::Checked;
    menu.addAction(shown ? tr("Aus&blenden") : tr("Ein&blenden"), this,
                   [item, shown] { item->setCheckState(NameColumn, shown ? Qt::Unchecked : Qt::Checked); });
    QAction* remove = menu.addAction(tr("&Entfernen"), this, [this, entry] { emit RemoveAsked(entry); });
    remove->setShortcut(QKeySequence::Delete);
    menu.exec(event->globalPos());
}

void SpacingPanel::keyPressEvent(QKeyEvent* event)
{
    const int entry = EntryOf(currentItem());
    if ((event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace) && entry >= 0 &&
        Item(entry)->data(NameColumn, RemovableRole).toBool()) {
        emit RemoveAsked(entry);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void SpacingPanel::SetName(int entry, const QString& curveName)
{
    QTreeWidgetItem* item = Item(entry);
    if (item->data(NameColumn, NameRole).toString() == curveName)
        return;
    item->setData(NameColumn, NameRole, curveName);
    item->setText(NameColumn, curveName);
    TellNeeds();
}

void SpacingPanel::SetFalls(int entry, const std::vector<double>& falls)
{
    Row row;
    if (const auto spacing = measure::SpacingOfFalls(falls))
        row.spacing = Warranted(spacing->volts, spacing->uncertainty, "V");
    else
        row.missing = tr("\u0394U: weniger als drei Abfälle");
    row.count = QString::number(falls.size());
    for (size_t k = 0; k < falls.size(); ++k)
        row.places << tr("%1. Abfall bei %2 V").arg(k + 1).arg(QLocale().toString(falls[k], 'f', 2));
    Show(entry, Item(entry)->data(NameColumn, NameRole).toString(), row);
}

void SpacingPanel::SetMinima(int entry, const QString& curveName,
                             const std::optional<std::vector<analysis::Minimum>>& minima,
                             std::optional<double> voltageFactor, bool heated)
{
    Row row;
    if (!minima) {
        row.missing = tr("Minima werden gesucht \u2026");
    } else {
        // Judged as the results file and the command line judge them; a
        // simulated curve's volts are volts.
        const measure::Evaluation evaluation = measure::Evaluate(*minima, voltageFactor.value_or(1), heated);
        if (const auto& spacing = evaluation.spacing) {
            row.spacing = Warranted(spacing->volts, spacing->uncertainty, "V");
            if (voltageFactor)
                row.gas = GasReadingText(evaluation.gas, *voltageFactor);
        } else {
            row.missing = tr("\u0394U: weniger als zwei Minima");
        }
        row.count = QString::number(minima->size());
        for (const analysis::Minimum& minimum : *minima)
            row.places
                << tr("%1. Minimum bei %2").arg(minimum.order).arg(Warranted(minimum.volts, minimum.uncertainty, "V"));
        // The spacings named by the orders they lie between, and the
        // excitation energy read off them where it holds.
        row.orderSpacings = analysis::SpacingsByOrder(*minima);
        for (const analysis::OrderSpacing& spacing : row.orderSpacings)
            row.places << tr("Abstand %1\u2013%2: %3")
                              .arg(spacing.order - 1)
                              .arg(spacing.order)
                              .arg(Warranted(spacing.volts, spacing.uncertainty, "V"));
        if (const auto& verdict = evaluation.verdict) {
            if (const auto* implausible = std::get_if<analysis::Implausible>(&*verdict)) {
                row.energy = tr("nicht plausibel");
                row.doubt = NotPlausibleText(*implausible);
            } else {
                const auto& fit = std::get<analysis::ExcitationFit>(*verdict);
                row.fit = fit;
                row.energy = Warranted(fit.electronVolts, fit.electronVoltsUncertainty, "");
                row.share = Warranted(fit.pathShare, fit.pathShareUncertainty, "");
            }
        }
    }
    Show(entry, curveName, row);
}

void SpacingPanel::Show(int entry, const QString& curveName, const Row& row)
{
    QTreeWidgetItem* shown = Item(entry);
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
    if (!row.doubt.isEmpty())
        children.prepend(row.doubt);
    if (!row.gas.isEmpty())
        children.prepend(row.gas);
    for (const QString& place : children) {
        auto* child = new QTreeWidgetItem(shown, {place});
        child->setFirstColumnSpanned(true);
        child->setForeground(NameColumn, shown->foreground(NameColumn));
    }
    shown->setExpanded(expanded);
    QStringList lines{curveName};
    lines << (row.spacing.isEmpty() ? row.missing : tr("\u0394U = %1").arg(row.spacing));
    if (row.fit)
        lines << tr("E\u2090 = %1 eV, \u03BB/L = %2").arg(row.energy, row.share);
    if (!row.doubt.isEmpty())
        lines << row.doubt;
    if (!row.gas.isEmpty())
        lines << row.gas;
    if (!row.count.isEmpty())
        lines << tr("Anzahl: %1").arg(row.count);
    lines << row.places;
    for (const int column : {NameColumn, SpacingColumn, CountColumn, EnergyColumn, ShareColumn})
        shown->setToolTip(column, lines.join(QLatin1Char('\n')));
    shown->setHidden(false);
    // The spacings against their order with the line.
    plots_[entry].reset();
    if (row.fit && row.orderSpacings.size() >= 2)
        plots_[entry] = Plotted{row.orderSpacings, *row.fit, shown->foreground(NameColumn).color()};
    ShowPlot(plots_[entry] ? entry : plotted_);
    ShowPlaceholderUnlessAnEntryShows();
}

void SpacingPanel::Hide(int entry)
{
    if (Item(entry)->isSelected())
        Select(-1);
    Item(entry)->setHidden(true);
    plots_[entry].reset();
    ShowPlot(plotted_);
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

QString SpacingPanel::ExcitationText(const std::vector<analysis::Minimum>& minima, std::optional<gases::Gas> gas)
{
    const auto verdict = analysis::JudgeExcitation(minima, gas);
    const auto* fit = verdict ? std::get_if<analysis::ExcitationFit>(&*verdict) : nullptr;
    if (!fit)
        return {};
    return tr("E\u2090 = %1 eV, \u03BB/L = %2")
        .arg(Warranted(fit->electronVolts, fit->electronVoltsUncertainty, ""),
             Warranted(fit->pathShare, fit->pathShareUncertainty, ""));
}
