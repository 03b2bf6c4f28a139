/*
 * Turns a flat list of measured rows into a table for a chart and a table view: one row for each
 * array size, one column for each pairing of program and kind, and the sizes themselves in column
 * 0. setRows stores the list and has groupColumns index it by pointer; data, headerData and
 * tabSeparated then read through that index. setCount only switches which number is taken from a
 * measured row, so the columns stay as they are. Both setters wrap their change in a model reset.
 */
#include "side/SizesModel.h"

#include "Catalogue.h"

#include <QLocale>

#include <algorithm>

// The columns point into m_rows, so they have to be rebuilt before endResetModel lets views read
// again; otherwise they would still point at the rows just replaced.
void SizesModel::setRows(std::vector<pascal::ComparisonRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    groupColumns();
    endResetModel();
}

void SizesModel::setCount(Count count) {
    if (count == m_count)
        return;
    beginResetModel();
    m_count = count;
    endResetModel();
}

void SizesModel::groupColumns() {
    m_columns.clear();
    m_from = 0;
    m_sizes = 0;
    // For an empty list minmax_element gives the end iterator, which must not be dereferenced. The
    // table then has neither rows nor columns.
    if (m_rows.empty())
        return;
    const auto [low, high] =
        std::minmax_element(m_rows.begin(), m_rows.end(),
                            [](const pascal::ComparisonRow& a, const pascal::ComparisonRow& b) {
                                return a.size < b.size;
                            });
    m_from = low->size;
    // The table has a row for every size from the smallest to the largest, measured or not: sizes
    // 3, 5 and 6 give m_from 3 and m_sizes 4, and the cells for 4 stay null.
    m_sizes = high->size - low->size + 1;
    int sort = -1;
    for (const pascal::ComparisonRow& row : m_rows) {
        auto at = std::find_if(m_columns.begin(), m_columns.end(), [&row](const Column& c) {
            return c.program == row.program && c.kind == row.kind;
        });
        if (at == m_columns.end()) {
            // The number goes up only at the first column of a program not met before, so its
            // kinds share it: A mean, A best, B mean get 0, 0, 1.
            if (std::none_of(m_columns.begin(), m_columns.end(),
                             [&row](const Column& c) { return c.program == row.program; }))
                ++sort;
            m_columns.push_back({row.program, row.kind, sort,
                                 std::vector<const pascal::ComparisonRow*>(
                                     static_cast<std::size_t>(m_sizes), nullptr)});
            at = std::prev(m_columns.end());
        }
        // A later row of the same program, kind and size replaces the earlier one.
        at->rows[static_cast<std::size_t>(row.size - m_from)] = &row;
    }
}

QString SizesModel::countName(Count count) {
    switch (count) {
    case Statements:
        return tr("Statements");
    case Comparisons:
        return tr("Comparisons");
    case Assignments:
        return tr("Assignments to cells");
    case Exchanges:
        return tr("Exchanges");
    case Counts:
        break;
    }
    return {};
}

QString SizesModel::sizeTitle() const {
    return tr("Size of the array, n");
}

QString SizesModel::countTitle() const {
    return countName(m_count);
}

QStringList SizesModel::lineWords() const {
    return {tr("mean"), tr("best case"), tr("worst case")};
}

QString SizesModel::sameLineWords() const {
    return tr("The same counts, the lines over one another: %1");
}

double SizesModel::value(const pascal::ComparisonRow& row) const {
    switch (m_count) {
    case Statements:
        return row.statements;
    case Comparisons:
        return row.comparisons;
    case Assignments:
        return row.cellAssignments;
    case Exchanges:
        return row.exchanges;
    case Counts:
        break;
    }
    return 0;
}

int SizesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_sizes;
}

int SizesModel::columnCount(const QModelIndex& parent) const {
    // The extra column is the sizes', so m_columns[i] is shown in column i + 1.
    return parent.isValid() || m_columns.empty() ? 0 : static_cast<int>(m_columns.size()) + 1;
}

// Does no bounds check of its own: data tests the index first, and tabSeparated loops within the
// counts.
QString SizesModel::text(int row, int column) const {
    if (column == 0)
        return QLocale().toString(m_from + row);
    const Column& c = m_columns[static_cast<std::size_t>(column - 1)];
    const pascal::ComparisonRow* at = c.rows[static_cast<std::size_t>(row)];
    if (!at)
        return {};
    // A mean over random arrays can be fractional and keeps one decimal, 12.34 being shown as 12.3
    // in an English locale; a best or worst case is shown as a whole number.
    return c.kind == pascal::ComparisonRow::Kind::Random ? QLocale().toString(value(*at), 'f', 1)
                                                         : QLocale().toString(qRound64(value(*at)));
}

QVariant SizesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == ValueRole) {
        if (index.column() == 0)
            return m_from + index.row();
        const pascal::ComparisonRow* at = m_columns[static_cast<std::size_t>(index.column() - 1)]
                                              .rows[static_cast<std::size_t>(index.row())];
        // An invalid QVariant tells a size without a measurement from a count that really is 0.
        return at ? QVariant(value(*at)) : QVariant();
    }
    return {};
}

QVariant SizesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return role == Qt::DisplayRole ? QVariant(tr("Size")) : QVariant();
    const Column& c = m_columns[static_cast<std::size_t>(section - 1)];
    const QString name = QString::fromStdString(c.program);
    const examples::Example* example = examples::find(name);
    // A program that the catalogue does not find goes by its own name.
    const QString title = example ? example->titleText() : name;
    switch (role) {
    case TitleRole:
        return title;
    case Qt::DisplayRole: {
        switch (c.kind) {
        case pascal::ComparisonRow::Kind::Best:
            return tr("%1, best case").arg(title);
        case pascal::ComparisonRow::Kind::Worst:
            return tr("%1, worst case").arg(title);
        default:
            return tr("%1, mean").arg(title);
        }
    }
    case KindRole:
        return c.kind == pascal::ComparisonRow::Kind::Best    ? Best
               : c.kind == pascal::ComparisonRow::Kind::Worst ? Worst
                                                              : Mean;
    case SortRole:
        return c.sort;
    default:
        return {};
    }
}

QString SizesModel::tabSeparated() const {
    QStringList lines;
    QStringList header;
    for (int c = 0; c < columnCount(); ++c)
        header << headerData(c, Qt::Horizontal).toString();
    lines << header.join(u'\t');
    for (int r = 0; r < rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < columnCount(); ++c)
            fields << text(r, c);
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}
