#include "TableModel.h"

#include <QLocale>

#include <cmath>

void TableModel::SetTable(std::shared_ptr<const labfile::Table> table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->lines.size());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->columns.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const labfile::TableColumn& column = table_->columns[static_cast<size_t>(index.column())];
    const auto row = static_cast<size_t>(index.row());
    if (!column.numeric)
        return QString::fromStdString(column.texts[row]);
    const double value = column.values[row];
    return std::isnan(value) ? QString() : QLocale().toString(value, 'g', 12);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !table_)
        return {};
    if (orientation == Qt::Vertical)
        return tr("Zeile %1").arg(table_->lines[static_cast<size_t>(section)]);
    QString header = QString::number(section + 1);
    const std::string& label = table_->columns[static_cast<size_t>(section)].label;
    if (!label.empty())
        header += QLatin1Char('\n') + QString::fromStdString(label);
    return header;
}
