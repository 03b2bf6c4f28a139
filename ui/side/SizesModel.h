#pragma once

#include "Comparison.h"

#include <QAbstractTableModel>

#include <vector>

// One count of a comparison over sizes, a row for each size and a column for each line of the
// chart: a sort's mean over random arrays, and its best and worst case where it has them. The
// chart draws its columns; a table view of it is the chart's accessible form.
class SizesModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QString sizeTitle READ sizeTitle)
    Q_PROPERTY(QString countTitle READ countTitle)
    // The chart's key: the words of each kind of line, and what is said of two lines that lie one
    // over the other.
    Q_PROPERTY(QStringList lineWords READ lineWords)
    Q_PROPERTY(QString sameLineWords READ sameLineWords)

public:
    enum Count { Statements, Comparisons, Assignments, Exchanges, Counts };
    // The header's roles for each line's column: its kind, which sort it belongs to, and the
    // sort's title.
    enum Role { KindRole = Qt::UserRole, SortRole, ValueRole, TitleRole };
    enum Line { Mean, Best, Worst };

    using QAbstractTableModel::QAbstractTableModel;

    // `rows` as compareSizes gives them; replaces the whole table.
    void setRows(std::vector<pascal::ComparisonRow> rows);
    const std::vector<pascal::ComparisonRow>& rows() const { return m_rows; }
    void setCount(Count count);
    Count count() const { return m_count; }

    static QString countName(Count count);
    QString sizeTitle() const;
    QString countTitle() const;
    QStringList lineWords() const;
    QString sameLineWords() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // ValueRole: the number itself.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The header and the rows as the view shows them, tab-separated, for the clipboard.
    QString tabSeparated() const;

private:
    struct Column {
        std::string program;
        pascal::ComparisonRow::Kind kind;
        int sort;
        // One a size, from the first size on.
        std::vector<const pascal::ComparisonRow*> rows;
    };

    void groupColumns();
    double value(const pascal::ComparisonRow& row) const;
    QString text(int row, int column) const;

    std::vector<pascal::ComparisonRow> m_rows;
    std::vector<Column> m_columns;
    Count m_count = Comparisons;
    int m_from = 0;
    int m_sizes = 0;
};
