/*
 * Drives the main form with keys and checks that the table window beside it tells the same story
 * as the run. Each test starts from a fresh form dealt 5 4 3 2 2, steps the run to a chosen
 * statement, opens the table with Ctrl+T and then reads the model, the view or the labels. The
 * run's position and the table are two ends of one state: statement n stands in row n - 1, and
 * moving either end must move the other. The later tests take the rows out of the window, by
 * clipboard, CSV, HTML page and printed sheet, and compare them with what the writers and the
 * worksheet builder give for the same run. The helpers that read the table need the window to have
 * been opened first.
 */
#include "ErrorReport.h"
#include "Program.h"
#include "ProgramController.h"
#include "WindowFixture.h"
#include "platform/Look.h"
#include "side/TraceModel.h"
#include "side/TraceWindow.h"
#include "side/Worksheet.h"
#include "windows/ContextMenu.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

// QObject has to stay the first base, because moc requires it. The fixture is inherited privately,
// so its members serve the tests without becoming part of the class's interface.
class TestTraceWindow : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    // QTEST_MAIN makes the application before it makes this object, so qApp can be used here.
    TestTraceWindow() { applyLook(*qApp); }

private Q_SLOTS:
    // Qt Test finds init() and cleanup() by name and runs them around each test function, and
    // around each data row of one, so no row sees the position or window left by another.
    void init();
    void cleanup();
    void notMadeUntilOpened();
    void openedMidRunShowsTheRowsSoFar();
    void growsAndResetsAsTheModelTesterExpects();
    void followsBackAndGoTo();
    void clickGoesToTheStatement();
    void marks_data();
    void marks();
    void countsAndTheirAnnouncement();
    void copyAsTabSeparated();
    void saveCsv();
    void saveChoosesTheFormatByName();
    void saveIntoAMissingFolderFails();
    void anyProgramSavesAPageByName();
    void printWorksheet_data();
    void printWorksheet();
    void printAsksWithTheDialog();
    void printSaysWhenItsLibraryIsMissing_data();
    void printSaysWhenItsLibraryIsMissing();

private:
    QAction* traceAction() const { return m_form->findChild<QAction*>("aTraceTable"); }
    // Null until the window has been opened for the first time. The three helpers below go through
    // this pointer unchecked, so call open() before them.
    TraceWindow* window() const { return m_form->findChild<TraceWindow*>(); }
    TraceModel* model() const { return window()->model(); }
    QTableView* view() const { return window()->findChild<QTableView*>("traceView"); }
    QString counts() const { return window()->findChild<QLabel*>("traceCounts")->text(); }
    // Keys go to the main form even while the table window is open, so they test that the table
    // follows a run driven from elsewhere.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_form.get(), Qt::Key(k), modifiers);
    }
    // F5 begins the run and carries out statement 1; each F8 adds one more. It only goes forward:
    // a number at or below the present position does nothing. The run must be long enough to reach
    // the statement, as nothing else ends the loop.
    void stepTo(int statement) {
        if (position() == 0)
            key(Qt::Key_F5);
        while (position() < statement)
            key(Qt::Key_F8);
    }
    void open() {
        key(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(window());
        QTRY_VERIFY(window()->isVisible());
    }
    // The row shown as the current one: tinted, bold and the view's current index.
    int selectedRow() const {
        // -1 stands for no marked row yet and -2 for more than one. Once -2 is set, a further
        // marked row keeps it there, so two or three marked rows both end as a failure.
        int shown = -1;
        for (int r = 0; r < model()->rowCount(); ++r) {
            const QModelIndex step = model()->index(r, TraceModel::Step);
            if (step.data(Qt::FontRole).value<QFont>().bold() &&
                step.data(Qt::BackgroundRole).isValid())
                shown = shown == -1 ? r : -2;
        }
        // Also -1 when the single marked row is not the view's current one, so a test that gets a
        // row number back has checked the look and the view together.
        return shown >= 0 && view()->currentIndex().row() == shown ? shown : -1;
    }
    // A cell without a value gives an empty string, which is how the tests tell a variable not yet
    // assigned from one that holds a number.
    QString cell(int row, int column) const {
        return model()->index(row, column).data().toString();
    }
};

void TestTraceWindow::init() {
    failOnErrors();
    // Seven exchanges, then a second run with none.
    QVERIFY(openWindow({{5, 4, 3, 2, 2}, {2, 3, 4, 5, 5}}));
}

void TestTraceWindow::cleanup() {
    // The table window is a child of the form, so it goes too, and the next test again starts
    // without one.
    m_form.reset();
}

void TestTraceWindow::notMadeUntilOpened() {
    stepTo(10);
    // Ten statements have run by now, so stepping alone must not create the window.
    QVERIFY(!window());
    QVERIFY(traceAction());
    QCOMPARE(traceAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    auto* menu = m_form->findChild<ContextMenu*>()->menu();
    QVERIFY(menu->actions().contains(traceAction()));
    menu->close();
    // Triggers the action directly; the shortcut itself is pressed in open() further down.
    traceAction()->trigger();
    QVERIFY(window());
    QTRY_VERIFY(window()->isVisible());
    // Closing it leaves the run alone; opening it again shows the same window.
    TraceWindow* first = window();
    window()->close();
    QCOMPARE(position(), 10);
    open();
    // The same pointer shows that closing only hid the window: it was neither deleted nor made a
    // second time.
    QCOMPARE(window(), first);
}

void TestTraceWindow::openedMidRunShowsTheRowsSoFar() {
    // These 30 statements run before the window exists, so its rows can only come from what the
    // run has kept, not from following each step.
    stepTo(30);
    open();
    QCOMPARE(model()->rowCount(), 30);
    QCOMPARE(selectedRow(), 29);
    QCOMPARE(cell(0, TraceModel::Statement), QString("randomize;"));
    QCOMPARE(cell(2, TraceModel::Effect), QString("m[1] := 5"));
    QCOMPARE(cell(29, TraceModel::Statement), QString("m[y] := temp;"));
    QCOMPARE(cell(29, TraceModel::Line), QString("18"));
    // After the first exchange m = 4 5 3 2 2.
    QStringList cells;
    for (int c = TraceModel::M1; c <= TraceModel::M5; ++c)
        cells << cell(29, c);
    QCOMPARE(cells.join(u' '), QString("4 5 3 2 2"));
    // Statement 1 runs before the first loop gives x a value, so its cell is blank rather than 0.
    QCOMPARE(cell(0, TraceModel::X), QString());
    // Row 13 is statement 14, the first write: the digit is padded to a width of five, hence four
    // spaces.
    QCOMPARE(cell(13, TraceModel::Output), QString("    5"));
}

void TestTraceWindow::growsAndResetsAsTheModelTesterExpects() {
    key(Qt::Key_F5);
    open();
    // The tester listens to the model's signals from here on and turns a broken rule, such as rows
    // appearing without an insertion signal, into a test failure. It is made after open() because
    // the model comes with the window.
    QAbstractItemModelTester tester(model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model(), &QAbstractItemModel::modelReset);
    stepTo(5);
    // One row was there after F5, so reaching statement 5 brings four insertions of one row each.
    QCOMPARE(inserted.count(), 4);
    QCOMPARE(model()->rowCount(), 5);
    QCOMPARE(reset.count(), 0);
    m_form->perform([](Session& s) { s.goTo(40); });
    // A jump adds its rows in one insertion, not one for each statement passed.
    QCOMPARE(inserted.count(), 5);
    // The signal's arguments are the parent, the first row and the last row, both included: rows 5
    // to 39 are the 35 statements from 6 to 40.
    QCOMPARE(inserted.last().at(1).toInt(), 5);
    QCOMPARE(inserted.last().at(2).toInt(), 39);
    key(Qt::Key_Backspace);
    // The table holds the statements reached, not those up to the position, so going back removes
    // nothing.
    QCOMPARE(model()->rowCount(), 40);
    QCOMPARE(inserted.count(), 5);
    key(Qt::Key_F6);
    key(Qt::Key_F5);
    // The new run replaces the rows by a single reset, after which only its first statement is
    // there.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model()->rowCount(), 1);
}

void TestTraceWindow::followsBackAndGoTo() {
    stepTo(20);
    open();
    key(Qt::Key_Backspace);
    QCOMPARE(position(), 19);
    QCOMPARE(selectedRow(), 18);
    // The statement stepped back over keeps its row; only the mark moves.
    QCOMPARE(model()->rowCount(), 20);
    m_form->perform([](Session& s) { s.goTo(7); });
    QCOMPARE(selectedRow(), 6);
    // The current row is also told in words, for those who cannot see its tint or bold type.
    QVERIFY(model()
                ->index(6, 0)
                .data(Qt::AccessibleDescriptionRole)
                .toString()
                .contains("current statement"));
    key(Qt::Key_F8);
    // This step moves from statement 7 to 8, over ground already covered, so the mark moves to a
    // row that was there before.
    QCOMPARE(selectedRow(), 7);
}

void TestTraceWindow::clickGoesToTheStatement() {
    stepTo(40);
    open();
    // The window must be on the screen before the click, as the place of the row is taken from the
    // laid out view.
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    const QModelIndex target = model()->index(11, TraceModel::Statement);
    // With statement 40 current, row 11 may be scrolled out of sight, and a click needs a visible
    // place. visualRect() counts from the viewport's corner, so the click goes to the viewport and
    // not to the view.
    view()->scrollTo(target);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(target).center());
    QTRY_COMPARE(position(), 12);
    QCOMPARE(selectedRow(), 11);
    // One jump to the statement, not 28 steps back.
    QCOMPARE(m_form->session().lastMove(), Session::Move::GoTo);
    QCOMPARE(model()->rowCount(), 40);
}

// The numbers follow from the program's order: 1 is randomize, 2 to 12 deal the five cells (five
// pairs of for and assignment, then the for that ends the loop), 13 to 23 write them in the same
// pattern, 24 is writeln, 25 and 26 start the two loops, 27 compares and 28 to 30 exchange.
void TestTraceWindow::marks_data() {
    QTest::addColumn<int>("statement");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("read");
    // Columns named as the header does; statement numbers of the run 5 4 3 2 2.
    QTest::newRow("for x assigns x") << 2 << "x"
                                     << "";
    QTest::newRow("dealing assigns a cell") << 3 << "m[1]"
                                            << "";
    QTest::newRow("write reads a cell") << 14 << ""
                                        << "m[1]";
    QTest::newRow("for y reads x, assigns y") << 26 << "y"
                                              << "x";
    // Here x is 1 and y is 2, so m[x] and m[y] are the first two cells. The indexes x and y
    // themselves are not marked as read, in this row and in the exchange rows below.
    QTest::newRow("comparison reads two cells") << 27 << ""
                                                << "m[1] m[2]";
    QTest::newRow("temp := m[x]") << 28 << "temp"
                                  << "m[1]";
    QTest::newRow("m[x] := m[y]") << 29 << "m[1]"
                                  << "m[2]";
    QTest::newRow("m[y] := temp") << 30 << "m[2]"
                                  << "temp";
    QTest::newRow("writeln marks nothing") << 24 << ""
                                           << "";
}

void TestTraceWindow::marks() {
    QFETCH(int, statement);
    QFETCH(QString, assigned);
    QFETCH(QString, read);
    stepTo(statement);
    open();
    const QColor yellow(255, 255, 0);
    const QColor lightOrange(0xFF, 0xC2, 0x80);
    QStringList yellowColumns, orangeColumns, assignedWords, readWords;
    // Goes through every column, so a mark on a cell that should have none fails as surely as a
    // missing one.
    for (int c = 0; c < TraceModel::Columns; ++c) {
        const QModelIndex index = model()->index(statement - 1, c);
        const QString name = model()->headerData(c, Qt::Horizontal).toString();
        const QVariant background = index.data(Qt::BackgroundRole);
        const QString description = index.data(Qt::AccessibleDescriptionRole).toString();
        if (background.isValid() && background.value<QColor>() == yellow)
            yellowColumns << name;
        if (background.isValid() && background.value<QColor>() == lightOrange)
            orangeColumns << name;
        if (description.contains("assigned"))
            assignedWords << name;
        if (description.contains("read"))
            readWords << name;
    }
    QCOMPARE(yellowColumns.join(u' '), assigned);
    QCOMPARE(orangeColumns.join(u' '), read);
    // The words for assistive tools must name the same columns as the colours.
    QCOMPARE(assignedWords, yellowColumns);
    QCOMPARE(readWords, orangeColumns);
}

void TestTraceWindow::countsAndTheirAnnouncement() {
    stepTo(35);
    open();
    // Statements 27 and 32 are the two comparisons; 28 to 30 and 33 to 35 are the two exchanges
    // they lead to.
    QCOMPARE(counts(), QString("Statements: 35   Comparisons: 2   Exchanges: 2"));
    key(Qt::Key_Backspace);
    // Going back over statement 35 takes away m[y] := temp, the third statement of the second
    // exchange. An exchange counts only once that one is done, while its comparison at 32 still
    // stands.
    QCOMPARE(counts(), QString("Statements: 34   Comparisons: 2   Exchanges: 1"));
    auto* announcer = m_form->findChild<QStatusBar*>("Announcer");
    while (!m_form->session().ended())
        key(Qt::Key_F8);
    // 65 statements run whatever the array holds, and each exchange adds three: temp := m[x], m[x]
    // := m[y] and m[y] := temp. The comparisons are 4 + 3 + 2 + 1 = 10 for any array.
    const int statements = 65 + 3 * exchangesOf({5, 4, 3, 2, 2});
    QCOMPARE(counts(), QString("Statements: %1   Comparisons: 10   Exchanges: %2")
                           .arg(statements)
                           .arg(exchangesOf({5, 4, 3, 2, 2})));
    QCOMPARE(announcer->currentMessage(),
             QString("The sort took %1 statements, 10 comparisons and %2 exchanges")
                 .arg(statements)
                 .arg(exchangesOf({5, 4, 3, 2, 2})));
}

void TestTraceWindow::copyAsTabSeparated() {
    stepTo(3);
    open();
    // A known text goes in first, so that a copy which did nothing cannot pass on what the
    // clipboard held before.
    QGuiApplication::clipboard()->setText("before");
    window()->findChild<QPushButton*>("traceCopy")->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 5); // the header, three rows and the final line break
    QCOMPARE(lines[0].split(u'\t').size(), int(TraceModel::Columns));
    // Thirteen fields: x is 1 and m[1] is 5, while y, temp, the other four cells and the output
    // are empty but keep their tabs, so that pasted columns stay in line.
    QCOMPARE(lines[3], QString("3\t8\tm[x] := random(4)+2;\tm[1] := 5\t1\t\t\t5\t\t\t\t\t"));
    QCOMPARE(lines[4], QString());
}

void TestTraceWindow::saveCsv() {
    stepTo(12);
    open();
    QTemporaryDir dir;
    const QString path = dir.filePath("trace.csv");
    {
        // The inner block closes this file before the save, so the old text is on the disk when it
        // is to be replaced.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    QString error;
    QVERIFY2(window()->saveCsv(path, &error), qPrintable(error));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray csv = saved.readAll();
    QCOMPARE(QByteArray::fromStdString(
                 CsvWriter::toString(m_form->controller().builtIn().table().rows())),
             csv);
    QVERIFY(csv.startsWith("step,line,statement,effect,x,y,temp,m1,m2,m3,m4,m5,output\r\n"));
    // The header and twelve rows, each ended by a carriage return and line feed.
    QCOMPARE(csv.count("\r\n"), 13);
    // The effect holds a comma, so it is quoted. x has gone past its limit to 6 while y and temp
    // have no value yet.
    QVERIFY(csv.endsWith("12,7,for x := 1 to 5 do,\"x := 6, loop ends\",6,,,5,4,3,2,2,\r\n"));
}

void TestTraceWindow::saveChoosesTheFormatByName() {
    stepTo(12);
    open();
    QTemporaryDir dir;
    // Gives back the file's bytes, or the reason as text, so a failed save shows up in the
    // comparison's message.
    const auto saved = [&](const QString& name) {
        QString error;
        const QString path = dir.filePath(name);
        if (!window()->save(path, &error))
            return QByteArray("not saved: ") + error.toUtf8();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    };
    const QByteArray rows = QByteArray::fromStdString(
        CsvWriter::toString(m_form->controller().builtIn().table().rows()));
    // The page is for people: it has the window's headers, in the window's words.
    const QByteArray page = QByteArray::fromStdString(
        HtmlWriter::toString(m_form->controller().builtIn().table().rows(), model()->htmlWords()));
    QVERIFY(page.contains("<th>Step</th><th>Line</th><th>Statement</th><th>What it did</th>"));
    QCOMPARE(saved("trace.csv"), rows);
    // A name without an ending falls back to CSV; the ending of a page counts in capitals too, as
    // TRACE.HTM below shows.
    QCOMPARE(saved("trace"), rows);
    QCOMPARE(saved("trace.html"), page);
    QCOMPARE(saved("TRACE.HTM"), page);
    QCOMPARE(page.count("<tr>"), 13);
}

void TestTraceWindow::saveIntoAMissingFolderFails() {
    key(Qt::Key_F5);
    open();
    QTemporaryDir dir;
    QString error;
    QVERIFY(!window()->saveCsv(dir.filePath("no such folder/trace.csv"), &error));
    QVERIFY(!error.isEmpty());
    // The missing folder is not created, and no partly written file stays behind.
    QVERIFY(QDir(dir.path()).isEmpty());
}

// Any program's trace is a page for a name that says so, as the built-in one's is.
void TestTraceWindow::anyProgramSavesAPageByName() {
    // With i going from 1 to 2 the cells become -2 and -1, so m[2] < m[1] asks whether -1 < -2 and
    // prints FALSE.
    const pascal::Checking checking =
        pascal::check("var m: array[1..2] of integer; i: integer;\nbegin\n  for i := 1 to 2 do\n"
                      "    m[i] := i - 3;\n  writeln(m[2] < m[1])\nend.\n");
    QVERIFY(checking.ok());
    // The controller needs a source of random numbers, though this program never asks for one.
    struct NoDraws final : Random {
        int draw(int) override { return 0; }
    } random;
    ProgramController controller(random, checking.program);
    QWidget main;
    // Declared after the controller and the main widget, so it is destroyed before both.
    TraceWindow trace(controller, main);
    controller.start();
    while (!controller.run().ended())
        controller.next();
    // The run was driven to its end without the window being told, so it is brought up to date
    // here before saving.
    trace.follow();
    QTemporaryDir dir;
    const auto saved = [&](const QString& name) {
        QString error;
        const QString path = dir.filePath(name);
        if (!trace.save(path, &error))
            return QByteArray("not saved: ") + error.toUtf8();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    };
    const QByteArray page = saved(QStringLiteral("trace.html"));
    QVERIFY2(page.startsWith("<!DOCTYPE html>\n<html lang=\"en\">"), page.left(200).constData());
    // The columns come from the program's own variables in the order declared, with one for each
    // cell of the array.
    QVERIFY(page.contains("<tr><th>Step</th><th>Line</th><th>Statement</th><th>What it did</th>"
                          "<th>m[1]</th><th>m[2]</th><th>i</th><th>Printed</th></tr>\n"));
    // Statement 1 is the for, so the first assignment is step 2. It reads i and assigns m[1], and
    // m[2] stays blank as it has no value yet.
    QVERIFY(page.contains("<tr><td>2</td><td>4</td><td>m[i] := i - 3</td><td>m[1] := -2</td>"
                          "<td class=\"assigned\" title=\"assigned\">-2</td><td></td>"
                          "<td class=\"read\" title=\"read\">1</td><td></td></tr>\n"));
    QVERIFY(page.contains("<td>FALSE⏎</td></tr>\n"));
    QCOMPARE(page.count("<tr>"), 1 + controller.run().size());
    QCOMPARE(saved(QStringLiteral("TRACE.HTM")), page);
    // The CSV header drops the brackets, m1 for m[1], while the page keeps them.
    QVERIFY(saved(QStringLiteral("trace.csv")).startsWith("step,line,statement,effect,m1,m2,i,"));
}

void TestTraceWindow::printWorksheet_data() {
    QTest::addColumn<bool>("answers");
    QTest::newRow("blank") << false;
    QTest::newRow("with the answers") << true;
}

// Printed to a PDF file, as the print dialog's "Print to file" does.
void TestTraceWindow::printWorksheet() {
    QFETCH(bool, answers);
    stepTo(12);
    open();
    window()->findChild<QCheckBox*>("traceAnswers")->setChecked(answers);
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("sheet.pdf"));
    window()->printWorksheet(printer);
    QFile pdf(dir.filePath("sheet.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QTextDocument expected;
    // Built from the same record as the printed sheet, to tell whether the page count of the file
    // agrees with the layout.
    buildWorksheet(expected, m_form->session().record(), answers);
    // A run of 12 statements so far: the sheet fits one page, the answers start another.
    QCOMPARE(bytes.count("/Type /Page\n"), qsizetype(answers ? 2 : 1));
    QCOMPARE(expected.pageCount(), answers ? 2 : 1);
}

// The button opens Qt's print dialog, which the printing library brings; cancelled, it prints
// nothing and says nothing.
void TestTraceWindow::printAsksWithTheDialog() {
    stepTo(12);
    open();
    QString title;
    bool wasPrintDialog = false;
    // click() below does not return while the dialog is open, so the answer has to be arranged
    // beforehand. The timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget* dialog = QApplication::activeModalWidget();
        wasPrintDialog = qobject_cast<QPrintDialog*>(dialog) != nullptr;
        title = dialog->windowTitle();
        // Rejects whatever dialog came up, print dialog or not, so that click() returns and the
        // checks after it can report.
        static_cast<QDialog*>(dialog)->reject();
    });
    window()->findChild<QPushButton*>("tracePrint")->click();
    QVERIFY(wasPrintDialog);
    QCOMPARE(title, QString("Print worksheet"));
    QCOMPARE(window()->findChild<QLabel*>("traceStatus")->text(), QString());
}

void TestTraceWindow::printSaysWhenItsLibraryIsMissing_data() {
    QTest::addColumn<bool>("toFile");
    QTest::newRow("the print button") << false;
    QTest::newRow("printing into a file") << true;
}

// Without the library that holds Qt Print Support, printing says why instead of printing.
void TestTraceWindow::printSaysWhenItsLibraryIsMissing() {
    QFETCH(bool, toFile);
    stepTo(12);
    open();
    QStringList reported;
    // Takes the place of the reporter set in init(), since an error is expected here. It refers to
    // the local list, so it must not be called once this function has ended.
    setErrorReporter([&](const QString& text, const QString&) { reported << text; });
    // Names a library that does not exist, and is unset right after the attempt so that it cannot
    // affect what runs later.
    qputenv("SELSORT_PRINT_LIBRARY", "/nonexistent/libselsort_print.so");
    QTemporaryDir dir;
    if (toFile) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("sheet.pdf"));
        QVERIFY(!window()->printWorksheet(printer));
    } else {
        window()->findChild<QPushButton*>("tracePrint")->click();
    }
    qunsetenv("SELSORT_PRINT_LIBRARY");
    failOnErrors();
    // Failing must not leave an empty or partial PDF behind.
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    // One report, not one for each layer the failure passes through; the window's status line
    // repeats the reason.
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.front().contains("/nonexistent/libselsort_print.so"),
             qPrintable(reported.front()));
    const QString status = window()->findChild<QLabel*>("traceStatus")->text();
    QVERIFY2(status.startsWith("Not printed: ") &&
                 status.contains("/nonexistent/libselsort_print.so"),
             qPrintable(status));
}

QTEST_MAIN(TestTraceWindow)
#include "tst_tracewindow.moc"
