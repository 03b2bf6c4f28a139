/*
 * Gives a table view the counts of compared sorts, and gives the same table as tab-separated text.
 * Displayed cells and copied fields both come from text(), and both kinds of header from
 * headerData(), so the copy matches the view. The rows are replaced only as a whole, through
 * setRows().
 */
#include "side/ComparisonModel.h"

#include "Catalogue.h"

#include <QLocale>

void ComparisonModel::setRows(std::vector<pascal::ComparisonRow> rows) {
    // The rows must change between the two reset calls: attached views then drop their old indexes
    // and ask for the new row count.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
    // The cells of a flat table have no children, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QString ComparisonModel::text(const pascal::ComparisonRow& row, int column) const {
    // Only random rows keep a decimal, being means: in an English locale 12.34 shows as 12.3. For
    // the other kinds the double is rounded to a whole number, so 12.0 shows as 12.
    const bool mean = row.kind == pascal::ComparisonRow::Kind::Random;
    const auto number = [mean](double value) {
        return mean ? QLocale().toString(value, 'f', 1) : QLocale().toString(qRound64(value));
    };
    switch (column) {
    case Program: {
        const QString name = QString::fromStdString(row.program);
        // A program that the catalogue does not find is shown by its raw name.
        const examples::Example* example = examples::find(name);
        return example ? example->titleText() : name;
    }
    case Size:
        return QLocale().toString(row.size);
    case Array:
        switch (row.kind) {
        case pascal::ComparisonRow::Kind::Given:
            return tr("the chosen one");
        case pascal::ComparisonRow::Kind::Random:
            return tr("random (mean)");
        case pascal::ComparisonRow::Kind::Best:
            return tr("best case");
        case pascal::ComparisonRow::Kind::Worst:
            return tr("worst case");
        }
        break;
    case Statements:
        return number(row.statements);
    case Comparisons:
        return number(row.comparisons);
    case Assignments:
        return number(row.cellAssignments);
    case Exchanges:
        return number(row.exchanges);
    case Sorted:
        return row.sorted ? tr("yes") : tr("no");
    default:
        break;
    }
    return {};
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
    // Only the row is checked, since it indexes the vector; a column outside the enum gets an
    // empty text.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return text(m_rows[static_cast<std::size_t>(index.row())], index.column());
    if (role == Qt::TextAlignmentRole && index.column() != Program && index.column() != Array &&
        index.column() != Sorted)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The base class numbers the rows from 1 in the vertical header.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Program:
        return tr("Program");
    case Size:
        return tr("Size");
    case Array:
        return tr("Array");
    case Statements:
        return tr("Statements");
    case Comparisons:
        return tr("Comparisons");
    case Assignments:
        return tr("Assignments to cells");
    case Exchanges:
        return tr("Exchanges");
    case Sorted:
        return tr("Sorted");
    default:
        return {};
    }
}

// With no rows the result is still the header line and its line break.
QString ComparisonModel::tabSeparated() const {
    QStringList lines;
    QStringList header;
    for (int c = 0; c < Columns; ++c)
        header << headerData(c, Qt::Horizontal).toString();
    lines << header.join(u'\t');
    for (const pascal::ComparisonRow& row : m_rows) {
        QStringList fields;
        for (int c = 0; c < Columns; ++c)
            fields << text(row, c);
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}
