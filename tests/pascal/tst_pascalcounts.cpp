#include "Counts.h"

#include <QFile>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

using pascal::Counts;

Q_DECLARE_METATYPE(Counts)

namespace {

// Allocations of at least `large` bytes while counting, by any thread.
std::atomic<bool> counting{false};
std::atomic<std::size_t> large{0};
std::atomic<int> largeAllocations{0};

} // namespace

void* operator new(std::size_t size) {
    if (counting && size >= large)
        ++largeAllocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

std::string example(const char* name) {
    QFile file(QStringLiteral(EXAMPLES_DIR "/") + QLatin1String(name) + QStringLiteral(".pas"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Three statements in a row that look like an exchange but are not one, and one that is.
constexpr const char* kNearExchanges = R"(program Near;
const n = 3;
var
  a: array[1..n] of integer;
  i, t: integer;
begin
  for i := 1 to n do
    a[i] := i;
  t := a[1];
  a[1] := a[2] + 1;
  a[2] := t;
  t := a[1];
  a[1] := a[3];
  a[2] := t;
  t := a[2];
  a[2] := a[3];
  a[3] := t;
end.
)";

} // namespace

class TestPascalCounts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void byHand_data();
    void byHand();
    void size_data();
    void size();
    void refused();
    void stateHeldOnce();
};

// Derived by hand, statement by statement, from the listings: after the deal come the deal
// loop's last test (1), printing n cells (for: 1 + n writes + n steps, then writeln: 2n + 2), the
// sort, printing again (2n + 2) and end (1).
void TestPascalCounts::byHand_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<QList<int>>("sorted");
    const QString bubble = QString::fromStdString(*pascal::withSize(example("bubble_sort"), 3));
    const QString insertion =
        QString::fromStdString(*pascal::withSize(example("insertion_sort"), 3));
    // Sort (17): outer for 1, a step 1, end 1; i = 1: for 1, two true ifs of 1 + 3, a step, end 1;
    // i = 2: for 1, a false if, end 1.
    QTest::newRow("bubble 3 1 2") << bubble << QList<int>{3, 1, 2}
                                  << Counts{1 + 8 + 17 + 8 + 1, 3, 4, 2} << QList<int>{1, 2, 3};
    QTest::newRow("bubble sorted") << bubble << QList<int>{1, 2, 3}
                                   << Counts{1 + 8 + 11 + 8 + 1, 3, 0, 0} << QList<int>{1, 2, 3};
    QTest::newRow("bubble equal") << bubble << QList<int>{2, 2, 2}
                                  << Counts{1 + 8 + 11 + 8 + 1, 3, 0, 0} << QList<int>{2, 2, 2};
    // Sort: for 1, two passes of 7 (x :=, j :=, a true while, a shift, j :=, the while's end,
    // a[j + 1] := x) and a step between, end 1. The while that ends at j = 0 reads no cell.
    QTest::newRow("insertion 3 1 2") << insertion << QList<int>{3, 1, 2}
                                     << Counts{1 + 8 + 17 + 8 + 1, 3, 4, 0} << QList<int>{1, 2, 3};
    // Each pass: x :=, j :=, a false while, a[j + 1] := x (a cell assigned its own value).
    QTest::newRow("insertion sorted") << insertion << QList<int>{1, 2, 3}
                                      << Counts{1 + 8 + 11 + 8 + 1, 2, 2, 0} << QList<int>{1, 2, 3};
    // Deal end 1, nine assignments, end 1: the last three only exchange.
    QTest::newRow("near exchanges") << QString::fromLatin1(kNearExchanges) << QList<int>{10, 20, 30}
                                    << Counts{11, 0, 6, 1} << QList<int>{30, 30, 21};
}

void TestPascalCounts::byHand() {
    QFETCH(QString, text);
    QFETCH(QList<int>, values);
    QFETCH(Counts, counts);
    QFETCH(QList<int>, sorted);
    const pascal::Checking checking = pascal::check(text.toStdString());
    QVERIFY(checking.ok());
    const pascal::Measurement m =
        pascal::measure(checking.program, std::vector<std::int32_t>(values.begin(), values.end()));
    QCOMPARE(m.problem, pascal::Measurement::Problem::None);
    QVERIFY(!m.error);
    QCOMPARE(m.counts.statements, counts.statements);
    QCOMPARE(m.counts.comparisons, counts.comparisons);
    QCOMPARE(m.counts.cellAssignments, counts.cellAssignments);
    QCOMPARE(m.counts.exchanges, counts.exchanges);
    QCOMPARE(QList<int>(m.cells.begin(), m.cells.end()), sorted);
}

void TestPascalCounts::size_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sized");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain") << "const n = 10;\nvar"
                           << "const n = 42;\nvar" << true;
    QTest::newRow("capital and blanks") << "CONST  N=5 ;"
                                        << "CONST  N=42 ;" << true;
    QTest::newRow("on the next line") << "const\n  n = 7;"
                                      << "const\n  n = 42;" << true;
    QTest::newRow("another name") << "const nn = 7;"
                                  << "" << false;
    QTest::newRow("none") << "var n: integer;"
                          << "" << false;
    QTest::newRow("after one in braces") << "{ const n = 7; }\nconst n = 10;"
                                         << "{ const n = 7; }\nconst n = 42;" << true;
    QTest::newRow("after one in parentheses and stars")
        << "(* const n = 7; *) const n = 10;"
        << "(* const n = 7; *) const n = 42;" << true;
    QTest::newRow("after one in a line comment") << "// const n = 7;\nconst n = 10;"
                                                 << "// const n = 7;\nconst n = 42;" << true;
    QTest::newRow("only in a comment") << "{ const n = 7; }\nvar n: integer;"
                                       << "" << false;
    QTest::newRow("only in a string") << "begin\n  writeln('const n = 7;')\nend."
                                      << "" << false;
    const QString blanks(40000, u' ');
    QTest::newRow("40000 blanks") << "const" + blanks + "n = 10;"
                                  << "const" + blanks + "n = 42;" << true;
    QTest::newRow("a later constant of the section") << "const m = 3;\n  n = 10;\nvar"
                                                     << "const m = 3;\n  n = 42;\nvar" << true;
    QTest::newRow("CR LF line ends") << "const\r\n  n = 7;\r\nvar"
                                     << "const\r\n  n = 42;\r\nvar" << true;
    QTest::newRow("byte-order mark") << "\uFEFFconst n = 7;"
                                     << "\uFEFFconst n = 42;" << true;
    QTest::newRow("an expression") << "const n = 2 * 5;"
                                   << "" << false;
    QTest::newRow("hexadecimal") << "const n = $0A;"
                                 << "" << false;
}

void TestPascalCounts::size() {
    QFETCH(QString, text);
    QFETCH(QString, sized);
    QFETCH(bool, found);
    const auto result = pascal::withSize(text.toStdString(), 42);
    QCOMPARE(result.has_value(), found);
    if (found)
        QCOMPARE(QString::fromStdString(*result), sized);
}

void TestPascalCounts::refused() {
    const pascal::Checking bubble = pascal::check(example("bubble_sort"));
    QVERIFY(bubble.ok());
    QCOMPARE(pascal::measure(bubble.program, {1, 2, 3}).problem,
             pascal::Measurement::Problem::WrongSize);
    const pascal::Checking noArray =
        pascal::check("program P;\nvar x: integer;\nbegin\n  x := 1;\nend.\n");
    QVERIFY(noArray.ok());
    QCOMPARE(pascal::measure(noArray.program, {1}).problem, pascal::Measurement::Problem::NoArray);
    const pascal::Checking unfilled =
        pascal::check("program P;\nvar a: array[1..3] of integer;\nbegin\n  a[1] := 1;\nend.\n");
    QVERIFY(unfilled.ok());
    QCOMPARE(pascal::measure(unfilled.program, {1, 2, 3}).problem,
             pascal::Measurement::Problem::NeverFilled);
}

// A comparison runs a program on as many threads as there are processors: each run holds its
// places' values once, however many places the program has besides its array.
void TestPascalCounts::stateHeldOnce() {
    QString big = QStringLiteral("b0");
    for (int i = 1; i < 300; ++i)
        big += (i % 50 == 0 ? QStringLiteral(",\n  b%1") : QStringLiteral(", b%1")).arg(i);
    const QString text =
        "const n = 5;\nvar\n  a: array[1..n] of integer;\n  i, t: integer;\n  " + big +
        ": array[1..1000] of integer;\nbegin\n  for i := 1 to n do\n"
        "    a[i] := random(100);\n  t := a[1];\n  a[1] := a[2];\n  a[2] := t\nend.\n";
    const pascal::Checking checking = pascal::check(text.toStdString());
    QVERIFY(checking.ok());
    const std::vector<std::int32_t> values{5, 4, 3, 2, 1};
    // Half the values of the places: the values themselves, not the marks of which have one.
    large = 300 * 1000 * sizeof(std::int32_t) / 2;
    largeAllocations = 0;
    counting = true;
    const pascal::Measurement m = pascal::measure(checking.program, values);
    counting = false;
    QCOMPARE(m.problem, pascal::Measurement::Problem::None);
    QCOMPARE(m.counts.exchanges, 1L);
    QCOMPARE(largeAllocations.load(), 1);
}

QTEST_GUILESS_MAIN(TestPascalCounts)
#include "tst_pascalcounts.moc"
