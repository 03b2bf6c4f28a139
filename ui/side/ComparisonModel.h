#pragma once

#include "Comparison.h"

#include <QAbstractTableModel>

#include <vector>

// The counts of a comparison of sorts, a row for each program and array: the table view is the
// window's accessible form of the counts.
class ComparisonModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Program,
        Size,
        Array,
        Statements,
        Comparisons,
        Assignments,
        Exchanges,
        // Whether each run left its array sorted.
        Sorted,
        Columns
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the whole table.
    void setRows(std::vector<pascal::ComparisonRow> rows);
    const std::vector<pascal::ComparisonRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The header and the rows as the view shows them, tab-separated, for the clipboard.
    QString tabSeparated() const;

private:
    QString text(const pascal::ComparisonRow& row, int column) const;

    std::vector<pascal::ComparisonRow> m_rows;
};
