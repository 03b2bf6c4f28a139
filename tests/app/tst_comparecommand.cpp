/*
 * Runs the compare command in-process on options filled in by hand and judges it by its return
 * status and by what it wrote to the two streams. Most tests call it through compare, which
 * captures both streams as strings, and then read the table with parse, which returns an empty
 * list when the header, line ends or field count are wrong. Expected counts follow from how the
 * sorts work, such as n(n-1)/2 comparisons for n values. A filled compareArray gives one run per
 * program on that array; an empty one gives generated arrays for the sizes from smallest to
 * largest.
 */
#include "CompareCommand.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

namespace {

// Members stand in the order of the CSV columns, because parse fills a Row by position. The counts
// are doubles so that QCOMPARE can set them against computed doubles such as n * (n - 1) / 2.
struct Row {
    QString program;
    int size = 0;
    QString array;
    double statements = 0;
    double comparisons = 0;
    double assignments = 0;
    double exchanges = 0;
    QString sorted;
};

// Parsed back as a reader of the CSV would: a header, then one record a line.
QList<Row> parse(const std::string& csv) {
    // A table ending in "\r\n" leaves an empty last piece, which takeLast must find; a missing
    // final line end or bare "\n" endings are thus rejected.
    QStringList lines = QString::fromStdString(csv).split(QStringLiteral("\r\n"));
    if (lines.isEmpty() || lines.takeLast() != QString())
        return {};
    // Empty output splits into a single empty string, already taken off above, so the list can be
    // empty here and takeFirst must not be reached.
    if (lines.isEmpty() ||
        lines.takeFirst() !=
            QStringLiteral(
                "program,size,array,statements,comparisons,cell_assignments,exchanges,sorted"))
        return {};
    QList<Row> rows;
    for (const QString& line : lines) {
        // Quotes get no special treatment: a quoted field with a comma in it would split in two
        // and fail the count of 8.
        const QStringList f = line.split(u',');
        if (f.size() != 8)
            return {};
        // Text that is not a number converts to 0 without failing the parse, so a bad figure shows
        // up as a wrong value in the tests, not as an empty list.
        rows.append({f[0], f[1].toInt(), f[2], f[3].toDouble(), f[4].toDouble(), f[5].toDouble(),
                     f[6].toDouble(), f[7]});
    }
    return rows;
}

// Overwrites both strings on each call, so a test may pass the same ones again without clearing
// them.
int compare(const StartOptions& options, std::string& out, std::string& errors) {
    std::ostringstream o;
    std::ostringstream e;
    const int status = runCompareCommand(options, o, e);
    out = o.str();
    errors = e.str();
    return status;
}

} // namespace

// Declared in a .cpp file, so the moc output has to be included at the end of it. Qt Test pairs a
// slot with the one of the same name plus _data and runs it once for each row added there.
class TestCompareCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneArray();
    void sizes();
    void sameSeedSameTable();
    void saysWhetherEachRunSorted_data();
    void saysWhetherEachRunSorted();
    void failures_data();
    void failures();
    void programText_data();
    void programText();
    void formulaName();
    void fullDisk();
};

// Derived by hand: each sort's comparisons and exchanges on 5 4 3 2 1.
void TestCompareCommand::oneArray() {
    StartOptions options;
    // Three programs go by name and one by path; the table shows the path as its file name without
    // ".pas".
    options.compare = {"bubble_sort", "insertion_sort", "selection_sort",
                       QStringLiteral(SOURCE_DIR "/examples/bubble_sort_flag.pas")};
    options.compareArray = {5, 4, 3, 2, 1};
    std::string out;
    std::string errors;
    QCOMPARE(compare(options, out, errors), 0);
    QCOMPARE(errors, std::string());
    const QList<Row> rows = parse(out);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0].program, QStringLiteral("bubble_sort"));
    QCOMPARE(rows[3].program, QStringLiteral("bubble_sort_flag"));
    for (const Row& row : rows) {
        QCOMPARE(row.size, 5);
        QCOMPARE(row.array, QStringLiteral("given"));
        QCOMPARE(row.sorted, QStringLiteral("yes"));
    }
    // In a reversed array each of the 4 + 3 + 2 + 1 = 10 pairs is out of order, so each comparison
    // leads to an exchange, and an exchange counts as 2 cell assignments: 20.
    QCOMPARE(rows[0].comparisons, 10.0);
    QCOMPARE(rows[0].exchanges, 10.0);
    QCOMPARE(rows[0].assignments, 20.0);
    // Insertion sort shifts: 4 + 3 + 2 + 1 shifts and 4 insertions, no exchange.
    QCOMPARE(rows[1].comparisons, 10.0);
    QCOMPARE(rows[1].exchanges, 0.0);
    QCOMPARE(rows[1].assignments, 14.0);
    // Selection sort: 1 with 5 and 2 with 4, 3 left in place.
    QCOMPARE(rows[2].comparisons, 10.0);
    // After 1 2 3 4 5 is reached by the second exchange, later passes find their minimum in place,
    // which must not count as an exchange.
    QCOMPARE(rows[2].exchanges, 2.0);
    // The flag changes nothing on the worst array but the passes it stops.
    QCOMPARE(rows[3].comparisons, 10.0);
    QCOMPARE(rows[3].exchanges, 10.0);
    // Keeping the flag costs extra statements; only the direction is checked, not the amount.
    QVERIFY(rows[3].statements > rows[0].statements);
}

// The cases the catalogue names and what each sort does in them, over 5..8 with 3 arrays each.
void TestCompareCommand::sizes() {
    StartOptions options;
    options.compare = {"bubble_sort", "bubble_sort_flag", "insertion_sort", "selection_sort"};
    options.smallest = 5;
    options.largest = 8;
    options.arrays = 3;
    options.seed = 7;
    std::string out;
    std::string errors;
    QCOMPARE(compare(options, out, errors), 0);
    const QList<Row> rows = parse(out);
    // Three rows a size for three of them; selection sort has no worst array.
    QCOMPARE(rows.size(), 4 * 3 + 4 * 3 + 4 * 3 + 4 * 2);
    // The row count just checked is 12 + 12 + 12 + 8 = 44 over four sizes; this counter makes sure
    // of the random share of it.
    int random = 0;
    for (const Row& row : rows) {
        const double n = row.size;
        // The number of distinct pairs, from 10 for n = 5 to 28 for n = 8.
        const double pairs = n * (n - 1) / 2;
        QVERIFY(row.size >= 5 && row.size <= 8);
        QCOMPARE(row.sorted, QStringLiteral("yes"));
        if (row.array == QStringLiteral("random")) {
            ++random;
            // These two compare the same number of times whatever the order of the values. The
            // figure equals pairs although three arrays were run, so a random row gives counts per
            // array, not totals.
            if (row.program == QStringLiteral("bubble_sort") ||
                row.program == QStringLiteral("selection_sort"))
                QCOMPARE(row.comparisons, pairs);
            // Insertion sort and the flagged bubble sort can stop early, so for them only the
            // upper bound holds on random arrays.
            QVERIFY(row.comparisons <= pairs);
            continue;
        }
        // On the best array nothing is exchanged. The two sorts that notice order need a single
        // look at each neighbouring pair, 4 comparisons for n = 5, while the other two still make
        // all 10.
        if (row.array == QStringLiteral("best")) {
            QCOMPARE(row.exchanges, 0.0);
            if (row.program == QStringLiteral("insertion_sort") ||
                row.program == QStringLiteral("bubble_sort_flag"))
                QCOMPARE(row.comparisons, n - 1);
            else
                QCOMPARE(row.comparisons, pairs);
            continue;
        }
        // Random and best rows have already left the loop body, so any other label than "worst"
        // fails here.
        QCOMPARE(row.array, QStringLiteral("worst"));
        QCOMPARE(row.comparisons, pairs);
        // Insertion sort moves values by shifting, which is not counted as exchanging, hence 0
        // even when every pair is out of order.
        QCOMPARE(row.exchanges, row.program == QStringLiteral("insertion_sort") ? 0.0 : pairs);
    }
    // One random row for each of 4 programs at each of 4 sizes, however many arrays a size is
    // given.
    QCOMPARE(random, 16);
}

void TestCompareCommand::sameSeedSameTable() {
    StartOptions options;
    options.compare = {"insertion_sort"};
    options.smallest = 10;
    options.largest = 12;
    options.arrays = 5;
    options.seed = 3;
    std::string first;
    std::string second;
    std::string errors;
    QCOMPARE(compare(options, first, errors), 0);
    QCOMPARE(compare(options, second, errors), 0);
    QCOMPARE(first, second);
    // Insertion sort's counts depend on the order of the values, so other arrays show in the
    // table. Two seeds could in principle give equal counts; the check rests on 3 and 4 not doing
    // so.
    options.seed = 4;
    QCOMPARE(compare(options, second, errors), 0);
    QVERIFY(first != second);
}

void TestCompareCommand::saysWhetherEachRunSorted_data() {
    QTest::addColumn<QList<int>>("array");
    QTest::addColumn<QString>("reversed");
    // An empty list leaves compareArray empty, which selects the generated arrays of sizes 5 and
    // 6.
    QTest::newRow("random arrays") << QList<int>{} << QStringLiteral("no");
    QTest::newRow("an array reversing sorts") << QList<int>{5, 4, 3, 2, 1} << QStringLiteral("yes");
    // Reversed, 3 1 2 5 4 becomes 4 5 2 1 3, still out of order.
    QTest::newRow("an array reversing leaves unsorted")
        << QList<int>{3, 1, 2, 5, 4} << QStringLiteral("no");
}

// A program that does not sort is compared like the others, and the table says it did not.
void TestCompareCommand::saysWhetherEachRunSorted() {
    QFETCH(QList<int>, array);
    QFETCH(QString, reversed);
    StartOptions options;
    options.compare = {"insertion_sort", QStringLiteral(SOURCE_DIR "/examples/reverse.pas")};
    options.smallest = 5;
    options.largest = 6;
    options.arrays = 3;
    options.seed = 2;
    for (int value : array)
        options.compareArray.push_back(value);
    std::string out;
    std::string errors;
    QCOMPARE(compare(options, out, errors), 0);
    const QList<Row> rows = parse(out);
    QVERIFY2(!rows.isEmpty(), out.c_str());
    // Collects the distinct answers for the reversing program. Comparing with a one-element set
    // demands that its random or given rows all agree and that there is at least one; rows with
    // other labels are left out.
    QSet<QString> ofReverse;
    for (const Row& row : rows) {
        if (row.program == QStringLiteral("insertion_sort"))
            QCOMPARE(row.sorted, QStringLiteral("yes"));
        else if (row.array == QStringLiteral("random") || row.array == QStringLiteral("given"))
            ofReverse << row.sorted;
    }
    QCOMPARE(ofReverse, QSet<QString>{reversed});
}

void TestCompareCommand::failures_data() {
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<bool>("oneArray");
    // Only the start of the message is compared, so the system's reason after the file name may
    // vary.
    QTest::addColumn<QString>("error");
    // The first program is good and the second cannot be read; the test still expects empty
    // output, so no partial table may have been written.
    QTest::newRow("missing file") << QStringList{"bubble_sort", "/nonexistent/x.pas"} << false
                                  << "selsort: cannot read /nonexistent/x.pas: ";
    QTest::newRow("no size constant")
        << QStringList{QStringLiteral(SOURCE_DIR "/tests/pascal/programs/max_index.pas")} << false
        << "selsort: max_index declares no const n = NUMBER;";
    QTest::newRow("no size constant, one array")
        << QStringList{QStringLiteral(SOURCE_DIR "/tests/pascal/programs/max_index.pas")} << true
        << "selsort: max_index declares no const n = NUMBER;";
    QTest::newRow("no array") << QStringList{QStringLiteral(SOURCE_DIR
                                                            "/tests/pascal/programs/divmod.pas")}
                              << true << "selsort: divmod ";
}

void TestCompareCommand::failures() {
    QFETCH(QStringList, programs);
    QFETCH(bool, oneArray);
    QFETCH(QString, error);
    StartOptions options;
    options.compare = programs;
    options.smallest = 5;
    options.largest = 6;
    options.arrays = 2;
    options.seed = 1;
    if (oneArray)
        options.compareArray = {3, 1, 2, 5, 4};
    std::string out;
    std::string errors;
    QCOMPARE(compare(options, out, errors), 1);
    QCOMPARE(out, std::string());
    QVERIFY2(QString::fromStdString(errors).startsWith(error), errors.c_str());
}

void TestCompareCommand::programText_data() {
    QTest::addColumn<QByteArray>("program");
    // Empty: random arrays of sizes 5 to 7.
    QTest::addColumn<QList<int>>("array");
    QTest::addColumn<int>("status");
    // With FILE standing for the program's path.
    QTest::addColumn<QString>("error");
    // Completes a program whose text so far declares n. The rows put their own constant part in
    // front of it.
    const QByteArray fill =
        "var a: array[1..n] of integer; i: integer;\nbegin\n  for i := 1 to n do\n"
        "    a[i] := random(100)\nend.\n";
    QTest::newRow("an error as written")
        << QByteArray("const n = 5;\nvar a: array[1..n] of integer; i: integer;\nbegin\n"
                      "  for i := 1 to n do\n    a[i] := true\nend.\n")
        << QList<int>{} << 1
        << "FILE:5:13: error: type mismatch: expected integer but found boolean\n";
    // The 11 values make n - 11 zero, while the 5 in the text would give -6. Column 25 is the
    // opening parenthesis in the file as written; putting 11 in place of 5 must not shift it to
    // 26.
    QTest::newRow("an error at one size, after the constant on its line")
        << "const n = 5; m = 10 div (n - 11);\n" + fill
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 1
        << "FILE:1:25: error: division by zero: the divisor is the constant 0 (at size 11)\n";
    // Sizes 5, 6 and 7 make i equal to -1, 0 and 1, so only size 6 fails. Column 115 is where the
    // assignment with the division starts, not the div itself.
    QTest::newRow("a run-time error at one size")
        << QByteArray("const n = 5; var a: array[1..n] of integer; i: integer; begin for i := 1 "
                      "to n do a[i] := random(100); i := n - 6; i := 10 div i end.")
        << QList<int>{} << 1 << "FILE:1:115: run-time error: division by zero (at size 6)\n";
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the escape \x7F. The length 6 counts the bytes explicitly.
    QTest::newRow("not a text file")
        << QByteArray("\x7F"
                      "ELF\x02\x01",
                      6)
        << QList<int>{} << 1
        << "FILE:1:1: error: the file is not a text file (it has the control character 0x7F): "
           "open the program's .pas file\n";
    // Lines of blanks: a line of a program has at most 1,000 characters.
    QTest::newRow("40000 blanks before n")
        << "const" + (QByteArray(399, ' ') + '\n').repeated(100) + "n = 5;\n" + fill << QList<int>{}
        << 0 << "";
    // The size has to replace the 9, not the 7 inside the comment, for five values to be run.
    QTest::newRow("a constant in a comment first")
        << "{ const n = 7; }\nconst n = 9;\n" + fill << QList<int>{3, 1, 2, 5, 4} << 0 << "";
}

// The program's own text: its errors placed in it as --check places them.
void TestCompareCommand::programText() {
    QFETCH(QByteArray, program);
    QFETCH(QList<int>, array);
    QFETCH(int, status);
    QFETCH(QString, error);
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("program.pas")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(program), program.size());
    // Closing flushes the text to disk before the command opens the file by its path.
    file.close();
    StartOptions options;
    options.compare = {file.fileName()};
    options.compareArray.assign(array.begin(), array.end());
    options.smallest = 5;
    options.largest = 7;
    options.arrays = 2;
    options.seed = 1;
    std::string out;
    std::string errors;
    QCOMPARE(compare(options, out, errors), status);
    // The whole error text must match, so an extra message fails too, and a successful run must
    // leave it empty.
    QCOMPARE(QString::fromStdString(errors), QString(error).replace("FILE", file.fileName()));
    QCOMPARE(parse(out).isEmpty(), status != 0);
}

// A program's name is what a file was called: a spreadsheet is not to run it.
void TestCompareCommand::formulaName() {
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("=1+2.pas"));
    QVERIFY(QFile::copy(QStringLiteral(SOURCE_DIR "/examples/bubble_sort.pas"), file));
    StartOptions options;
    options.compare = {file};
    options.compareArray = {5, 4, 3, 2, 1};
    std::string out;
    std::string errors;
    QCOMPARE(compare(options, out, errors), 0);
    const QStringList lines = QString::fromStdString(out).split(QStringLiteral("\r\n"));
    // Header, one row and the empty piece after the last line end. The raw line is examined
    // because the quotes and the apostrophe before "=" are what is being tested.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith(QStringLiteral("\"'=1+2\",5,given,")), qPrintable(lines[1]));
}

// Standard output on a full disk, as `> /dev/full` gives it.
void TestCompareCommand::fullDisk() {
    // Also false where the device does not exist, so other systems skip the test.
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
        QSKIP("no /dev/full here");
    StartOptions options;
    options.compare = {"bubble_sort"};
    options.compareArray = {5, 4, 3, 2, 1};
    // The stream buffers, so a short table may meet the full device only when flushed; the command
    // has to flush and look at the stream's state before returning to report 1.
    std::ofstream full("/dev/full");
    QVERIFY(full.is_open());
    std::ostringstream errors;
    QCOMPARE(runCompareCommand(options, full, errors), 1);
    QCOMPARE(QString::fromStdString(errors.str()),
             QStringLiteral("selsort: cannot write the comparison to standard output: No space "
                            "left on device\n"));
}

QTEST_GUILESS_MAIN(TestCompareCommand)
#include "tst_comparecommand.moc"
