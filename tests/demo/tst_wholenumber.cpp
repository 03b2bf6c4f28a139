/*
 * Checks parseWholeNumber against a table of texts, each with a range, the expected problem and
 * the expected value. Qt Test calls parse() once for every row that parse_data() adds, and parse()
 * fetches the columns by the names given there, so names and types have to agree in both.
 */
#include "WholeNumber.h"

#include <QTest>

#include <string>

// Lets the enum travel through QVariant, which addColumn and QFETCH need for a column of this
// type.
Q_DECLARE_METATYPE(WholeNumber::Problem)

class TestWholeNumber : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
};

void TestWholeNumber::parse_data() {
    using P = WholeNumber::Problem;
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("lowest");
    QTest::addColumn<qlonglong>("highest");
    QTest::addColumn<P>("problem");
    QTest::addColumn<qlonglong>("value");
    // The LL suffixes matter: a row's value must have exactly its column's type, or Qt Test stops
    // the run.
    QTest::newRow("plain") << "42" << 1LL << 100LL << P::None << 42LL;
    QTest::newRow("spaces around") << "  7\t" << 1LL << 100LL << P::None << 7LL;
    QTest::newRow("plus sign") << "+7" << 1LL << 100LL << P::None << 7LL;
    QTest::newRow("lowest") << "1" << 1LL << 100LL << P::None << 1LL;
    QTest::newRow("highest") << "100" << 1LL << 100LL << P::None << 100LL;
    QTest::newRow("negative in range") << "-5" << -10LL << 10LL << P::None << -5LL;
    QTest::newRow("leading zeros") << "007" << 1LL << 100LL << P::None << 7LL;
    QTest::newRow("empty") << "" << 1LL << 100LL << P::Empty << 0LL;
    QTest::newRow("only spaces") << "   " << 1LL << 100LL << P::Empty << 0LL;
    QTest::newRow("letters") << "ten" << 1LL << 100LL << P::NotANumber << 0LL;
    QTest::newRow("trailing letters") << "12a" << 1LL << 100LL << P::NotANumber << 0LL;
    QTest::newRow("inner space") << "1 2" << 1LL << 100LL << P::NotANumber << 0LL;
    QTest::newRow("decimal point") << "1.5" << 1LL << 100LL << P::NotANumber << 0LL;
    QTest::newRow("sign alone") << "-" << 1LL << 100LL << P::NotANumber << 0LL;
    QTest::newRow("two signs") << "+-3" << 1LL << 100LL << P::NotANumber << 0LL;
    QTest::newRow("zero") << "0" << 1LL << 100LL << P::TooSmall << 0LL;
    QTest::newRow("negative") << "-3" << 1LL << 100LL << P::TooSmall << -3LL;
    QTest::newRow("above") << "101" << 1LL << 100LL << P::TooLarge << 101LL;
    // Twenty digits exceed the largest qlonglong, 9223372036854775807, yet the answer is still
    // TooLarge, not NotANumber.
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << 1LL << 100LL << P::TooLarge << 0LL;
    QTest::newRow("below 64 bits") << "-99999999999999999999" << 1LL << 100LL << P::TooSmall << 0LL;
}

void TestWholeNumber::parse() {
    QFETCH(QString, text);
    QFETCH(qlonglong, lowest);
    QFETCH(qlonglong, highest);
    QFETCH(WholeNumber::Problem, problem);
    QFETCH(qlonglong, value);
    const WholeNumber number = parseWholeNumber(text.toStdString(), lowest, highest);
    QCOMPARE(number.problem, problem);
    QCOMPARE(number.ok(), problem == WholeNumber::Problem::None);
    // Numbers out of range are compared too, so 101 must come back as 101; the 0 in Empty and
    // NotANumber rows only fills the column.
    if (problem != WholeNumber::Problem::Empty && problem != WholeNumber::Problem::NotANumber)
        QCOMPARE(number.value, value);
}

QTEST_GUILESS_MAIN(TestWholeNumber)
#include "tst_wholenumber.moc"
