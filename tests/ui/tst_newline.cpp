/*
 * Plays one whole run of the program on a fixed array and checks how its single writeln statement
 * appears in the trace table model, the worksheet, the HTML page and the CSV. The session is run
 * once before the tests, which then read it through its record or a SessionLesson. The step
 * numbers found by writelnSteps lead the table, worksheet and CSV checks to their row.
 */
#include "../support/Fakes.h"
#include "IdleTimer.h"
#include "Language.h"
#include "Session.h"
#include "SessionLesson.h"
#include "Trace.h"
#include "TraceExport.h"
#include "side/TraceModel.h"
#include "side/Worksheet.h"

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using language::Language;

Q_DECLARE_METATYPE(Language)

namespace {

constexpr std::array<int, kCells> kArray{4, 3, 5, 2, 2};

// QTextTableCell gives no text directly, so the text is selected from the cell's first cursor
// position to its last.
QString cellText(QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Looks at the root frame's direct children, so a table nested inside another is not seen. Returns
// null when there is none, which the caller has to check.
QTextTable* lastTable(QTextDocument& document) {
    QTextTable* last = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            last = table;
    return last;
}

} // namespace

// writeln starts one new line: the trace table, its page and the worksheet say so in words and
// mark that one line break once, though the screen gains two for it. The CSV keeps the screen's
// text as data.
class TestNewLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void traceTable_data();
    void traceTable();
    void worksheet_data();
    void worksheet();
    void htmlPage();
    void csvKeepsTheScreensText();

private:
    static void languages();
    // The statements of the run that are writeln, counted from 1.
    std::vector<int> writelnSteps() const;

    ScriptedRandom m_random;
    IdleTimer m_timer;
    std::unique_ptr<Session> m_session;
};

void TestNewLine::initTestCase() {
    m_session = std::make_unique<Session>(m_timer, m_random);
    m_session->chooseArray(kArray);
    m_session->formCreate();
    m_session->startClick();
    while (!m_session->ended())
        m_session->nextClick();
    // The tests below rest on exactly one writeln: csvKeepsTheScreensText takes front() of the
    // list, and a loop over an empty list would pass without checking anything.
    QCOMPARE(writelnSteps().size(), std::size_t(1));
}

// Runs after each test function and each data row, so htmlPage finds the English words whatever
// language was loaded before it.
void TestNewLine::cleanup() {
    language::load(Language::English);
}

void TestNewLine::languages() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QString>("newLine");
    QTest::newRow("en") << Language::English << "new line";
    QTest::newRow("ru") << Language::Russian << "новая строка";
}

std::vector<int> TestNewLine::writelnSteps() const {
    std::vector<int> steps;
    const TraceTable table = traceOf(m_session->record());
    for (const TraceRow& row : table.rows())
        if (row.statement == "writeln;")
            steps.push_back(row.step);
    return steps;
}

void TestNewLine::traceTable_data() {
    languages();
}

void TestNewLine::traceTable() {
    QFETCH(Language, lang);
    QFETCH(QString, newLine);
    language::load(lang);
    const SessionLesson lesson(*m_session);
    TraceModel model(lesson);
    model.follow();
    for (int step : writelnSteps()) {
        // Steps count from 1 and model rows from 0: step 5 is row 4.
        const int row = step - 1;
        QCOMPARE(model.index(row, TraceModel::Statement).data().toString(), QString("writeln;"));
        QCOMPARE(model.index(row, TraceModel::Effect).data().toString(), newLine);
        QCOMPARE(model.index(row, TraceModel::Output).data().toString(), QString("⏎"));
    }
    // The copy is the table as shown.
    QVERIFY(!model.tabSeparated().contains("⏎⏎"));
    // With a tab on either side the words must fill a whole cell, and do so once in the copied
    // table.
    QCOMPARE(model.tabSeparated().count("\t" + newLine + "\t"), 1);
}

void TestNewLine::worksheet_data() {
    languages();
}

void TestNewLine::worksheet() {
    QFETCH(Language, lang);
    language::load(lang);
    QTextDocument document;
    buildWorksheet(document, m_session->record(), true);
    QTextTable* answers = lastTable(document);
    QVERIFY(answers);
    // Step, line, statement, the variables, then what was printed.
    const int printed = answers->columns() - 1;
    // Here the step is the row number unchanged, because row 0 comes before the first step: step 5
    // is row 5, where the trace model has row 4.
    for (int step : writelnSteps()) {
        QCOMPARE(cellText(*answers, step, 2), QString("writeln;"));
        QCOMPARE(cellText(*answers, step, printed), QString("⏎"));
    }
    QVERIFY(!document.toPlainText().contains("⏎⏎"));
}

void TestNewLine::htmlPage() {
    const SessionLesson lesson(*m_session);
    TraceModel model(lesson);
    model.follow();
    const QString page =
        QString::fromStdString(HtmlWriter::toString(lesson.table().rows(), model.htmlWords()));
    QVERIFY(page.contains("<td>writeln;</td><td>new line</td>"));
    QVERIFY(!page.contains("⏎⏎"));
}

void TestNewLine::csvKeepsTheScreensText() {
    const TraceTable table = traceOf(m_session->record());
    const auto fields = fieldsOf(table.row(writelnSteps().front()));
    // The CSV puts no words to the line break: one field stays empty and another holds the raw
    // characters, two CR LF pairs for the one writeln.
    QCOMPARE(fields[3], std::string());
    QCOMPARE(fields[12], std::string("\r\n\r\n"));
    QVERIFY(CsvWriter::toString(table.rows()).find("new line") == std::string::npos);
}

QTEST_MAIN(TestNewLine)
#include "tst_newline.moc"
