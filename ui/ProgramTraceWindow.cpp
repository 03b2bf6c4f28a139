/*
 * Feeds a read-only table view with the trace of a program run. The controller's changed signal
 * leads to follow(), which copies the newly reached statements out of the run's record into m_rows
 * and then moves the current row; the view reads them back through data() and text(). Rows already
 * copied stay when the run steps back, and only a different run number clears them. The window
 * owns the model and the view, and scrolls to whatever row becomes current.
 */
#include "ProgramTraceWindow.h"

#include "ErrorReport.h"
#include "Look.h"
#include "MarkColours.h"
#include "PascalWords.h"
#include "ProgramController.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ProgramTraceModel::ProgramTraceModel(ProgramController& controller, QObject* parent)
    : QAbstractTableModel(parent), m_controller(controller),
      m_columns(run::traceColumns(controller.program())) {
    connect(&controller, &ProgramController::changed, this,
            [this] { guarded([this] { follow(); }); });
    // Picks up the statements a run has already made when the trace is opened in the middle of it.
    follow();
}

void ProgramTraceModel::follow() {
    const run::ProgramRun& run = m_controller.run();
    if (run.run() != m_run) {
        beginResetModel();
        m_rows.clear();
        m_run = run.run();
        endResetModel();
    }
    // A stopped run counts as position 0, so currentRow() becomes -1 and the highlight goes, while
    // the rows stay to be read.
    const long reached = run.stopped() ? 0 : run.position();
    // Statements count from 1 and rows from 0. With 3 rows held and position 5, rows 3 to 4 are
    // announced and statements 4 and 5 fetched. A position behind the rows adds nothing.
    if (reached > static_cast<long>(m_rows.size())) {
        const int first = static_cast<int>(m_rows.size());
        beginInsertRows({}, first, static_cast<int>(reached) - 1);
        for (long n = first + 1; n <= reached; ++n)
            m_rows.push_back(run::traceRow(*run.record(), m_columns, n));
        endInsertRows();
    }
    const int current = static_cast<int>(reached);
    if (current != m_current) {
        // m_current changes before the signals go out, because data() compares with currentRow()
        // when the view asks again. Going from statement 3 to 5 repaints rows 2 and 4; a 0 on
        // either side gives row -1, which the check skips.
        const int before = m_current;
        m_current = current;
        for (int row : {before - 1, current - 1})
            if (row >= 0 && row < rowCount())
                Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        Q_EMIT currentRowChanged(currentRow());
    }
}

int ProgramTraceModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ProgramTraceModel::columnCount(const QModelIndex& parent) const {
    // The output column is the last. With 3 traced values it is column 4 + 3 = 7, which makes 8
    // columns.
    return parent.isValid() ? 0 : outputColumn() + 1;
}

QString ProgramTraceModel::text(int row, int column) const {
    const run::TraceRow& r = m_rows.at(static_cast<std::size_t>(row));
    switch (column) {
    case Statement:
        return QString::number(r.statement);
    case Line:
        return QString::number(r.line);
    case Text:
        return toQt(r.text);
    case Effect:
        return r.error ? tr("error: %1").arg(wordsOf(*r.error)) : wordsOf(r.effect);
    default:
        break;
    }
    // The output column's number depends on the program, so it cannot be a case label above. Line
    // breaks become a visible sign, which keeps the text on one line.
    if (column == outputColumn())
        return toQt(r.written).replace(u'\n', QStringLiteral("⏎"));
    return toQt(r.values.at(static_cast<std::size_t>(column - Values)));
}

QVariant ProgramTraceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::BackgroundRole) {
        const run::TraceRow& r = m_rows[static_cast<std::size_t>(index.row())];
        // Fixed columns give a negative number here and the output column gives m_columns.size(),
        // so neither looks up a mark.
        const int value = index.column() - Values;
        if (value >= 0 && value < static_cast<int>(m_columns.size())) {
            // A marked cell returns its own colour first, so it stands out even in the current
            // row.
            const pascal::Mark mark = r.marks[static_cast<std::size_t>(value)];
            if (mark != pascal::Mark::None)
                return resolveColour(
                    boxColour(mark == pascal::Mark::Assigned ? Mark::Assigned : Mark::Read),
                    QPalette());
        }
        if (index.row() == currentRow())
            return QColor(0xE0, 0xE8, 0xFF);
    }
    // Says in words what the row's background colour shows.
    if (role == Qt::AccessibleDescriptionRole && index.row() == currentRow())
        return tr("the statement shown");
    return {};
}

QVariant ProgramTraceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Statement:
        return tr("Step");
    case Line:
        return tr("Line");
    case Text:
        return tr("Statement");
    case Effect:
        return tr("What it did");
    default:
        break;
    }
    if (section == outputColumn())
        return tr("Output");
    // The same offset as in text(): column 5 is headed by the second traced value.
    return toQt(m_columns.at(static_cast<std::size_t>(section - Values)).name);
}

ProgramTraceWindow::ProgramTraceWindow(ProgramController& controller, const QString& title,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(new ProgramTraceModel(controller, this)),
      m_table(new QTableView(this)) {
    setObjectName(QStringLiteral("programTrace"));
    setWindowTitle(tr("Trace table: %1").arg(title));
    auto* layout = new QVBoxLayout(this);
    m_table->setObjectName(QStringLiteral("programTraceTable"));
    m_table->setAccessibleName(tr("Trace table"));
    m_table->setModel(m_model);
    m_table->setFont(tahoma(15));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table);
    connect(m_model, &ProgramTraceModel::currentRowChanged, this, [this](int row) {
        // -1 means that no statement is shown, and the table then stays where it was scrolled.
        if (row >= 0)
            m_table->scrollTo(m_model->index(row, 0));
    });
    resize(900, 360);
}
