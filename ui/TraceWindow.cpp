/*
 * Shows the trace table in a window of its own beside the form, with copying, saving and printing.
 * TraceView owns the action that opens the window, makes it on first use and calls follow() after
 * each painting of the form. Control runs in a circle: a click on a row goes through goTo() to the
 * form's perform(), the form paints, and follow() then updates the model, which reports the new
 * current row back to the view. The window therefore does not move the current row itself; the
 * session's position decides it.
 */
#include "TraceWindow.h"

#include "Clipboard.h"
#include "ContextMenu.h"
#include "Narration.h"
#include "Placement.h"
#include "TraceModel.h"
#include "Unit1.h"
#include "Worksheet.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Translated in the "TraceWindow" context by name, because a free function has no tr() of its own.
QString countsText(const TraceCounts& counts) {
    return QCoreApplication::translate("TraceWindow",
                                       "Statements: %1   Comparisons: %2   Exchanges: %3")
        .arg(counts.statements)
        .arg(counts.comparisons)
        .arg(counts.exchanges);
}

} // namespace

// As a child of the form the window is destroyed with it, while Qt::Window still makes it a
// separate top-level window. The model and the widgets belong to this window in the same way.
TraceWindow::TraceWindow(TForm1& form) : QWidget(&form, Qt::Window), m_form(form) {
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(tr("Trace table"));
    m_model = new TraceModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("traceView"));
    m_view->setModel(m_model);
    // The row shown is marked by the model's tint, so a selection would only cover the colours of
    // the marks.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setAccessibleName(tr("Trace table"));
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("traceCounts"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("traceStatus"));
    auto* copyButton = new QPushButton(tr("Copy"), this);
    copyButton->setObjectName(QStringLiteral("traceCopy"));
    auto* saveButton = new QPushButton(tr("Save as…"), this);
    saveButton->setObjectName(QStringLiteral("traceSaveAs"));

    auto* printButton = new QPushButton(tr("Print worksheet…"), this);
    printButton->setObjectName(QStringLiteral("tracePrint"));
    m_answers = new QCheckBox(tr("With the answers"), this);
    m_answers->setObjectName(QStringLiteral("traceAnswers"));

    auto* footer = new QHBoxLayout;
    footer->addWidget(m_counts, 1);
    footer->addWidget(copyButton);
    footer->addWidget(saveButton);
    footer->addWidget(printButton);
    footer->addWidget(m_answers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);
    layout->addLayout(footer);

    // The shortcuts need actions added to the window itself. With WindowShortcut they work
    // wherever the focus is inside it, on the table as well as on a button.
    auto* copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);
    auto* saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence::Save);
    saveAction->setShortcutContext(Qt::WindowShortcut);
    addAction(saveAction);
    connect(copyButton, &QPushButton::clicked, this, &TraceWindow::copy);
    connect(copyAction, &QAction::triggered, this, &TraceWindow::copy);
    connect(saveButton, &QPushButton::clicked, this, &TraceWindow::saveAs);
    connect(saveAction, &QAction::triggered, this, &TraceWindow::saveAs);
    connect(printButton, &QPushButton::clicked, this, &TraceWindow::askToPrint);
    // Connected before the follow() below, so that a window opened in the middle of a run scrolls
    // to the current row at once.
    connect(m_model, &TraceModel::currentRowChanged, this, &TraceWindow::showCurrentRow);
    // One gesture can send both clicked and activated. The second finds the session already at
    // that statement, and goTo() does nothing.
    connect(m_view, &QTableView::clicked, this,
            [this](const QModelIndex& index) { goTo(index.row()); });
    connect(m_view, &QTableView::activated, this,
            [this](const QModelIndex& index) { goTo(index.row()); });

    follow();
    sizeColumns();
    resize(900, 520);
}

void TraceWindow::sizeColumns() {
    // From the widest texts the columns can hold, rather than by measuring every cell: the window
    // opens as fast at the end of a long run as at its start.
    // The current row is bold: measured so, it does not wrap when it becomes current.
    QFont bold = m_view->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QFontMetrics header(m_view->horizontalHeader()->font());
    const int padding = 2 * m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    // Sets a column to the widest of its heading, measured in the header's font, and the samples,
    // measured in bold, plus the padding. The heading is included so that a long translation of it
    // fits over short cells.
    const auto widest = [&](int column, const QStringList& samples) {
        int width =
            header.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        for (const QString& sample : samples)
            width = std::max(width, metrics.horizontalAdvance(sample));
        m_view->setColumnWidth(column, width + padding);
    };
    widest(TraceModel::Step, {"99"});
    widest(TraceModel::Line, {"22"});
    widest(TraceModel::Statement, {"m[x] := random(4)+2;", "for y := x+1 to 5 do"});
    // These fill %1 to %4, which in English gives "m[1] > m[2]: 5 > 4 is true". The samples pass
    // through Narration, so the width suits the user's language.
    const std::vector<std::string> compared{"m[1]", "m[2]", "5", "4"};
    widest(TraceModel::Effect,
           {Narration::phrase({QT_TRANSLATE_NOOP("Phrase", "%1 > %2: %3 > %4 is true"), compared}),
            Narration::phrase({QT_TRANSLATE_NOOP("Phrase", "%1 > %2: %3 > %4 is false"), compared}),
            Narration::phrase({QT_TRANSLATE_NOOP("Phrase", "%1 := %2, loop ends"), {"x", "6"}}),
            QString::fromUtf8(kEndMessage.data(), kEndMessage.size())});
    for (int c = TraceModel::X; c <= TraceModel::M5; ++c)
        widest(c, {"99"});
}

// Brings the table, the counts and the end announcement up to the session. It can be called after
// any painting, since it announces only on the change to the end, not for as long as the end is
// shown.
void TraceWindow::follow() {
    const Session& session = m_form.session();
    m_model->follow(session);
    const TraceTable& table = m_model->table();
    // Asked for at the session's position, not at the table's last row, so the label belongs to
    // the statement shown.
    const TraceCounts counts = table.counts(session.position());
    m_counts->setText(countsText(counts));
    m_counts->setAccessibleName(m_counts->text());
    // The counts are told once when the sort reaches its end.
    const bool atEnd =
        session.ended() && session.record().complete() && session.position() == table.size();
    if (atEnd && !m_announcedEnd)
        m_form.announce(tr("The sort took %1, %2 and %3")
                            .arg(Narration::statements(counts.statements),
                                 Narration::comparisons(counts.comparisons),
                                 Narration::exchanges(counts.exchanges)));
    // Also cleared here when the position leaves the end, so reaching the end again announces the
    // counts again.
    m_announcedEnd = atEnd;
}

void TraceWindow::showCurrentRow(int row) {
    if (row < 0)
        return;
    const QModelIndex first = m_model->index(row, 0);
    // Moves the view's current index, from which keyboard navigation starts, without selecting
    // anything.
    m_view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_view->scrollTo(first);
}

void TraceWindow::goTo(int row) {
    // Row 4 is statement 5. If the session is already there, nothing is performed and the form is
    // not painted again.
    const int statement = row + 1;
    if (statement == m_form.session().position())
        return;
    m_form.perform([statement](Session& session) { session.goTo(statement); });
}

bool TraceWindow::saveCsv(const QString& path, QString* error) const {
    return writeWhole(path, CsvWriter::toString(m_model->table().rows()), error);
}

// The format follows the suffix of the name in either case: "trace.HTM" is written as HTML. Any
// other suffix, or none, gives CSV.
bool TraceWindow::save(const QString& path, QString* error) const {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm")
        return writeWhole(path, HtmlWriter::toString(m_model->table().rows(), m_model->htmlWords()),
                          error);
    return saveCsv(path, error);
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
// leaves an existing file as it was. A short write counts as a failure. `error` may be null.
bool TraceWindow::writeWhole(const QString& path, const std::string& text, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        // The reason is read before cancelWriting(), which sets an error of its own.
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

void TraceWindow::copy() {
    // A clipboard that fails by throwing is reported in the status line, and the exception does
    // not leave the slot, as Qt requires.
    try {
        SystemClipboard().setText(m_model->tabSeparated());
        m_status->setText(tr("The table is on the clipboard."));
    } catch (const std::exception& e) {
        m_status->setText(QString::fromUtf8(e.what()));
    }
}

void TraceWindow::saveAs() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save the trace table"), tr("trace.csv"),
        tr("CSV files (*.csv)") + QStringLiteral(";;") + tr("HTML pages (*.html *.htm)"));
    // An empty path means that the dialog was cancelled, so the status line keeps its text.
    if (path.isEmpty())
        return;
    QString error;
    if (save(path, &error)) {
        m_status->setText(tr("Saved to %1.").arg(path));
        return;
    }
    m_status->setText(tr("Not saved: %1").arg(error));
    QMessageBox::warning(this, tr("Trace table"),
                         tr("The trace table could not be saved to %1: %2.").arg(path, error));
}

// Prints from the session's record rather than the table on screen, with the filled sheet added if
// the box is ticked.
void TraceWindow::printWorksheet(QPrinter& printer) const {
    QTextDocument document;
    buildWorksheet(document, m_form.session().record(), m_answers->isChecked());
    document.print(&printer);
}

void TraceWindow::askToPrint() {
    // Checked before the dialog opens, so that nobody chooses a printer for an empty worksheet.
    if (m_form.session().record().empty()) {
        m_status->setText(tr("There is no run to print yet."));
        return;
    }
    QPrinter printer;
    // The dialog stores its choices in this printer object, so the same object must be passed on
    // to the printing.
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print worksheet"));
    if (dialog.exec() == QDialog::Accepted)
        printWorksheet(printer);
}

TraceView::TraceView(TForm1& form) : QObject(&form), m_form(form) {
    setObjectName(QStringLiteral("TraceView"));
    m_action = new QAction(tr("Trace table"), &form);
    m_action->setObjectName(QStringLiteral("aTraceTable"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(m_action);
    connect(m_action, &QAction::triggered, this, &TraceView::open);
    // The menu is looked up once, here. It must already be a child of the form for the action to
    // appear in it; without a menu, the shortcut still works.
    if (auto* menu = form.findChild<ContextMenu*>())
        menu->addViewAction(m_action);
    // Until the first open() there is no window to update. After that it is followed whether or
    // not it is visible.
    connect(&form, &TForm1::painted, this, [this] {
        if (m_window)
            m_window->follow();
    });
}

// The window is placed only when it is made, so opening it again leaves it where the user moved
// it. Raising and activating bring forward a window that is open behind others.
void TraceView::open() {
    if (!m_window) {
        m_window = new TraceWindow(m_form);
        placeSideWindow(*m_window, m_form);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
