/*
 * Presents the steps of a run as a table that grows while the run does. follow compares the run
 * with the rows held in m_trace, adds or replaces rows between the matching begin and end calls,
 * and then moves the current row. text makes the words of a cell, and data, htmlTable and
 * tabSeparated share it, so the screen and those exports agree. The number of columns depends on
 * the run's places, with the printed output always last.
 */
#include "side/TraceModel.h"

#include "PascalWords.h"
#include "a11y/Narration.h"
#include "kit/MarkColours.h"

#include <QColor>
#include <QFont>

namespace {

QColor qtColour(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

const QColor kCurrentRowColour(0xCD, 0xE3, 0xF7);

} // namespace

TraceModel::TraceModel(const lesson::Run& run, QObject* parent)
    : QAbstractTableModel(parent), m_run(run), m_places(run.places()) {}

void TraceModel::follow() {
    // The kind of change has to be known before m_trace is brought up to date, because views must
    // be told of an insertion or a reset before the rows change.
    switch (m_trace.pending(m_run)) {
    case lesson::Trace::Change::None:
        break;
    case lesson::Trace::Change::Grew:
        // The range is inclusive and counts from 0: with 3 rows held and 5 statements reached,
        // rows 3 to 4 are inserted.
        beginInsertRows({}, m_trace.size(), static_cast<int>(m_run.reached()) - 1);
        m_trace.follow(m_run);
        endInsertRows();
        break;
    case lesson::Trace::Change::Replaced:
        beginResetModel();
        m_trace.follow(m_run);
        endResetModel();
        break;
    }
    const int position = static_cast<int>(m_run.position());
    if (position != m_current) {
        // The old row is taken before m_current changes, since currentRow() is worked out from it.
        // Both rows need repainting: one loses the tint and bold type, the other gains them.
        const int before = currentRow();
        m_current = position;
        // At position 0 currentRow() is -1, and after a reset the old row may lie past the end;
        // neither has cells to repaint.
        for (int row : {before, currentRow()})
            if (row >= 0 && row < rowCount())
                Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        Q_EMIT currentRowChanged(currentRow());
    }
}

int TraceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_trace.size();
}

int TraceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : outputColumn() + 1;
}

QString TraceModel::text(int row, int column) const {
    // Steps are numbered from 1 in the trace and rows from 0 in the model.
    const lesson::Step& step = m_trace.row(row + 1);
    switch (column) {
    case Step:
        return QString::number(step.number);
    case Line:
        return QString::number(step.line);
    case Statement:
        return QString::fromStdString(step.statement);
    case Effect:
        return step.error ? tr("error: %1").arg(textOf(*step.error)) : textOf(step.effect);
    default:
        break;
    }
    // This column's number depends on how many places the run has, so it cannot be a case label
    // above.
    if (column == outputColumn()) {
        QString shown = QString::fromStdString(step.written);
        // The pair goes first: once \n alone was replaced, a \r\n would leave a stray \r before
        // the sign.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
        shown.replace(u'\n', QStringLiteral("⏎"));
        return shown;
    }
    return QString::fromStdString(step.values.at(static_cast<std::size_t>(column - Places)));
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
    // Besides an invalid index this turns away a row or column out of range, so the lookups below
    // need no checks of their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const lesson::Step& row = m_trace.row(index.row() + 1);
    const int column = index.column();
    const Mark mark =
        isPlace(column) ? row.marks.at(static_cast<std::size_t>(column - Places)) : Mark::None;
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), column);
    case Qt::BackgroundRole:
        // The mark is tested first, so an assigned or read cell keeps its colour in the current
        // row too.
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
        if (column == Step || column == Line || isPlace(column))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::AccessibleDescriptionRole: {
        QStringList parts;
        // Colour and bold type say nothing to a screen reader, so the same facts are given here in
        // words.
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
    // Rows are headed by their step number, counted from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Step:
        return tr("Step");
    case Line:
        return tr("Line");
    case Statement:
        return tr("Statement");
    case Effect:
        return tr("What it did");
    default:
        break;
    }
    if (section == outputColumn())
        return tr("Printed");
    if (isPlace(section))
        return QString::fromStdString(m_places[static_cast<std::size_t>(section - Places)].name);
    return {};
}

HtmlWriter::Words TraceModel::htmlWords() const {
    HtmlWriter::Words words;
    words.language = Narration::languageCode().toStdString();
    words.title = tr("selsort trace").toStdString();
    // words.headers is sized for the built-in program's columns; a run with more places is cut at
    // Columns, and one with fewer leaves the remaining headers as they were.
    for (int c = 0; c < Columns && c < columnCount(); ++c)
        words.headers.at(static_cast<std::size_t>(c)) =
            headerData(c, Qt::Horizontal).toString().toStdString();
    words.assigned = markText(Mark::Assigned).toStdString();
    words.read = markText(Mark::Read).toStdString();
    // The function captures nothing, so it does not depend on this model staying alive.
    words.effect = [](const Phrase& effect) { return Narration::phrase(effect).toStdString(); };
    return words;
}

HtmlWriter::Table TraceModel::htmlTable() const {
    HtmlWriter::Table table;
    for (int c = 0; c < columnCount(); ++c)
        table.headers.push_back(headerData(c, Qt::Horizontal).toString().toStdString());
    table.cells.reserve(static_cast<std::size_t>(rowCount()));
    table.marks.reserve(static_cast<std::size_t>(rowCount()));
    for (int r = 0; r < rowCount(); ++r) {
        const lesson::Step& step = m_trace.row(r + 1);
        // Cells and marks grow together, one entry for each column, so both tables keep the same
        // shape; columns that are not places get Mark::None.
        std::vector<std::string>& cells = table.cells.emplace_back();
        std::vector<Mark>& marks = table.marks.emplace_back();
        for (int c = 0; c < columnCount(); ++c) {
            cells.push_back(text(r, c).toStdString());
            marks.push_back(isPlace(c) ? step.marks.at(static_cast<std::size_t>(c - Places))
                                       : Mark::None);
        }
    }
    return table;
}

QString TraceModel::tabSeparated() const {
    QStringList lines;
    QStringList header;
    for (int c = 0; c < columnCount(); ++c)
        header << headerData(c, Qt::Horizontal).toString();
    lines << header.join(u'\t');
    // Printed line breaks are already signs in text(), so they do not split a row over several
    // lines.
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << text(r, c);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}
