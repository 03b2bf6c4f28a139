/*
 * Shows the trace table in a side window with its counts, and copies, saves or prints it.
 * TraceView owns the action that opens the window and passes the controller's changes on to
 * TraceWindow::follow, which updates the model and the counts and announces the end of a run.
 * Control also goes the other way: a clicked or activated row asks the controller to go to that
 * statement. Printing passes through askToPrint and its dialog to printWorksheet, which sends
 * pages to a printer or, by way of a temporary file, to a PDF. Outcomes are told in the status
 * label.
 */
#include "side/TraceWindow.h"

#include "ErrorReport.h"
#include "Lesson.h"
#include "PascalWords.h"
#include "RunControl.h"
#include "SafeWrite.h"
#include "TraceExport.h"
#include "a11y/Narration.h"
#include "platform/Clipboard.h"
#include "plugins/Printing.h"
#include "side/Placement.h"
#include "side/TraceModel.h"
#include "side/Worksheet.h"
#include "side/WorksheetPrint.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

QString countsText(const lesson::Counts& counts) {
    return QCoreApplication::translate("TraceWindow",
                                       "Statements: %1   Comparisons: %2   Exchanges: %3")
        .arg(counts.statements)
        .arg(counts.comparisons)
        .arg(counts.exchanges);
}

// Qt's PDF printer writes its file itself and says nothing of a failed write: it prints into a
// file of ours, and the whole file then goes to the target through the writer.
PrintEnd printIntoFile(QWidget* parent, const Printing& printing, QPrinter& printer,
                       const WorksheetText& sheet, const QString& target, QString* error) {
    // The folder and the PDF in it are removed when this function returns, on each path, so the
    // pages have to be read back before that.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = QCoreApplication::translate("TraceWindow", "cannot make a temporary folder: %1")
                     .arg(folder.errorString());
        return PrintEnd::Failed;
    }
    printing.setOutputFileName(printer, folder.filePath(QStringLiteral("worksheet.pdf")));
    const PrintEnd end = printAside(parent, sheet, printing.device(printer),
                                    printing.fromPage(printer), printing.toPage(printer));
    // The printer gets its own target name back before the outcome is looked at, so that a
    // cancelled or failed print does not leave it naming a file in the removed folder.
    printing.setOutputFileName(printer, target);
    // Nothing has been written to the target by now, so a file already there outlives a cancelled
    // print. No error is set either: the caller has its own words for this.
    if (end == PrintEnd::Cancelled)
        return end;
    QFile printed(folder.filePath(QStringLiteral("worksheet.pdf")));
    // A file that cannot be opened gives an empty array, which fails the test of the ending below
    // like one cut short.
    const QByteArray pdf = printed.open(QIODevice::ReadOnly) ? printed.readAll() : QByteArray();
    // A PDF always ends so; one cut short was not all written.
    if (end == PrintEnd::Failed || !pdf.endsWith("%%EOF\n")) {
        *error =
            QCoreApplication::translate(
                "TraceWindow", "the pages could not all be printed into the temporary folder %1")
                .arg(QDir::toNativeSeparators(folder.path()));
        return PrintEnd::Failed;
    }
    return writeFileWhole(target, pdf, error) ? PrintEnd::Printed : PrintEnd::Failed;
}

// Without the library that holds Qt Print Support (not installed, or broken), nothing is printed.
void sayNotPrinted(QLabel& status, const QString& error) {
    status.setText(QCoreApplication::translate("TraceWindow", "Not printed: %1").arg(error));
    reportError(QCoreApplication::translate("TraceWindow", "The worksheet cannot be printed: %1.")
                    .arg(error));
}

} // namespace

// A window of its own, yet a child of the main window, which therefore deletes it.
TraceWindow::TraceWindow(RunControl& controller, QWidget& main)
    : QWidget(&main, Qt::Window), m_controller(controller) {
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(tr("Trace table"));
    m_model = new TraceModel(controller.lesson(), this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("traceView"));
    m_view->setModel(m_model);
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
    // The spin box is made only if the lesson's longest run has more statements than a sheet
    // takes. printWorksheet goes by m_first to tell whether there is a number to read.
    if (m_controller.lesson().longest() > static_cast<long>(kWorksheetMostStatements)) {
        // A run longer than a sheet: it holds what a lesson fills in by hand.
        m_first = new QSpinBox(this);
        m_first->setObjectName(QStringLiteral("traceFirstStatements"));
        m_first->setRange(1, static_cast<int>(kWorksheetMostStatements));
        m_first->setValue(static_cast<int>(kWorksheetMostStatements));
        m_first->setAccessibleName(tr("Statements on the worksheet"));
        auto* first = new QLabel(tr("&First statements:"), this);
        first->setBuddy(m_first);
        footer->addWidget(first);
        footer->addWidget(m_first);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);
    layout->addLayout(footer);

    auto* copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    // The shortcuts work while this window is the active one, so the same keys can mean something
    // else in the main window.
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
    connect(m_model, &TraceModel::currentRowChanged, this, &TraceWindow::showCurrentRow);
    // Clicking and pressing Enter both lead to goTo. On platforms where one click sends both
    // signals, the second finds the run already there and does nothing.
    connect(m_view, &QTableView::clicked, this,
            [this](const QModelIndex& index) { goTo(index.row()); });
    connect(m_view, &QTableView::activated, this,
            [this](const QModelIndex& index) { goTo(index.row()); });

    // Comes after the connections, so that the first currentRowChanged already reaches
    // showCurrentRow and a window opened in the middle of a run scrolls to its current statement.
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
    // Takes the widest of the header, in the header's own font, and the samples, in bold, and adds
    // the padding. For the step column the sample is a row of nines: a longest run of 120
    // statements is measured as 999.
    const auto widest = [&](int column, const QStringList& samples) {
        int width =
            header.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        for (const QString& sample : samples)
            width = std::max(width, metrics.horizontalAdvance(sample));
        m_view->setColumnWidth(column, width + padding);
    };
    // As many digits as the run's last statement can have.
    widest(TraceModel::Step,
           {QString(QString::number(m_controller.lesson().longest()).size(), u'9')});
    widest(TraceModel::Line, {"22"});
    // At least as wide as the built-in program's statements.
    QStringList statements{"m[x] := random(4)+2;", "for y := x+1 to 5 do"};
    // The longest statements of the lesson can only widen the column beyond the two samples above.
    for (const std::string& statement : m_controller.lesson().widestStatements())
        statements << QString::fromStdString(statement);
    widest(TraceModel::Statement, statements);
    // Sample names and values to fill the phrases with. The phrases go through Narration, so the
    // width suits the language shown and not just the English text.
    const std::vector<std::string> compared{"m[1]", "m[2]", "5", "4"};
    widest(TraceModel::Effect,
           {Narration::phrase({QT_TRANSLATE_NOOP("Phrase", "%1 > %2: %3 > %4 is true"), compared}),
            Narration::phrase({QT_TRANSLATE_NOOP("Phrase", "%1 > %2: %3 > %4 is false"), compared}),
            Narration::phrase({QT_TRANSLATE_NOOP("Phrase", "%1 := %2, loop ends"), {"x", "6"}}),
            QString::fromUtf8(kEndMessage.data(), kEndMessage.size())});
    QStringList values;
    for (const std::string& value : m_controller.lesson().widestValues())
        values << QString::fromStdString(value);
    // The places share one list of samples, so a column differs from the others only if its header
    // is wider. The output column is left out: it is the last section, which stretches over the
    // remaining width.
    for (int c = TraceModel::Places; c < m_model->outputColumn(); ++c)
        widest(c, values);
}

void TraceWindow::follow() {
    const lesson::Run& run = m_controller.lesson();
    // The model goes first: it adds the new rows and then signals the current one, so
    // showCurrentRow finds the row in the table.
    m_model->follow();
    // Counted up to the statement shown, not to the furthest one reached, so the numbers go down
    // again when the user steps back.
    const lesson::Counts counts = run.counts(run.position());
    m_counts->setText(countsText(counts));
    m_counts->setAccessibleName(m_counts->text());
    // The counts are told once when the run reaches its end.
    const bool atEnd =
        run.ended() && run.position() > 0 && run.position() == run.reached() && run.complete();
    // Only the change from not at the end to at the end is announced; further calls at the same
    // place stay silent. An empty run does not count, as its position is 0.
    if (atEnd && !m_announcedEnd)
        m_controller.announce(textOf(run.summary())
                                  .arg(Narration::statements(static_cast<int>(counts.statements)),
                                       Narration::comparisons(static_cast<int>(counts.comparisons)),
                                       Narration::exchanges(static_cast<int>(counts.exchanges))));
    // Stepping back from the end clears this, so reaching the end again is announced again.
    m_announcedEnd = atEnd;
}

void TraceWindow::showCurrentRow(int row) {
    // Row -1 means that no statement is shown; the view then stays where it is.
    if (row < 0)
        return;
    const QModelIndex first = m_model->index(row, 0);
    // NoUpdate moves the current index, from which the arrow keys go on, without selecting
    // anything. It sends neither clicked nor activated, so this does not lead back into goTo.
    m_view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_view->scrollTo(first);
}

void TraceWindow::goTo(int row) {
    // Rows count from 0 and statements from 1: row 4 is statement 5, and position 0, before the
    // first statement, has no row.
    const int statement = row + 1;
    if (statement == m_controller.position())
        return;
    m_controller.goTo(statement);
}

bool TraceWindow::saveCsv(const QString& path, QString* error) const {
    // Built from the steps held by the model, not from the cells' shown text as the clipboard and
    // the HTML page are.
    return writeFileWhole(path, m_controller.lesson().csv(m_model->trace().rows()), error);
}

bool TraceWindow::save(const QString& path, QString* error) const {
    // The suffix alone decides the format, in either case of letters: trace.HTM becomes a page,
    // while trace.txt or a name without a suffix is written as CSV. The filter picked in the
    // dialog is not asked for.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"html" && suffix != u"htm")
        return saveCsv(path, error);
    return writeFileWhole(path, HtmlWriter::toString(m_model->htmlTable(), m_model->htmlWords()),
                          error);
}

void TraceWindow::copy() {
    // The success message comes after setText, so an exception from the clipboard skips it and its
    // own text is shown instead.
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
    // An empty path means that the dialog was cancelled; the status then keeps its last message.
    if (!path.isEmpty())
        saveTo(path);
}

// A failure is told twice, in the status label and through reportError, and returned to the caller
// as false.
bool TraceWindow::saveTo(const QString& path) {
    QString error;
    if (save(path, &error)) {
        m_status->setText(tr("Saved to %1.").arg(path));
        return true;
    }
    m_status->setText(tr("Not saved: %1").arg(error));
    reportError(tr("The trace table could not be saved to %1: %2.").arg(path, error));
    return false;
}

bool TraceWindow::printWorksheet(QPrinter& printer) {
    QString error;
    // Loaded here as well as in askToPrint, so that this method also works when it is called with
    // a printer and no dialog.
    const Printing* printing = loadPrinting(&error);
    if (!printing) {
        sayNotPrinted(*m_status, error);
        return false;
    }
    // With the spin box the sheet holds the number of statements chosen there; without it the run
    // is passed on with just the choice about answers.
    const WorksheetText sheet =
        m_first ? worksheetOf(m_controller.lesson(),
                              WorksheetChoice{m_answers->isChecked(), m_first->value(), true})
                : worksheetOf(m_controller.lesson(), m_answers->isChecked());
    // The note on a shortened sheet starts with a space, because it is appended to the message of
    // success.
    const QString cut = sheet.cut() ? QStringLiteral(" ") + cutNote(sheet) : QString();
    const QString target = printing->outputFileName(printer);
    PrintEnd end = PrintEnd::Failed;
    // An output file name means printing to a PDF; without one the pages go to the device itself.
    // Only this branch hands over a way to abort the job, as the other prints into a temporary
    // file that is thrown away.
    if (target.isEmpty()) {
        end = printAside(this, sheet, printing->device(printer), printing->fromPage(printer),
                         printing->toPage(printer), [&] { printing->abort(printer); });
        if (end == PrintEnd::Printed)
            m_status->setText(tr("Printed.") + cut);
        else if (end == PrintEnd::Failed)
            m_status->setText(tr("Not printed: the printer took no pages."));
    } else {
        end = printIntoFile(this, *printing, printer, sheet, target, &error);
        if (end == PrintEnd::Printed) {
            m_status->setText(tr("Saved to %1.").arg(target) + cut);
        } else if (end == PrintEnd::Failed) {
            m_status->setText(tr("Not saved: %1").arg(error));
            reportError(tr("The worksheet could not be saved to %1: %2.").arg(target, error));
        }
    }
    // Shared by both branches, neither of which has a message for a cancelled print.
    if (end == PrintEnd::Cancelled)
        m_status->setText(tr("Printing was cancelled."));
    return end == PrintEnd::Printed;
}

void TraceWindow::askToPrint() {
    // Asked before the library is loaded and a dialog opened, since without a statement reached
    // the worksheet would have no run behind it.
    if (m_controller.lesson().reached() == 0) {
        m_status->setText(tr("There is no run to print yet."));
        return;
    }
    // Qt Print Support is loaded only now, with the library that holds the print dialog.
    QString error;
    const Printing* printing = loadPrinting(&error);
    if (!printing) {
        sayNotPrinted(*m_status, error);
        return;
    }
    // The result is dropped here because printWorksheet has already put the outcome in the status
    // label.
    printing->askAndPrint(this, tr("Print worksheet"),
                          [this](QPrinter& printer) { printWorksheet(printer); });
}

TraceView::TraceView(RunControl& controller, QWidget& main)
    : QObject(&main), m_controller(controller), m_main(main) {
    setObjectName(QStringLiteral("TraceView"));
    m_action = new QAction(tr("Trace table"), &main);
    m_action->setObjectName(QStringLiteral("aTraceTable"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_action->setShortcutContext(Qt::WindowShortcut);
    // The action belongs to the main window, so Ctrl+T works there before the trace window has
    // ever been opened.
    main.addAction(m_action);
    connect(m_action, &QAction::triggered, this, &TraceView::open);
    controller.whenChanged(this, [this] {
        // Until the first open there is no window to update. Changes missed by then are not lost,
        // as the constructor of TraceWindow calls follow itself.
        if (m_window)
            guarded([this] { m_window->follow(); });
    });
}

void TraceView::open() {
    // The window is made and placed on the first call and used again after that, so a later call
    // only shows it and brings it to the front.
    if (!m_window) {
        m_window = new TraceWindow(m_controller, m_main);
        placeSideWindow(*m_window, m_main);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
