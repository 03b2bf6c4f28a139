/*
 * Checks the table made from a recorded run and its CSV and HTML forms. Run steps an array to the
 * end through a Session; traceOf then turns the session's record into a TraceTable, one row per
 * statement, whose rows CsvWriter and HtmlWriter take as input. everyArray holds each row against
 * the recorded state it describes, followsTheRecord watches a table keep up with a session that is
 * still moving, and the remaining tests compare the writers' results with a stored file, pieces of
 * markup and single fields.
 */
#include "../support/Fakes.h"
#include "Choices.h"
#include "Session.h"
#include "Trace.h"
#include "TraceExport.h"

#include <QFile>
#include <QTest>

#include <sstream>
#include <string>

namespace {

// A whole run of the array stepped by hand through a session, as the window records it.
struct Run {
    FakeTimer timer;
    ScriptedRandom random;
    Session session{timer, random};

    explicit Run(const std::vector<int>& array) {
        // The values are queued before the first statement that draws one. When the constructor
        // returns, the run has ended and the record is complete.
        random.deal(array);
        session.formCreate();
        session.startClick();
        while (!session.ended())
            session.nextClick();
    }
};

// Returns the first listing line marked as assigned, counted from 1, or 0 when none is, as in the
// state after the last statement.
int highlightedLine(const Snapshot& state) {
    for (int i = 1; i <= kListingLines; ++i)
        if (state.display.codem[i].mark == Mark::Assigned)
            return i;
    return 0;
}

// Finds the box on display for a variable index. The cells of mm are counted from 1, so M1 gives
// mm[1] and M1 + 4 gives mm[5]. The reference points into state, which has to outlive it.
const Box& box(const Snapshot& state, int variable) {
    switch (static_cast<Variable>(variable)) {
    case Variable::X:
        return state.display.xx;
    case Variable::Y:
        return state.display.yy;
    case Variable::Temp:
        return state.display.lTemp;
    default:
        return state.display.mm[variable - static_cast<int>(Variable::M1) + 1];
    }
}

// The number behind the box that the function above returns. There is one even where the box shows
// no value, so everyArray asks only for variables that have a value in the row.
int value(const Snapshot& state, int variable) {
    switch (static_cast<Variable>(variable)) {
    case Variable::X:
        return state.x;
    case Variable::Y:
        return state.y;
    case Variable::Temp:
        return state.temp;
    default:
        return state.m[variable - static_cast<int>(Variable::M1) + 1];
    }
}

FiveValues fiveOf(const std::vector<int>& array) {
    // Starts from zeros and copies the whole array, which must therefore hold no more elements
    // than FiveValues.
    FiveValues values{};
    std::copy(array.begin(), array.end(), values.begin());
    return values;
}

} // namespace

class TestTraceTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyArray();
    void followsTheRecord();
    void csvOfAKnownArray();
    void csvField_data();
    void csvField();
    void csvToAFailedStream();
    void htmlOfAKnownArray();
    void htmlEscape_data();
    void htmlEscape();
};

// Compares each row with the state it was built from, for every array the program can deal.
void TestTraceTable::everyArray() {
    // Five cells with values from 2 to 5 make 4 * 4 * 4 * 4 * 4 = 1024 arrays.
    for (int n = 0; n < 1024; ++n) {
        const std::vector<int> array = arrayNumber(n);
        const QByteArray name = QByteArray::number(n);
        Run run(array);
        const RunRecord& record = run.session.record();
        const TraceTable table = traceOf(record);
        const int exchanges = exchangesOf(fiveOf(array));
        QVERIFY2(record.complete(), name);
        // A run without exchanges has 65 statements: 12 to fill, 12 to print and end the line, 29
        // to sort, 11 to print again and 1 to reset. An exchange adds three, so 5 4 3 2 2 with its
        // nine takes 92. The ten comparisons are the pairs that five cells form.
        QCOMPARE(table.size(), 65 + 3 * exchanges);
        QCOMPARE(table.counts(), (TraceCounts{table.size(), 10, exchanges}));

        std::string screen;
        for (int k = 1; k <= table.size(); ++k) {
            const TraceRow& row = table.row(k);
            const Snapshot& state = record.after(k);
            const bool last = k == table.size();
            const QByteArray where = name + " statement " + QByteArray::number(k);
            QCOMPARE(row.step, k);
            QCOMPARE(last, state.lastStep == kLastStep);
            // The last statement resets the display and leaves no line highlighted; its row names
            // the end of the listing instead.
            if (last) {
                QCOMPARE(row.line, kListingLines);
                QCOMPARE(row.statement, std::string("end."));
                QCOMPARE(highlightedLine(state), 0);
            } else {
                QVERIFY2(row.line == highlightedLine(state), where);
                std::string said = row.statement;
                // The announcement has the statement without its semicolon, then a colon and the
                // effect if there is one.
                if (said.ends_with(';'))
                    said.pop_back();
                if (!row.effect.empty())
                    said += ": " + row.effect.english();
                QVERIFY2(said == state.announcement.english(), where);
            }
            for (int v = 0; v < kVariables; ++v) {
                const auto i = static_cast<std::size_t>(v);
                const Box& shown = box(state, v);
                const QByteArray which = where + " variable " + QByteArray::number(v);
                // While the run goes, a box shows a value exactly when it has been assigned.
                if (!last)
                    QVERIFY2(row.values[i].has_value() == (shown.text != kUnknown), which);
                // This holds for the last row too. Its boxes are back to unknown, so the value is
                // compared with the number in the state and not with the text shown.
                if (row.values[i])
                    QVERIFY2(*row.values[i] == value(state, v), which);
                QVERIFY2(row.marks[i] == shown.mark, which);
                // A value may change only where it is marked assigned. The reverse is not
                // required, as an assignment can repeat a value: 3 5 2 4 4 puts 5 into temp three
                // times running.
                if (k > 1 && row.values[i] != table.row(k - 1).values[i])
                    QVERIFY2(row.marks[i] == Mark::Assigned, which);
            }
            screen += row.output;
        }
        // Line breaks aside, the outputs in order are the screen at the end.
        std::string shown = record.states.back().display.Memo1.text();
        // A write goes ahead of a final CR LF, so a break can stand after text that was written
        // later; with the breaks removed, both strings keep the same order.
        std::erase_if(screen, [](char c) { return c == '\r' || c == '\n'; });
        std::erase_if(shown, [](char c) { return c == '\r' || c == '\n'; });
        QVERIFY2(screen == shown, name);
        QCOMPARE(table.rows().back().effect.english(), std::string(kEndMessage));
    }
}

// Rows grow with the record; a new run replaces them; counts cover the rows asked for.
void TestTraceTable::followsTheRecord() {
    FakeTimer timer;
    ScriptedRandom random;
    random.deal({5, 4, 3, 2, 2});
    random.deal({2, 3, 4, 5, 5});
    Session session(timer, random);
    session.formCreate();
    TraceTable table;
    session.startClick();
    QCOMPARE(table.follow(session.record(), session.run()), TraceTable::Change::Replaced);
    QCOMPARE(table.size(), 1);
    QCOMPARE(table.follow(session.record(), session.run()), TraceTable::Change::None);
    session.goTo(40);
    QCOMPARE(table.follow(session.record(), session.run()), TraceTable::Change::Grew);
    QCOMPARE(table.size(), 40);
    // Back moves the position but leaves the 40 recorded statements in place, so the table has
    // nothing to do.
    session.back();
    QCOMPARE(table.follow(session.record(), session.run()), TraceTable::Change::None);
    QCOMPARE(table.size(), 40);
    while (!session.ended())
        session.nextClick();
    // Takes the table from 40 rows to 92; growing in stages must give the same rows as traceOf
    // builds in one go.
    table.follow(session.record(), session.run());
    const TraceTable whole = traceOf(session.record());
    QVERIFY(table.rows() == whole.rows());
    QCOMPARE(table.counts(), (TraceCounts{table.size(), 10, exchangesOf({5, 4, 3, 2, 2})}));
    // Rows 27 and 32 compare, 30 and 35 complete the first two exchanges.
    QCOMPARE(table.counts(35), (TraceCounts{35, 2, 2}));
    // The second exchange takes statements 33 to 35, so with one row less it is not counted yet.
    QCOMPARE(table.counts(34), (TraceCounts{34, 2, 1}));
    QCOMPARE(table.counts(26), (TraceCounts{26, 0, 0}));

    session.startClick();
    QCOMPARE(table.follow(session.record(), session.run()), TraceTable::Change::Replaced);
    QCOMPARE(table.size(), 1);
}

void TestTraceTable::csvOfAKnownArray() {
    Run run({2, 2, 2, 3, 2});
    const std::string csv = CsvWriter::toString(traceOf(run.session.record()).rows());
    QFile golden(QFINDTESTDATA("trace_22232.csv"));
    // Read without the Text flag, so that the line ends are compared byte for byte as well.
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    if (csv != expected.toStdString()) {
        // Left beside the test for a look at the difference.
        QFile actual("trace_22232.actual.csv");
        if (actual.open(QIODevice::WriteOnly))
            actual.write(csv.data(), static_cast<qint64>(csv.size()));
    }
    QCOMPARE(QByteArray::fromStdString(csv), expected);
}

void TestTraceTable::csvField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "x := 1"
                           << "x := 1";
    QTest::newRow("empty") << ""
                           << "";
    // A field is quoted when it holds a comma, a quote or a line break, and a quote inside it is
    // doubled.
    QTest::newRow("comma") << "x := 6, loop ends"
                           << "\"x := 6, loop ends\"";
    QTest::newRow("quote") << "say \"hi\""
                           << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "a\r\nb"
                                << "\"a\r\nb\"";
    QTest::newRow("bare LF") << "\n"
                             << "\"\n\"";
    QTest::newRow("Cyrillic") << "Программа закончена..."
                              << "Программа закончена...";
    // What a spreadsheet would take for a formula is quoted and starts with a quote mark.
    QTest::newRow("equals") << "=1+2"
                            << "\"'=1+2\"";
    QTest::newRow("plus") << "+A1"
                          << "\"'+A1\"";
    QTest::newRow("minus") << "-2+3"
                           << "\"'-2+3\"";
    QTest::newRow("at") << "@SUM(A1)"
                        << "\"'@SUM(A1)\"";
    QTest::newRow("formula with a comma and quotes") << "=HYPERLINK(\"x\",1)"
                                                     << "\"'=HYPERLINK(\"\"x\"\",1)\"";
    QTest::newRow("a sign alone") << "-"
                                  << "\"'-\"";
    // A plain number, exponent included, keeps its leading sign and stays unquoted; with a blank
    // behind it, it counts as text and gets the quote mark.
    QTest::newRow("negative number") << "-5"
                                     << "-5";
    QTest::newRow("signed number") << "+17"
                                   << "+17";
    QTest::newRow("negative fraction") << "-2.5E+01"
                                       << "-2.5E+01";
    QTest::newRow("number and a blank") << "-5 "
                                        << "\"'-5 \"";
    QTest::newRow("equals inside") << "x = 1"
                                   << "x = 1";
}

void TestTraceTable::csvField() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(CsvWriter::field(text.toStdString())), written);
}

void TestTraceTable::csvToAFailedStream() {
    std::ostringstream out;
    // The stream has failed before the first byte, so write has to report it through its result.
    // The Run and the table below are temporaries that last until the whole expression is done,
    // which keeps the rows alive during the call.
    out.setstate(std::ios::badbit);
    QVERIFY(!CsvWriter::write(out, traceOf(Run({5, 4, 3, 2, 2}).session.record()).rows()));
}

void TestTraceTable::htmlOfAKnownArray() {
    Run run({2, 2, 2, 3, 2});
    const TraceTable table = traceOf(run.session.record());
    const QString html = QString::fromStdString(HtmlWriter::toString(table.rows()));
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.contains("<meta charset=\"utf-8\">"));
    QVERIFY(html.contains("<tr><th>step</th><th>line</th><th>statement</th><th>effect</th>"
                          "<th>x</th><th>y</th><th>temp</th><th>m1</th>"));
    // A header row and a row a statement.
    QCOMPARE(html.count("<tr>"), table.size() + 1);
    // Statement 3 deals m[1] := 2: the cell assigned, in class and in words.
    QVERIFY(html.contains("<tr><td>3</td><td>8</td><td>m[x] := random(4)+2;</td><td>m[1] := "
                          "2</td><td>1</td><td></td><td></td><td class=\"assigned\" "
                          "title=\"assigned\">2</td>"));
    // The comparisons read two cells.
    QCOMPARE(html.count("class=\"read\""), html.count("class=\"read\" title=\"read\""));
    QVERIFY(html.contains("m[x]&gt;m[y]"));
    QVERIFY(html.endsWith("</html>\n"));
}

void TestTraceTable::htmlEscape_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "x := 1"
                           << "x := 1";
    QTest::newRow("comparison") << "m[x]>m[y]"
                                << "m[x]&gt;m[y]";
    QTest::newRow("markup") << "<b>&\""
                            << "&lt;b&gt;&amp;&quot;";
    // A CR LF pair becomes one visible return sign, so two pairs give two; a CR without LF is not
    // taken for a break and stays.
    QTest::newRow("line breaks") << "    2\r\n\r\n"
                                 << "    2\u23CE\u23CE";
    QTest::newRow("lone CR kept") << "a\rb"
                                  << "a\rb";
    QTest::newRow("Russian") << "Программа закончена..."
                             << "Программа закончена...";
}

void TestTraceTable::htmlEscape() {
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(QString::fromStdString(HtmlWriter::escape(text.toStdString())), escaped);
}

QTEST_GUILESS_MAIN(TestTraceTable)
#include "tst_tracetable.moc"
