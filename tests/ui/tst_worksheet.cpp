/*
 * Checks the printable worksheet at three depths: the document laid out from a run, the PDF file
 * written from it, and the printing that goes on beside a live window. Short sheets come from real
 * recorded sorts, whose row counts can be worked out by hand. Long ones come from a made-up run
 * that invents each statement when asked and counts the asking, so the limits on rows can be
 * tested cheaply. The last test follows the printing page by page through a watcher, which also
 * presses Cancel or quits at a chosen page.
 */
#include "../support/Fakes.h"
#include "Choices.h"
#include "Listing.h"
#include "Trace.h"
#include "side/Worksheet.h"
#include "side/WorksheetPrint.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <QWidget>

#include <optional>

namespace {

// The array is passed in directly, so the random source is left without any numbers dealt to it.
RunRecord runOf(std::array<int, kCells> array) {
    ScriptedRandom unused;
    return recordWholeRun(unused, array);
}

// Looks only at frames directly under the root; a table nested inside another frame would not be
// found. The document owns the tables, so the pointers last no longer than it does.
std::vector<QTextTable*> tablesOf(QTextDocument& document) {
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    return tables;
}

// A run of any length: x counts the statements.
class CountingRun final : public lesson::Run {
public:
    // With `places` places in all, x and others that never change.
    explicit CountingRun(long statements, int places = 1) : m_statements(statements) {
        // Starts at 1 because x is already in the list from the member's initializer: places = 3
        // gives x, y1 and y2.
        for (int i = 1; i < places; ++i)
            m_places.push_back({"y" + std::to_string(i), "y" + std::to_string(i)});
    }
    const std::vector<lesson::Place>& places() const override { return m_places; }
    const std::vector<std::string>& listing() const override { return m_listing; }
    std::uint64_t run() const override { return 1; }
    // Reached, position and longest are one number, so the run always stands at its end.
    long reached() const override { return m_statements; }
    long position() const override { return m_statements; }
    long longest() const override { return m_statements; }
    bool ended() const override { return true; }
    lesson::Step step(long n) const override {
        // Counted so that a test can see how many statements the worksheet really asked for. It is
        // mutable because step() is const.
        ++asked;
        lesson::Step step{
            n, 3, "x := x + 1", {}, std::nullopt, {std::to_string(n)}, {Mark::Assigned}, ""};
        // The step starts with one value and one mark, those of x. Both lists are stretched to one
        // entry for each place, as a row has a cell for each.
        step.values.resize(m_places.size());
        step.marks.resize(m_places.size(), Mark::None);
        return step;
    }
    lesson::Counts counts(long statements) const override { return {statements, 0, 0}; }
    lesson::Prompt prompt() const override { return {}; }
    lesson::Words start() const override { return {}; }

    mutable long asked = 0;

private:
    long m_statements;
    std::vector<lesson::Place> m_places{{"x", "x"}};
    std::vector<std::string> m_listing{"begin", "  repeat", "    x := x + 1", "  until false",
                                       "end."};
};

// The line break in the pattern matters: without it the PDF's "/Type /Pages" entry, the tree that
// holds the pages, would be counted as well.
int pagesOf(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n"));
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptySheet();
    void answers();
    void pdfReplacesAFileWhole();
    void pdfIntoAMissingFolder();
    void aLongRunGivesItsFirstStatements_data();
    void aLongRunGivesItsFirstStatements();
    void printedAsideAndCancelled_data();
    void printedAsideAndCancelled();
};

void TestWorksheet::emptySheet() {
    const RunRecord record = runOf({2, 2, 2, 3, 2});
    QTextDocument document;
    buildWorksheet(document, record, false);
    const QString text = document.toPlainText();
    // The listing is numbered from 1, as the lines are on paper, so entry 0 is not looked at.
    for (int i = 1; i <= kListingLines; ++i)
        QVERIFY2(text.contains(QString::fromUtf8(listing()[i].text.data(),
                                                 qsizetype(listing()[i].text.size()))),
                 qPrintable(QString::number(i)));
    QVERIFY(text.contains("The array dealt: 2, 2, 2, 3, 2"));
    const auto tables = tablesOf(document);
    // Without the answers there is only the table to fill in.
    QCOMPARE(tables.size(), std::size_t(1));
    // 65 statements for any array and three more for its one exchange, the 3 with the last 2, make
    // 68; the added 1 is the header row. With the header as row 0, row n belongs to step n.
    QCOMPARE(tables[0]->rows(), 1 + 68);
    // Only the step numbers are printed: the rest is the class's to fill in.
    QCOMPARE(tables[0]->cellAt(68, 0).firstCursorPosition().block().text(), QString("68"));
    QCOMPARE(tables[0]->cellAt(68, 2).firstCursorPosition().block().text().trimmed(), QString());
}

void TestWorksheet::answers() {
    const RunRecord record = runOf({5, 4, 3, 2, 2});
    QTextDocument blank;
    buildWorksheet(blank, record, false);
    QTextDocument withAnswers;
    buildWorksheet(withAnswers, record, true);
    const auto tables = tablesOf(withAnswers);
    // First the table to fill in, then the one with the answers.
    QCOMPARE(tables.size(), std::size_t(2));
    const int rows = 65 + 3 * exchangesOf({5, 4, 3, 2, 2});
    QCOMPARE(tables[1]->rows(), 1 + rows);
    QCOMPARE(tables[1]->cellAt(rows, 2).firstCursorPosition().block().text(), QString("end."));
    // Step 3 deals 5 into m[1]. The step, the line, the statement, x, y and temp take columns 0 to
    // 5, so m[1] is column 6.
    QCOMPARE(tables[1]->cellAt(3, 6).firstCursorPosition().block().text(), QString("5"));
    QVERIFY(withAnswers.pageCount() > blank.pageCount());
}

void TestWorksheet::pdfReplacesAFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.pdf");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Older contents that are not a PDF, so anything left of them would show at the start or the
    // end of the file.
    old.write("an older worksheet");
    old.close();
    QString error;
    QVERIFY2(writeWorksheetPdf(path, runOf({2, 3, 4, 5, 5}), true, &error), qPrintable(error));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // The end mark shows that the PDF was finished and not cut short.
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    // Only the worksheet itself may be left in the folder, no temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"lesson.pdf"});
}

void TestWorksheet::pdfIntoAMissingFolder() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(!writeWorksheetPdf(dir.filePath("missing/lesson.pdf"), runOf({2, 2, 2, 2, 2}), false,
                               &error));
    QVERIFY(!error.isEmpty());
    // Neither the folder nor any part of the file may have been made.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestWorksheet::aLongRunGivesItsFirstStatements_data() {
    QTest::addColumn<long>("statements");
    QTest::addColumn<int>("places");
    QTest::addColumn<long>("rows");
    // Two limits are tried from both sides: the rows with one place, and the cells with 100
    // places, where the division rounds down to whole rows.
    const long most = kWorksheetMostStatements;
    // A row has a cell for the step, the line, the statement, each place and the output.
    const long wide = kWorksheetMostCells / (100 + 4);
    QTest::newRow("a short run") << 20L << 1 << 20L;
    QTest::newRow("the longest whole") << most << 1 << most;
    QTest::newRow("one statement more") << most + 1 << 1 << most;
    QTest::newRow("a very long run") << 100000L << 1 << most;
    QTest::newRow("100 places, the most rows of them") << wide << 100 << wide;
    QTest::newRow("100 places, one statement more") << wide + 1 << 100 << wide;
    // One row alone is over the cell limit here, and the division would give 0, yet the sheet
    // keeps one row.
    QTest::newRow("more places than cells, one row") << 10L << int(kWorksheetMostCells) << 1L;
}

void TestWorksheet::aLongRunGivesItsFirstStatements() {
    QFETCH(long, statements);
    QFETCH(int, places);
    QFETCH(long, rows);
    const CountingRun run(statements, places);
    const WorksheetText sheet = worksheetOf(run, true);
    // Only the rows on the sheet are asked of the run.
    QCOMPARE(run.asked, rows);
    QCOMPARE(sheet.shown, rows);
    // A run exactly at the limit is not cut and gets no note; one statement more brings both.
    QCOMPARE(sheet.cut(), rows < statements);
    const QString note = QStringLiteral("The run has %1 statements; the worksheet holds the "
                                        "first %2 of them.")
                             .arg(statements)
                             .arg(rows);
    QCOMPARE(sheet.html.contains(note), rows < statements);
    // Laying out a table with as many columns as the cell limit is left out; for that row the text
    // checks above have to do.
    if (places > 100)
        return;
    QTextDocument document;
    layWorksheet(document, sheet);
    const auto tables = tablesOf(document);
    QCOMPARE(tables.size(), std::size_t(2));
    // The table to fill in and the answers are cut to the same length, each with its header row.
    for (QTextTable* table : tables)
        QCOMPARE(long(table->rows()), 1 + rows);
    QVERIFY(document.toPlainText().contains(
        rows == 1 ? QStringLiteral("after the 1 statement")
                  : QStringLiteral("after each of the %1 statements").arg(rows)));
}

void TestWorksheet::printedAsideAndCancelled_data() {
    // The page after which Cancel is pressed, or the application told to quit (as a signal to
    // end it does); 0 for none.
    QTest::addColumn<int>("cancelAfter");
    QTest::addColumn<bool>("quit");
    QTest::newRow("printed whole") << 0 << false;
    QTest::newRow("cancelled after the first page") << 1 << false;
    QTest::newRow("cancelled after the third page") << 3 << false;
    // Last: a quit leaves its mark on the thread's event loops until the next exec().
    QTest::newRow("told to quit after the second page") << 2 << true;
}

void TestWorksheet::printedAsideAndCancelled() {
    QFETCH(int, cancelAfter);
    QFETCH(bool, quit);
    // The run is a temporary that is gone after this line, so the sheet has to carry everything
    // the printing needs.
    const WorksheetText sheet = worksheetOf(CountingRun(kWorksheetMostStatements), true);
    QTextDocument laidOut;
    layWorksheet(laidOut, sheet);
    const int pages = laidOut.pageCount();
    // Cancelling after page 3 proves something only if a fourth page was still to come.
    QVERIFY(pages > 3);
    QWidget window;
    window.show();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Told on the window's thread while the pages are printed elsewhere: the window's events go
    // on during the printing.
    QList<int> told;
    bool onWindowThread = true;
    // Pages are counted from 1, so a cancelAfter of 0 matches none and the whole sheet is printed.
    setPrintWatcher([&](int done, int all) {
        onWindowThread = onWindowThread && QThread::currentThread() == window.thread();
        told << done;
        QCOMPARE(all, pages);
        if (done == cancelAfter && quit)
            QCoreApplication::exit(0);
        else if (done == cancelAfter)
            window.findChild<QProgressDialog*>()->findChild<QPushButton*>()->click();
    });
    bool abandoned = false;
    // Returns only when the printing has ended one way or another, so everything checked below is
    // settled by then.
    const PrintEnd end = printAside(&window, sheet, writer, 0, 0, [&] { abandoned = true; });
    // The watcher refers to locals of this test, so it is removed before they go.
    setPrintWatcher(nullptr);
    buffer.close();
    QVERIFY(onWindowThread);
    QCOMPARE(end, cancelAfter ? PrintEnd::Cancelled : PrintEnd::Printed);
    // The callback runs when the printing is given up, by Cancel or by a quit, and not after a
    // whole print.
    QCOMPARE(abandoned, cancelAfter > 0);
    // Cancel stops the printing right after the page it saw; a quit, after the one being printed
    // when the window's thread heard of it.
    const int printed = cancelAfter ? cancelAfter : pages;
    // A quit can be heard only once the next page has begun, and that page's news still comes.
    QVERIFY2(told.size() == printed || (quit && told.size() == printed + 1),
             qPrintable(QString::number(told.size())));
    // The last page number told equals how many were told, so none was skipped or told twice on
    // the way.
    QCOMPARE(told.back(), told.size());
    QVERIFY2(pagesOf(pdf) == printed || (quit && pagesOf(pdf) == printed + 1),
             qPrintable(QString::number(pagesOf(pdf))));
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
