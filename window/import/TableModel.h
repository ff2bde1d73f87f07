#pragma once

#include "labfile/Table.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

// A table as it was read, for a view: every row, however many, each column
// headed by its number and label, each row by its line in the file. A view
// asks only for the rows it shows. The columns the curve is taken from are
// marked: their heads say which is the voltage and which the current, and
// their cells are tinted.
class TableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(std::shared_ptr<const labfile::Table> table);
    // 0-based, a pair's each.
    void MarkColumns(std::vector<int> voltages, std::vector<int> currents);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    enum class Role { None, Voltage, Current };
    Role RoleOf(int column) const;

    std::shared_ptr<const labfile::Table> table_;
    std::vector<int> voltages_;
    std::vector<int> currents_;
};
