/*
 * Checks the Pascal real routines of Reals.h in two ways: against results fixed in tables here,
 * and against fpc itself. For the second, a slot writes a Pascal program as text, works out with
 * our routines what it should print, compiles and runs it, and compares the two line by line or,
 * for run-time errors, by exit status. The generated statements, the expected lines and the case
 * names therefore have to stay in step. Random values come from engines with fixed seeds, so a
 * failing case can be met again. Without FPC_BINARY the comparisons with fpc are skipped and the
 * tables still run.
 */
#include "Reals.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#ifdef FPC_BINARY
#include "FpcProgram.h"
#endif

using namespace pascal;

// Lets std::string be a column type for addColumn and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::string)

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The formats each value is written in, as Pascal and as our arguments.
struct Format {
    // Put straight after the expression in writeln, so it brings its own colons: "x" and ":8:1"
    // make "x:8:1".
    const char* pascal;
    // kNoWidth here, and -1 for decimals, stand for a parameter the Pascal text leaves out.
    int width;
    int decimals;
};

// The text and the two numbers of a row must say the same thing, as fpc gets the first and
// realText the others. The rows include negative parameters, widths too small for the number, more
// decimals than a double has digits, and a width above 255, the longest short string.
const Format kFormats[] = {
    {"", kNoWidth, -1}, {":0", 0, -1},  {":8", 8, -1},    {":12", 12, -1},   {":25", 25, -1},
    {":30", 30, -1},    {":0:0", 0, 0}, {":0:2", 0, 2},   {":10:3", 10, 3},  {":1:20", 1, 20},
    {":-5:-2", -5, -2}, {":8:1", 8, 1}, {":0:17", 0, 17}, {":260", 260, -1}, {":3:230", 3, 230},
};

// Doubles reach fpc as the int64 with the same bits, so the least value does occur: it is the bit
// pattern of -0.0, which is among the samples.
std::string pascalInt(std::int64_t v) {
    // int64's least value cannot be written as a literal.
    if (v == std::numeric_limits<std::int64_t>::min())
        return "(-9223372036854775807 - 1)";
    return std::to_string(v);
}

// Makes a Pascal string literal, in which an apostrophe is written twice: it's becomes 'it''s'.
// Other characters, a tab too, go in as they are.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// The doubles the writing is tried on: every magnitude from a fixed seed, numbers of a few
// decimals (where halves and fpc's rounding of nines meet), and the edges.
std::vector<double> sampleDoubles() {
    // Some of these are not what they look like once stored: 2.675 is held slightly below its
    // decimal value, and 9007199254740993 is 2^53 + 1, which a double cannot hold and which
    // becomes 9007199254740992.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  kInf,
                                  -kInf,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  0.5,
                                  1.5,
                                  2.5,
                                  -2.5,
                                  0.125,
                                  2.675,
                                  1.005,
                                  9.995,
                                  0.995,
                                  99.5,
                                  0.05,
                                  1e-5,
                                  3.14159,
                                  1e15,
                                  1e16,
                                  1e17,
                                  1e20,
                                  1e21,
                                  1e22,
                                  1e23,
                                  123456789012.015625,
                                  9007199254740993.0,
                                  0.1,
                                  0.3,
                                  1.0 / 3,
                                  2.0 / 3,
                                  1e300,
                                  -1e-300,
                                  999999.9999999999};
    std::mt19937_64 random(39);
    // Random bits rather than random numbers, so that the exponents are spread evenly over the
    // whole range. NaNs and denormals can come out too, and the writing has to cope with them.
    for (int i = 0; i < 220; ++i)
        values.push_back(std::bit_cast<double>(random()));
    // A whole number divided by up to 10^3 twice, which gives at most six decimals. A draw of
    // 1002675 with decimals 3 gives 2675 / 1000 = 2.675, and a second division by 10 gives 0.2675.
    for (int i = 0; i < 120; ++i) {
        const int decimals = int(random() % 4);
        const double scale = std::pow(10.0, decimals);
        // The cast to a signed type comes before the subtraction; the engine's unsigned result
        // would wrap for draws below 1000000.
        const double v = double(std::int64_t(random() % 2000001) - 1000000) / scale;
        values.push_back(v / std::pow(10.0, double(random() % 4)));
    }
    // Picks the exponent evenly, so small and large magnitudes are equally likely. Exponents below
    // about -308 give denormals, which have fewer significant bits.
    for (int i = 0; i < 60; ++i) {
        std::uniform_real_distribution<double> exponent(-320, 308);
        values.push_back(std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1));
    }
    return values;
}

#ifdef FPC_BINARY
// Compares fpc's output with ours line by line and names the first that differ.
void compareLines(const QByteArray& fpc, const std::vector<std::string>& ours,
                  const std::vector<std::string>& cases) {
    // Output ending in a line feed splits into one more piece than it has lines, the last one
    // empty, hence the + 1. Checking the count first also keeps got[i] in range in the loop below.
    const QList<QByteArray> got = fpc.split('\n');
    QCOMPARE(got.size(), qsizetype(ours.size() + 1));
    int wrong = 0;
    QString first;
    // cases runs parallel to ours: whoever adds an expected line must add a name too, or cases[i]
    // names the wrong value or runs past the end.
    for (std::size_t i = 0; i < ours.size(); ++i)
        if (got[qsizetype(i)].toStdString() != ours[i]) {
            // Counts on after the first difference, so the message tells one odd value from a
            // format that is wrong throughout.
            if (wrong++ == 0)
                first = QStringLiteral("%1\n   fpc: [%2]\n  ours: [%3]")
                            .arg(QString::fromStdString(cases[i]),
                                 QString::fromLatin1(got[qsizetype(i)]),
                                 QString::fromStdString(ours[i]));
        }
    // On failure QVERIFY2 and QCOMPARE leave just this function, not the slot that called it. The
    // callers therefore make this call their last statement.
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 of %2 lines differ; first: %3")
                                        .arg(wrong)
                                        .arg(ours.size())
                                        .arg(first)));
}
#endif

} // namespace

// QTest runs the private slots as tests: initTestCase before the others, and a slot named with
// _data to fill the table for the slot of the same name without it.
class TestPascalReals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void written_data();
    void written();
    void val_data();
    void val();
    void reading();
    void rounding_data();
    void rounding();
    void errors_data();
    void errors();
    void sameWriting();
    void sameSingleAndExtended();
    void sameMath();
    void sameVal();
    void sameReading();
    void sameRunTimeErrors();

private:
#ifdef FPC_BINARY
    // Shared by the slots that compile. Each gives its program a name of its own, so one does not
    // replace another's; the directory is removed along with the test object.
    QTemporaryDir m_work;
#endif
};

void TestPascalReals::initTestCase() {
#ifdef FPC_BINARY
    // A failure here stops QTest from running the other slots, which would have no place to
    // compile in.
    QVERIFY(m_work.isValid());
#endif
}

void TestPascalReals::written_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<std::string>("text");
    // Without a width the E form takes 24 columns: a place for the sign, 17 digits with their
    // point, and a three-digit exponent with its sign. A positive number leaves a blank in the
    // sign's place.
    QTest::newRow("E form") << 3.14159 << kNoWidth << -1 << std::string(" 3.1415899999999999E+000");
    QTest::newRow("negative") << -2.5 << kNoWidth << -1 << std::string("-2.5000000000000000E+000");
    QTest::newRow("negative zero")
        << -0.0 << kNoWidth << -1 << std::string("-0.0000000000000000E+000");
    QTest::newRow("negative zero fixed") << -0.0 << 8 << 2 << std::string("   -0.00");
    // The width settles the number of digits: 12 columns less the sign's place and the five of
    // E+000 leave six, so 3.1416.
    QTest::newRow("width E") << 3.14159 << 12 << -1 << std::string(" 3.1416E+000");
    // A width too small for the number still leaves one decimal, which makes nine columns. The
    // next row shows that negative decimals mean the E form, not a fixed one.
    QTest::newRow("narrow E") << 123.456 << 0 << -1 << std::string(" 1.2E+002");
    QTest::newRow("negative decimals") << 123.456 << -5 << -2 << std::string(" 1.2E+002");
    QTest::newRow("fixed") << 3.14159 << 8 << 2 << std::string("    3.14");
    QTest::newRow("no decimals") << 3.14159 << 0 << 0 << std::string("3");
    // The double is nearer 2.67499999999999982, so rounding its exact value would give 2.67. The
    // expected 2.68 comes from rounding decimal digits that end in a run of nines, and 1.005 does
    // the same.
    QTest::newRow("nines round up") << 2.675 << 0 << 2 << std::string("2.68");
    QTest::newRow("nines round up again") << 1.005 << 0 << 2 << std::string("1.01");
    // The digits stop after 17 and zeros fill the rest, where the exact value of the double would
    // go on with 4829.
    QTest::newRow("17 digits then zeros")
        << 1.0 / 3 << 0 << 25 << std::string("0.3333333333333333100000000");
    // Padded to the same 24 columns as a number without a width. The sign is written for plus as
    // well, while Nan has none.
    QTest::newRow("infinity") << kInf << kNoWidth << -1 << std::string("                    +Inf");
    // Decimals have no effect on an infinity, and a width of 0 does not cut the text.
    QTest::newRow("minus infinity narrow") << -kInf << 0 << 2 << std::string("-Inf");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << kNoWidth << -1
                         << std::string("                     Nan");
    QTest::newRow("denormal") << 5e-324 << kNoWidth << -1
                              << std::string(" 4.9406564584124654E-324");
    QTest::newRow("tiny fixed") << 5e-324 << 30 << 3
                                << std::string("                         0.000");
}

void TestPascalReals::written() {
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(std::string, text);
    QCOMPARE(realText(value, width, decimals), text);
}

// code is 0 when the text is accepted, otherwise the position, counted from 1, of the character
// that stopped the reading: the comma in "1,5" is at 2. When the text ends too soon it is one past
// the end, so "-" gives 2 and an empty text 1. The value is 0 in the refused rows.
void TestPascalReals::val_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("code");
    QTest::newRow("leading blanks") << std::string(" 12") << 12.0 << 0;
    QTest::newRow("trailing blank") << std::string("12 ") << 0.0 << 3;
    QTest::newRow("letters") << std::string("abc") << 0.0 << 1;
    QTest::newRow("empty") << std::string("") << 0.0 << 1;
    QTest::newRow("sign alone") << std::string("-") << 0.0 << 2;
    QTest::newRow("no exponent") << std::string("1e") << 0.0 << 3;
    // Accepted although "1e" is not: with a sign but no digits the exponent counts as 0. A point
    // alone is likewise accepted, as 0.
    QTest::newRow("exponent sign alone") << std::string("1e+") << 1.0 << 0;
    QTest::newRow("point alone") << std::string(".") << 0.0 << 0;
    QTest::newRow("infinity") << std::string("inf") << kInf << 0;
    QTest::newRow("comma") << std::string("1,5") << 0.0 << 2;
}

void TestPascalReals::val() {
    QFETCH(std::string, text);
    QFETCH(double, value);
    QFETCH(int, code);
    const RealVal v = valReal(text);
    QCOMPARE(v.code, code);
    QCOMPARE(v.value, value);
    // Text that is no number is reported through code alone; error stays None in these rows, the
    // refused ones too.
    QCOMPARE(v.error, RealError::None);
}

void TestPascalReals::reading() {
    // Two numbers set apart by blanks, empty lines and a tab, then text that is no number, then
    // three blanks at the very end for the last checks.
    const std::string input = "  1.5\n\n\t-2e3 x7\n   ";
    RealRead r = readReal(input, 0);
    QCOMPARE(r.value, 1.5);
    // next is where the following read starts. The blanks before a number are skipped by the read
    // that needs the number, as here the two line feeds and the tab before -2e3.
    r = readReal(input, r.next);
    QCOMPARE(r.value, -2000.0);
    r = readReal(input, r.next);
    QCOMPARE(r.error, RealError::InvalidNumber);
    // Blanks up to the end read as 0; nothing at all is not a number.
    r = readReal(input, input.size() - 3);
    QCOMPARE(r.error, RealError::None);
    QCOMPARE(r.value, 0.0);
    QCOMPARE(readReal(input, input.size()).error, RealError::InvalidNumber);
    QCOMPARE(readReal("1e400", 0).error, RealError::FloatOverflow);
}

void TestPascalReals::rounding_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    QTest::addColumn<qint64>("truncated");
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Truncation
    // drops the fraction towards zero, so -1.5 gives -1.
    QTest::newRow("half down to even") << 0.5 << qint64(0) << qint64(0);
    QTest::newRow("half up to even") << 1.5 << qint64(2) << qint64(1);
    QTest::newRow("two and a half") << 2.5 << qint64(2) << qint64(2);
    QTest::newRow("negative half") << -1.5 << qint64(-2) << qint64(-1);
    // -2^63 is exactly a double and exactly the least int64, so it must pass without an error. Its
    // positive twin is one too large and is among the errors.
    QTest::newRow("least int64") << -9223372036854775808.0 << std::numeric_limits<qint64>::min()
                                 << std::numeric_limits<qint64>::min();
}

void TestPascalReals::rounding() {
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QFETCH(qint64, truncated);
    QCOMPARE(realRound(value).value, rounded);
    QCOMPARE(realTrunc(value).value, truncated);
    QCOMPARE(realRound(value).error, RealError::None);
}

void TestPascalReals::errors_data() {
    // The calls are made while the table is filled, and errors() then compares two stored values.
    QTest::addColumn<RealError>("got");
    QTest::addColumn<RealError>("expected");
    QTest::newRow("sqrt of negative") << realSqrt(-1).error << RealError::InvalidOperation;
    QTest::newRow("ln of zero") << realLn(0).error << RealError::ZeroDivide;
    QTest::newRow("ln of negative") << realLn(-1).error << RealError::InvalidOperation;
    // A nonzero number over zero is a division by zero, but zero over zero has no value at all and
    // counts as an invalid operation.
    QTest::newRow("divide by zero") << realBinary('/', 1, 0).error << RealError::ZeroDivide;
    QTest::newRow("zero by zero") << realBinary('/', 0, 0).error << RealError::InvalidOperation;
    QTest::newRow("overflow") << realBinary('*', 1e300, 1e300).error << RealError::FloatOverflow;
    // The product, 1e-600, is far below the least double and becomes 0 without an error. Only
    // results too large are reported.
    QTest::newRow("underflow is quiet") << realBinary('*', 1e-300, 1e-300).error << RealError::None;
    QTest::newRow("trunc beyond int64") << realTrunc(1e19).error << RealError::InvalidOperation;
    QTest::newRow("round of 2^63")
        << realRound(9223372036854775808.0).error << RealError::InvalidOperation;
    QTest::newRow("ceil beyond int64") << realCeil(1e19).error << RealError::InvalidOperation;
    QTest::newRow("power of zero to minus one") << realPower(0, -1).error << RealError::ZeroDivide;
    // Needs a long double with a wider range than double, such as the x87's: there 1e400 is finite
    // and overflows on the way to double.
    QTest::newRow("extended into real") << toDouble(1e400L).error << RealError::FloatOverflow;
}

void TestPascalReals::errors() {
    QFETCH(RealError, got);
    QFETCH(RealError, expected);
    QCOMPARE(got, expected);
}

void TestPascalReals::sameWriting() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    // In procedures of 40 values each: one body of all of them is too complex for fpc.
    std::string program = "program writing;\nvar\n  q: int64;\n  x: double absolute q;\n"
                          "  s: string;\n";
    std::string calls;
    int count = 0;
    std::vector<std::string> ours;
    std::vector<std::string> cases;
    for (const double v : sampleDoubles()) {
        // count has already been raised when it is used below: the first value gives 1 / 40,
        // part0, and the forty-first 41 / 40, part1. From the second procedure on, the one before
        // must be closed first, which is what count > 1 tells.
        if (count++ % 40 == 0) {
            const std::string name = "part" + std::to_string(count / 40);
            program += std::string(count > 1 ? "end;\n" : "") + "procedure " + name + ";\nbegin\n";
            calls += "  " + name + ";\n";
        }
        const std::int64_t bits = std::bit_cast<std::int64_t>(v);
        program += "  q := " + pascalInt(bits) + ";\n  writeln(";
        std::string expected;
        // One output line holds the value in each of the formats, parted by bars, so a difference
        // shows which format it is in.
        for (std::size_t f = 0; f < std::size(kFormats); ++f) {
            program += std::string(f ? ", '|', x" : "x") + kFormats[f].pascal;
            expected += (f ? "|" : "") + realText(v, kFormats[f].width, kFormats[f].decimals);
        }
        // In fpc's default mode a string holds at most 255 characters, so a width of 300 tests
        // what str does beyond that. The length is written before the text to make a cut visible.
        program += ");\n  str(x:300:2, s);\n  writeln(length(s), s);\n";
        ours.push_back(expected);
        const std::string s = realString(v, 300, 2);
        // The second line for this value, matching the second writeln; two names are added below
        // for the same reason.
        ours.push_back(std::to_string(s.size()) + s);
        char name[64];
        // %a writes the double exactly in hexadecimal, so the name in a failure can be turned back
        // into the same bits.
        std::snprintf(name, sizeof name, "%a", v);
        cases.push_back(name);
        cases.push_back(std::string("str of ") + name);
    }
    program += "end;\n\nbegin\n" + calls + "end.\n";
    FpcProgram fpc;
    QVERIFY2(fpc.compile(m_work, "writing", QByteArray::fromStdString(program)), fpc.log());
    const FpcProgram::Run run = fpc.run();
    QVERIFY2(run.status == 0, run.out.right(400).constData());
    compareLines(run.out, ours, cases);
#endif
}

void TestPascalReals::sameSingleAndExtended() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    std::string program = "program kinds;\nvar\n  dw: longword;\n  s: single absolute dw;\n"
                          "  q: int64;\n  x: double absolute q;\nbegin\n";
    std::vector<std::string> ours;
    std::vector<std::string> cases;
    std::mt19937_64 random(1251);
    for (int i = 0; i < 150; ++i) {
        // The cast keeps the low 32 bits, which cover the singles' infinities, NaNs and denormals
        // as well.
        const auto bits = static_cast<std::uint32_t>(random());
        const float f = std::bit_cast<float>(bits);
        program += "  dw := " + std::to_string(bits) +
                   ";\n  writeln(s, '|', s:0, '|', s:12, '|', s:0:3, '|', s:20:10);\n";
        std::string e;
        // These pairs repeat, in the same order, the five formats in the writeln above. Change
        // both together.
        for (const auto& [w, d] : {std::pair{kNoWidth, -1}, {0, -1}, {12, -1}, {0, 3}, {20, 10}})
            e += (e.empty() ? "" : "|") + realText(f, w, d, RealKind::Single);
        ours.push_back(e);
        cases.push_back("single " + std::to_string(bits));
    }
    // Extended values as fpc makes them: pi and the x87 routines, written unrounded.
    program += "  writeln(pi, '|', pi:0, '|', pi:30, '|', pi:0:25);\n";
    const long double p = realPi();
    ours.push_back(realText(p, kNoWidth, -1, RealKind::Extended) + "|" +
                   realText(p, 0, -1, RealKind::Extended) + "|" +
                   realText(p, 30, -1, RealKind::Extended) + "|" +
                   realText(p, 0, 25, RealKind::Extended));
    cases.push_back("pi");
    for (int i = 0; i < 150; ++i) {
        const double x = std::ldexp(double(random() % 2000001) / 1e6 - 1, int(random() % 40) - 20);
        program += "  q := " + pascalInt(std::bit_cast<std::int64_t>(x)) +
                   ";\n  writeln(sin(x) * 3, '|', ln(abs(x)):0:30, '|', int(x * 1e6):25);\n";
        // 3.0L and the long double variables keep the arithmetic in extended, as on the Pascal
        // side. Going through a double would round away digits that the extended form writes.
        const long double times = realSin(x).value * 3.0L;
        const long double l = realLn(std::fabs(x)).value;
        const long double n = realInt(x * 1e6);
        ours.push_back(realText(times, kNoWidth, -1, RealKind::Extended) + "|" +
                       realText(l, 0, 30, RealKind::Extended) + "|" +
                       realText(n, 25, -1, RealKind::Extended));
        char name[64];
        std::snprintf(name, sizeof name, "extended of %a", x);
        cases.push_back(name);
    }
    program += "end.\n";
    FpcProgram fpc;
    QVERIFY2(fpc.compile(m_work, "kinds", QByteArray::fromStdString(program)), fpc.log());
    const FpcProgram::Run run = fpc.run();
    QVERIFY2(run.status == 0, run.out.right(400).constData());
    compareLines(run.out, ours, cases);
#endif
}

void TestPascalReals::sameMath() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    std::string program = "program maths;\nuses math;\nvar\n  q, r: int64;\n"
                          "  x: double absolute q;\n  y: double absolute r;\nbegin\n";
    std::vector<std::string> ours;
    std::vector<std::string> cases;
    std::mt19937_64 random(7);
    // fpc's result type decides how many digits it writes, so each result below must go through
    // the right one: ext for sin, cos, arctan, int, frac, exp, ln and power, dbl for sqrt, sqr,
    // abs, max, min and the four operations.
    auto ext = [](long double v) { return realText(v, kNoWidth, -1, RealKind::Extended); };
    auto dbl = [](long double v) { return realText(v); };
    for (int i = 0; i < 250; ++i) {
        double x = std::ldexp(double(random() % 2000001) / 1e6 - 1, int(random() % 60) - 20);
        // One x in five is a multiple of a half between -500 and 500. This brings in whole numbers
        // and ties for round: a draw of 1005 gives 2.5.
        if (i % 5 == 0)
            x = double(std::int64_t(random() % 2001) - 1000) / 2;
        double y = double(std::int64_t(random() % 4001) - 2000) / 100;
        // y lies between -20 and 20 in hundredths; making one in three whole gives power whole
        // exponents, negative ones too.
        if (i % 3 == 0)
            y = std::round(y);
        program += "  q := " + pascalInt(std::bit_cast<std::int64_t>(x)) +
                   ";\n  r := " + pascalInt(std::bit_cast<std::int64_t>(y)) + ";\n";
        std::string line = "  writeln(sin(x), '|', cos(x), '|', arctan(x), '|', sqrt(abs(x)), '|', "
                           "sqr(x), '|', abs(x), '|', int(x), '|', frac(x), '|', exp(y), '|', "
                           "round(x), '|', trunc(x), '|', ceil(x), '|', floor(x), '|', max(x, y), "
                           "'|', min(x, y), '|', power(abs(x), y), '|', x / y, '|', x + y, '|', "
                           "x * y, '|', x - y";
        std::string e =
            ext(realSin(x).value) + "|" + ext(realCos(x).value) + "|" + ext(realArctan(x).value) +
            "|" + dbl(realSqrt(realAbs(x)).value) + "|" + dbl(realSqr(x).value) + "|" +
            dbl(realAbs(x)) + "|" + ext(realInt(x)) + "|" + ext(realFrac(x)) + "|" +
            ext(realExp(y).value) + "|" + std::to_string(realRound(x).value) + "|" +
            std::to_string(realTrunc(x).value) + "|" + std::to_string(realCeil(x).value) + "|" +
            std::to_string(realFloor(x).value) + "|" + dbl(realMax(x, y)) + "|" +
            dbl(realMin(x, y)) + "|" + ext(realPower(std::fabs(x), y).value) + "|" +
            (y != 0 ? dbl(realBinary('/', x, y).value) : std::string()) + "|" +
            dbl(realBinary('+', x, y).value) + "|" + dbl(realBinary('*', x, y).value) + "|" +
            dbl(realBinary('-', x, y).value);
        // Dividing by zero would stop the program and lose the lines after it. An empty literal
        // takes the quotient's place, and the expected text has an empty field there, so the bars
        // still match.
        if (y == 0)
            line.replace(line.find("x / y"), 5, "''");
        // ln of 0 is a run-time error as well, so the column is left off both sides when x is 0.
        if (x != 0) {
            line += ", '|', ln(abs(x))";
            e += "|" + ext(realLn(std::fabs(x)).value);
        }
        program += line + ");\n";
        ours.push_back(e);
        char name[96];
        std::snprintf(name, sizeof name, "x = %a, y = %a", x, y);
        cases.push_back(name);
    }
    // Beyond longint, ceil and floor wrap; sin of 2^63 and more is its argument.
    for (const double x : {1e10, -1e10, 3e9 + 0.5, 9.2233720368547758e18, 1e19, 1e300}) {
        program += "  q := " + pascalInt(std::bit_cast<std::int64_t>(x)) + ";\n  writeln(";
        std::string e;
        // For the three larger values ceil and floor would go beyond int64 and fail, so just sin
        // and cos are written for them.
        if (std::fabs(x) < 1e11) {
            program += "ceil(x), '|', floor(x), '|', ";
            e = std::to_string(realCeil(x).value) + "|" + std::to_string(realFloor(x).value) + "|";
        }
        program += "sin(x), '|', cos(x));\n";
        ours.push_back(e + ext(realSin(x).value) + "|" + ext(realCos(x).value));
        cases.push_back("large " + std::to_string(x));
    }
    program += "end.\n";
    FpcProgram fpc;
    QVERIFY2(fpc.compile(m_work, "maths", QByteArray::fromStdString(program)), fpc.log());
    const FpcProgram::Run run = fpc.run();
    QVERIFY2(run.status == 0, run.out.right(400).constData());
    compareLines(run.out, ours, cases);
#endif
}

void TestPascalReals::sameVal() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    std::vector<std::string> texts = {
        "",
        " ",
        "+",
        "-",
        ".",
        "e",
        "E5",
        "1e",
        "1e+",
        "1e-",
        "1.5.2",
        "1,5",
        "12abc",
        "0x1A",
        "$10",
        " 12",
        "12 ",
        "+-1",
        "--1",
        "inf",
        "-INF",
        "Infinity",
        "nan",
        "NaN",
        "+nan",
        "1e99999",
        "1e-99999",
        "0e999999",
        ".e1",
        "1.e2",
        "00000.0001",
        "1_000",
        "  -0",
        "-0.0e0",
        "5.",
        ".5",
        "1e5000",
        "1e-5000",
        "2.2250738585072011e-308",
        "4.9e-324",
        "2e-324",
        "1.7976931348623157e308",
        "0.1",
        "123456789012345678901234567890",
        "1.00000000000000000000000000005",
        "1.000000000000000000000000000050001",
        "9999999999999999999999999999.9",
        "1e",
        "\t1",
    };
    std::mt19937_64 random(106);
    for (int i = 0; i < 200; ++i) {
        // The exponent runs from -300 to 299 and the factor stays below 10, so the text cannot
        // overflow. realString's own output is fed back to val, including the blank it puts in the
        // sign's place.
        const double v =
            std::pow(10.0, double(int(random() % 600) - 300)) * (double(random() % 1000000) / 1e5);
        texts.push_back(realString(v, kNoWidth, -1));
    }
    // Up to 35 digits, twice what a double can hold, to test how the surplus digits round.
    for (int i = 0; i < 200; ++i) {
        std::string t = random() % 4 == 0 ? "-" : "";
        const int digits = 1 + int(random() % 35);
        const int point = int(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            // A point drawn at 0 or after the last digit is not written, so some texts are whole
            // numbers.
            if (d == point && d > 0)
                t += '.';
            t += char('0' + random() % 10);
        }
        if (random() % 2)
            t += "e" + std::to_string(int(random() % 600) - 300 - digits);
        texts.push_back(t);
    }
    std::string program = "program vals;\nvar\n  x: double;\n  code: integer;\nbegin\n";
    std::vector<std::string> ours;
    std::vector<std::string> cases;
    for (const std::string& t : texts) {
        const RealVal v = valReal(t);
        // A run-time error in val would end the program and with it the lines that follow.
        // Overflowing texts are tried one to a run in sameRunTimeErrors.
        if (v.error != RealError::None)
            continue;
        // x is set to 7 first, so that a val which left it alone would show as 7 and not as the
        // previous result.
        program += "  x := 7;\n  val(" + quoted(t) + ", x, code);\n  writeln(x, '|', code);\n";
        ours.push_back(realText(v.value) + "|" + std::to_string(v.code));
        cases.push_back("val of [" + t + "]");
    }
    program += "end.\n";
    FpcProgram fpc;
    QVERIFY2(fpc.compile(m_work, "vals", QByteArray::fromStdString(program)), fpc.log());
    const FpcProgram::Run run = fpc.run();
    QVERIFY2(run.status == 0, run.out.right(400).constData());
    compareLines(run.out, ours, cases);
#endif
}

void TestPascalReals::sameReading() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    // Mixes the separators: blanks, a tab, an empty line and a carriage return before a line feed.
    // Among the numbers are forms with no digit before or after the point, an infinity and a
    // signed nan.
    std::string input = "3.5 2\n  7.25\t-1.5e1\n\n+4 .5 5. 1e-3\r\n-0 0.1 inf -nan\n";
    std::mt19937_64 random(1024);
    for (int i = 0; i < 100; ++i) {
        input += realString(std::ldexp(double(random() % 1000000), int(random() % 200) - 100));
        input += i % 7 == 0 ? "\n" : (i % 3 ? " " : "\t ");
    }
    // Blanks at the end are not yet the end of the file, so the Pascal loop reads once more and
    // gets 0. Our loop must produce that extra line too.
    input += "   \n  ";
    std::string program = "program reading;\nvar\n  x: double;\nbegin\n  while not eof do\n"
                          "  begin\n    read(x);\n    writeln(x);\n  end;\nend.\n";
    std::vector<std::string> ours;
    std::vector<std::string> cases;
    // Does what "while not eof" does in the program: reads on from next until the input is used
    // up. The check on the error leaves the slot at a bad number instead of going on from there.
    for (std::size_t pos = 0; pos < input.size();) {
        const RealRead r = readReal(input, pos);
        QCOMPARE(r.error, RealError::None);
        ours.push_back(realText(r.value));
        cases.push_back("read at " + std::to_string(pos));
        pos = r.next;
    }
    FpcProgram fpc;
    QVERIFY2(fpc.compile(m_work, "reading", QByteArray::fromStdString(program)), fpc.log());
    const FpcProgram::Run run = fpc.run(QByteArray::fromStdString(input));
    QVERIFY2(run.status == 0, run.out.right(400).constData());
    compareLines(run.out, ours, cases);
#endif
}

void TestPascalReals::sameRunTimeErrors() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    // One program, one case a run: fpc's exit status is the run-time error's number.
    struct Case {
        // The statements put between begin and end in the case branch. They can use x, code and
        // the preset z = 0, m = -1 and b = 1e300.
        const char* pascal;
        // Follows the case number's line on standard input; empty where the statements read
        // nothing or where the end of input is the point.
        const char* input;
        // Worked out by our routine from the same operands while the table is built.
        RealError ours;
    };
    // Some rows are meant to end normally, such as 1 / b / b, which underflows to 0, so a false
    // error is caught as well.
    const Case cases[] = {
        {"writeln(sqrt(m));", "", realSqrt(-1).error},
        {"writeln(ln(z));", "", realLn(0).error},
        {"writeln(ln(m));", "", realLn(-1).error},
        {"writeln(b / z);", "", realBinary('/', 1e300, 0).error},
        {"writeln(z / z);", "", realBinary('/', 0, 0).error},
        {"writeln(b * b);", "", realBinary('*', 1e300, 1e300).error},
        {"writeln(b * -b);", "", realBinary('*', 1e300, -1e300).error},
        {"writeln(sqr(b));", "", realSqr(1e300).error},
        {"x := 1e308; writeln(x + x);", "", realBinary('+', 1e308, 1e308).error},
        {"writeln(1 / b / b);", "", realBinary('/', 1 / 1e300, 1e300).error},
        {"x := 1e19; writeln(trunc(x));", "", realTrunc(1e19).error},
        {"x := -1e19; writeln(round(x));", "", realRound(-1e19).error},
        {"x := 9.2233720368547758e18; writeln(trunc(x));", "",
         realTrunc(9.2233720368547758e18).error},
        {"read(x); writeln(x);", "abc", readReal("abc", 0).error},
        {"read(x); writeln(x);", "3+4", readReal("3+4", 0).error},
        {"read(x); writeln(x);", "1e400", readReal("1e400", 0).error},
        {"read(x); writeln(x);", "", readReal("", 0).error},
        {"read(x); writeln(x);", "  \n ", readReal("  \n ", 0).error},
        {"val('1e400', x, code); writeln(x);", "", valReal("1e400").error},
        {"val('-1e309', x, code); writeln(x);", "", valReal("-1e309").error},
        {"writeln(exp(b));", "", realExp(1e300).error},
        {"writeln(sin(b * 0 + 2));", "", realSin(2).error},
        {"x := 12000; writeln(exp(x));", "", realExp(12000).error},
    };
    // readln takes the whole first line, so a read(x) in a case starts exactly at that case's own
    // input.
    std::string program = "program failing;\nvar\n  k, code: integer;\n  x, z, m, b: double;\n"
                          "begin\n  readln(k);\n  z := 0;\n  m := -1;\n  b := 1e300;\n"
                          "  case k of\n";
    // The branch labels are the positions in cases, and the loop below sends the same numbers.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        program += "  " + std::to_string(i) + ": begin " + cases[i].pascal + " end;\n";
    program += "  end;\nend.\n";
    FpcProgram fpc;
    QVERIFY2(fpc.compile(m_work, "failing", QByteArray::fromStdString(program)), fpc.log());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QByteArray input = QByteArray::number(qulonglong(i)) + '\n' + cases[i].input;
        const FpcProgram::Run run = fpc.run(input);
        // This relies on RealError having fpc's run-time error numbers as its values, with None as
        // 0, the status of a program that ends normally.
        QVERIFY2(run.status == int(cases[i].ours), qPrintable(QStringLiteral("%1: fpc %2, ours %3")
                                                                  .arg(cases[i].pascal)
                                                                  .arg(run.status)
                                                                  .arg(int(cases[i].ours))));
    }
#endif
}

// The tests need no window, so a plain core application is enough. As the class is declared in a
// .cpp file, its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestPascalReals)
#include "tst_pascalreals.moc"
