#pragma once

#include "labfile/Table.h"

#include <QAbstractTableModel>

#include <memory>

// A table as it was read, for a view: every row, however many, each column
// headed by its number and label, each row by its line in the file. A view
// asks only for the rows it shows.
class TableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(std::shared_ptr<const labfile::Table> table);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const labfile::Table> table_;
};
