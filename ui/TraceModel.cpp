/*
 * Presents the recorded run to item views, one row per statement, and supplies the same cell texts
 * to the HTML page and the tab-separated copy. State changes only in follow(), which first brings
 * the rows up to the session's record, then the current row up to its position, and tells the
 * views of both. The remaining methods read that state. The table and the session count statements
 * from 1 while views count rows from 0, so row 0 is statement 1 and a position of 0 gives row -1,
 * no current row.
 */
#include "TraceModel.h"

#include "MarkColours.h"
#include "Narration.h"
#include "Session.h"

#include <QColor>
#include <QFont>

namespace {

// An effect as the window shows it, in the user's language.
std::string effectInWords(const Phrase& effect) {
    return Narration::phrase(effect).toStdString();
}

QColor qtColour(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

const QColor kCurrentRowColour(0xCD, 0xE3, 0xF7);

// Index into a row's marks, which begin with X, so column X gives 0. It has a meaning only for
// columns that isVariable() accepts.
int variableOf(int column) {
    return column - TraceModel::X;
}

bool isVariable(int column) {
    return column >= TraceModel::X && column <= TraceModel::M5;
}

} // namespace

TraceModel::TraceModel(QObject* parent) : QAbstractTableModel(parent) {}

void TraceModel::follow(const Session& session) {
    const RunRecord& record = session.record();
    // The change is asked for before the table is touched, because Qt wants beginInsertRows() or
    // beginResetModel() called while the model still has its old rows.
    switch (m_table.pending(record, session.run())) {
    case TraceTable::Change::None:
        break;
    case TraceTable::Change::Grew:
        // First and last new row, both inclusive and counted from 0: growing from 3 statements to
        // 5 inserts rows 3 and 4.
        beginInsertRows({}, m_table.size(), record.size() - 1);
        m_table.follow(record, session.run());
        endInsertRows();
        break;
    case TraceTable::Change::Replaced:
        beginResetModel();
        m_table.follow(record, session.run());
        endResetModel();
        break;
    }
    // Comes after the rows, so that the new current row already exists when the views hear of it.
    if (session.position() != m_current) {
        // Read before m_current changes, since currentRow() is derived from it. Both rows are then
        // redrawn: the old one loses its tint and bold, the new one gains them. A row of -1, or
        // one that a reset has removed, is skipped.
        const int before = currentRow();
        m_current = session.position();
        for (int row : {before, currentRow()})
            if (row >= 0 && row < rowCount())
                Q_EMIT dataChanged(index(row, 0), index(row, Columns - 1));
        Q_EMIT currentRowChanged(currentRow());
    }
}

int TraceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.size();
}

int TraceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QString TraceModel::text(int row, int column) const {
    const auto fields = shownFieldsOf(m_table.row(row + 1), effectInWords);
    // at() throws for a column outside the table, so callers must pass a valid one.
    QString shown = QString::fromStdString(fields.at(static_cast<std::size_t>(column)));
    if (column == Output)
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
    return shown;
}

QString TraceModel::markText(Mark mark) const {
    switch (mark) {
    case Mark::Assigned:
        return tr("assigned");
    case Mark::Read:
        return tr("read");
    case Mark::None:
        break;
    }
    return {};
}

QVariant TraceModel::data(const QModelIndex& index, int role) const {
    // Stops an invalid, foreign or out-of-range index before it is used to read the table.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TraceRow& row = m_table.row(index.row() + 1);
    const int column = index.column();
    // Only variable columns have an entry in marks; for the others the subtraction would give an
    // index outside it.
    const Mark mark =
        isVariable(column) ? row.marks[static_cast<std::size_t>(variableOf(column))] : Mark::None;
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), column);
    case Qt::BackgroundRole:
        if (mark != Mark::None)
            return qtColour(boxColour(mark));
        // The current row is tinted rather than selected, so that its marks stay visible.
        if (index.row() == currentRow())
            return kCurrentRowColour;
        return {};
    case Qt::ForegroundRole:
        // Marked cells keep dark text on their light backgrounds whatever the palette.
        return mark == Mark::None && index.row() != currentRow() ? QVariant()
                                                                 : QVariant(QColor(Qt::black));
    case Qt::FontRole:
        if (index.row() == currentRow()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (column == Step || column == Line || isVariable(column))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::AccessibleDescriptionRole: {
        // Says in words what colour and bold type show, such as "current statement, assigned". An
        // unmarked cell outside the current row gives an empty text.
        QStringList parts;
        if (index.row() == currentRow())
            parts << tr("current statement");
        if (mark != Mark::None)
            parts << markText(mark);
        return parts.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= Columns)
        return {};
    const TraceColumnInfo& column = kTraceColumns[static_cast<std::size_t>(section)];
    // Only headings flagged as words are translated; the rest appear the same in every language.
    return column.words ? tr(column.heading) : QString::fromLatin1(column.heading);
}

HtmlWriter::Words TraceModel::htmlWords() const {
    HtmlWriter::Words words;
    words.language = Narration::languageCode().toStdString();
    words.title = tr("selsort trace").toStdString();
    for (int c = 0; c < Columns; ++c)
        words.headers.at(static_cast<std::size_t>(c)) =
            headerData(c, Qt::Horizontal).toString().toStdString();
    words.assigned = markText(Mark::Assigned).toStdString();
    words.read = markText(Mark::Read).toStdString();
    words.effect = effectInWords;
    return words;
}

// Cells come from text(), so a CR LF in the output is already a sign and does not split its row.
// Every line ends with a line feed, the last one too.
QString TraceModel::tabSeparated() const {
    QStringList lines;
    QStringList header;
    for (int c = 0; c < Columns; ++c)
        header << headerData(c, Qt::Horizontal).toString();
    lines << header.join(u'\t');
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < Columns; ++c)
            cells << text(r, c);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}
