/*
 * Presents a shared, read-only table to a Qt view, turning a cell into text or a tint only when
 * asked. SetTable resets the view, while MarkColumns signals just the heads and tints that marks
 * affect; the marks themselves survive a reset. RoleOf turns the two lists of marks into the one
 * answer that cells and heads both use.
 */
#include "TableModel.h"

#include <QColor>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <cmath>

void TableModel::SetTable(std::shared_ptr<const labfile::Table> table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // Cells of a flat table have no children. Without a table both counts are 0, so index() yields
    // no valid cell for data to look up.
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->lines.size());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->columns.size());
}

TableModel::Role TableModel::RoleOf(int column) const
{
    // A column in both lists counts as voltage.
    if (std::find(voltages_.begin(), voltages_.end(), column) != voltages_.end())
        return Role::Voltage;
    return std::find(currents_.begin(), currents_.end(), column) != currents_.end() ? Role::Current : Role::None;
}

void TableModel::MarkColumns(std::vector<int> voltages, std::vector<int> currents)
{
    voltages_ = std::move(voltages);
    currents_ = std::move(currents);
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        // Naming the role tells the view that the cell texts are unchanged.
        emit dataChanged(index(0, 0), index(std::max(0, rowCount() - 1), columnCount() - 1), {Qt::BackgroundRole});
    }
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::BackgroundRole) {
        switch (RoleOf(index.column())) {
        case Role::Voltage: return QColor(255, 236, 200);
        case Role::Current: return QColor(214, 234, 255);
        case Role::None: return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    const labfile::TableColumn& column = table_->columns[static_cast<size_t>(index.column())];
    const auto row = static_cast<size_t>(index.row());
    if (!column.numeric)
        return QString::fromStdString(column.texts[row]);
    const double value = column.values[row];
    // NaN shows as an empty cell. Twelve significant digits hide binary rounding:
    // 0.30000000000000004 appears as 0.3, with the locale's decimal mark.
    return std::isnan(value) ? QString() : QLocale().toString(value, 'g', 12);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!table_)
        return {};
    if (role == Qt::FontRole && orientation == Qt::Horizontal && RoleOf(section) != Role::None) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return tr("Zeile %1").arg(table_->lines[static_cast<size_t>(section)]);
    // Section 0, marked as voltage and labelled U, becomes "1: Spannung" with U on a second line.
    QString header = QString::number(section + 1);
    if (RoleOf(section) == Role::Voltage)
        header = tr("%1: Spannung").arg(header);
    else if (RoleOf(section) == Role::Current)
        header = tr("%1: Strom").arg(header);
    const std::string& label = table_->columns[static_cast<size_t>(section)].label;
    if (!label.empty())
        header += QLatin1Char('\n') + QString::fromStdString(label);
    return header;
}
