/*
 * Tests C++ routines for Pascal short strings, integer val and padded output in two ways. Table
 * rows and fixed calls check results written by hand. The tests whose names start with "same" take
 * the Free Pascal compiler as judge: they build Pascal statements, work out the expected line with
 * the C++ routine and gather both in Cases, from which compareRun() compiles one program, runs it
 * and compares the output line by line. sameValRangeErrors() builds its own program, since a range
 * error ends the run. Without FPC_BINARY these tests skip themselves. The order of cases matters,
 * because their statements share global Pascal variables.
 */
#include "ShortStrings.h"

#include <QTest>

#include <limits>
#include <random>
#include <string>
#include <vector>

#ifdef FPC_BINARY
#include "FpcProgram.h"
#endif

using namespace pascal;

// Lets std::string pass through the QVariant-based columns of addColumn() and QFETCH. The macro
// specialises a Qt template, so it has to stay at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::string)

namespace {

// A Pascal literal of any bytes: quoted runs of printable ASCII and #n for the rest.
std::string literal(const std::string& s) {
    // The loop would add nothing for an empty string, and a statement such as "s := ;" does not
    // compile.
    if (s.empty())
        return "''";
    std::string out;
    bool quoted = false;
    for (const char c : s) {
        // Where char is signed, byte 0xE0 would read as -32 and be written as #-32 in place of
        // #224.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127) {
            if (!quoted)
                out += '\'';
            quoted = true;
            // A quote inside a quoted run is doubled: the three characters a'b become 'a''b'.
            out += c == '\'' ? std::string("''") : std::string(1, c);
        } else {
            // Closing the run before #n, and opening a new one after it, keeps the number apart
            // from a digit that follows. Byte 1 and then the character 5 give #1'5', where #15
            // would be a different character.
            if (quoted)
                out += '\'';
            quoted = false;
            out += '#' + std::to_string(b);
        }
    }
    if (quoted)
        out += '\'';
    return out;
}

#ifdef FPC_BINARY
// The cases of one program: its statements and the lines we expect them to print.
struct Cases {
    // The procedures written so far, the last of them still open until program() closes it.
    std::string body;
    // lines[i] and names[i] belong to the same case, and line i of the program's output is
    // compared with lines[i]. So each case has to print exactly one line.
    std::vector<std::string> lines;
    std::vector<std::string> names;

    void add(const std::string& statements, const std::string& line, const std::string& name) {
        // fpc refuses one body of thousands of statements as too complex.
        if (lines.size() % 60 == 0) {
            // Cases 0 to 59 go into part0; case 60 closes it and opens part1. The very first case
            // has no procedure to close, hence the empty string below.
            const std::string part = "part" + std::to_string(lines.size() / 60);
            body += std::string(lines.empty() ? "" : "end;\n") + "procedure " + part + ";\nbegin\n";
            calls += "  " + part + ";\n";
        }
        body += "  " + statements + "\n";
        lines.push_back(line);
        names.push_back(name);
    }
    // The declarations come before the procedures, which makes the variables global: a value set
    // by one case is still there in the next, even when the next one falls into another part. The
    // "end;" after body closes the last procedure, so at least one case must have been added.
    std::string program(const std::string& declarations) const {
        return "program strings;\n" + declarations + body + "end;\n\nbegin\n" + calls + "end.\n";
    }

private:
    // One call for each procedure, in the order they were opened, so that the output follows the
    // order of add().
    std::string calls;
};

// A failing QVERIFY2 or QCOMPARE returns from this function alone, not from the test that called
// it, so the tests call it as their last step. The directory must outlive the run, since
// QTemporaryDir removes it when destroyed.
void compareRun(const QTemporaryDir& work, const char* name, const Cases& cases,
                const std::string& declarations) {
    FpcProgram fpc;
    QVERIFY2(fpc.compile(work, name, QByteArray::fromStdString(cases.program(declarations))),
             fpc.log());
    const FpcProgram::Run run = fpc.run();
    QVERIFY2(run.status == 0, run.out.right(300).constData());
    const QList<QByteArray> got = run.out.split('\n');
    // The line end of the last writeln leaves one empty piece after split(): 3 cases make 4
    // pieces. The check catches a case that printed a line end of its own, and keeps got[i] below
    // in range.
    QCOMPARE(got.size(), qsizetype(cases.lines.size() + 1));
    int wrong = 0;
    QString first;
    // The && lets wrong++ run just for a differing line, so wrong counts the differences while
    // first keeps the earliest one. The bytes are compared unchanged; fromLatin1() makes one
    // character of each byte for the message.
    for (std::size_t i = 0; i < cases.lines.size(); ++i)
        if (got[qsizetype(i)].toStdString() != cases.lines[i] && wrong++ == 0)
            first = QStringLiteral("%1\n   fpc: [%2]\n  ours: [%3]")
                        .arg(QString::fromStdString(cases.names[i]),
                             QString::fromLatin1(got[qsizetype(i)]),
                             QString::fromLatin1(cases.lines[i].c_str()));
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 of %2 lines differ; first: %3")
                                        .arg(wrong)
                                        .arg(cases.lines.size())
                                        .arg(first)));
}
#endif

// Among these are the empty string, the full 255 characters a short string can hold, bytes above
// 127, and repeated patterns in which a search must stop at the first match.
const std::vector<std::string> kStrings = {
    "", "a", "Hello, world", std::string(255, 'x'), "ab\xE0\xC0\xB8\xA8yz", "aaa", "abcabc"};
// Positions around both ends of the 12-character string and around the limit of 255. 1099511627776
// is 2^40, whose low 32 bits are zero: cut to 32 bits it would turn into index 0, which copy
// treats as the start instead of past the end.
const std::vector<std::int64_t> kIndices = {
    -5, 0, 1, 2, 3, 12, 13, 14, 254, 255, 256, 1099511627776, -1099511627776};
const std::vector<std::int64_t> kCounts = {-1, 0, 1, 3, 12, 255, 1000, 1099511627776};

// Each string is tried with each type of kTypes, so one entry can be a plain value for one type
// and too large for another: 256 fits a word but not a byte.
const std::vector<std::string> kVals = {
    "",
    " ",
    "0",
    "00",
    "12",
    " 12",
    "\t-7",
    "12 ",
    "-",
    "+",
    "-0",
    "- 5",
    "$",
    "$ff",
    "$FF",
    "x1A",
    "X1a",
    "0x1f",
    "0X",
    "%101",
    "%102",
    "&17",
    "&8",
    "+$10",
    "-$10",
    "1e3",
    "1.5",
    "1\x00"
    "5",
    "abc",
    "007",
    "2147483647",
    "-2147483648",
    "2147483648",
    "$FFFFFFFF",
    "$7FFFFFFF",
    "$80000000",
    "-$80000000",
    "$1FFFFFFFF",
    "9223372036854775807",
    "-9223372036854775808",
    "9223372036854775808",
    "99999999999999999999",
    "18446744073709551615",
    "18446744073709551616",
    "$FFFFFFFFFFFFFFFF",
    "$10000000000000000",
    "255",
    "256",
    "-1",
    "32767",
    "-32768",
    "65535",
    "65536",
    "127",
    "-128",
    "$FFFF",
    "4294967295",
    "4294967296",
};

// The name serves twice in the generated programs, as the Pascal type and, after a "v", as the
// name of its variable. The size and sign go to valInteger() and must describe that same Pascal
// type.
struct IntegerType {
    const char* name;
    int bytes;
    bool isSigned;
};
// An integer of 4 bytes is what fpc has in its objfpc and delphi modes; its default mode makes it
// 2 bytes.
const IntegerType kTypes[] = {{"shortint", 1, true},  {"smallint", 2, true}, {"integer", 4, true},
                              {"int64", 8, true},     {"byte", 1, false},    {"word", 2, false},
                              {"cardinal", 4, false}, {"qword", 8, false}};

} // namespace

// Qt Test runs the private slots in the order of their declaration. Where a slot with the same
// name and _data exists, it is called first and the test then runs once for each of its rows.
class TestPascalShortStrings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copying_data();
    void copying();
    void editing();
    void val_data();
    void val();
    void sameCopyPosDelete();
    void sameInsertConcatAssign();
    void sameCaseAndComparison();
    void sameStrAndWrite();
    void sameVal();
    void sameValRangeErrors();
};

void TestPascalShortStrings::copying_data() {
    QTest::addColumn<std::string>("s");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<std::string>("copied");
    QTest::newRow("middle") << std::string("Hello") << qint64(2) << qint64(3) << std::string("ell");
    // An index below 1 counts as 1 and the count is not shortened for it: 0 and -9, each with
    // count 2, both give "He".
    QTest::newRow("index 0") << std::string("Hello") << qint64(0) << qint64(2) << std::string("He");
    QTest::newRow("negative index")
        << std::string("Hello") << qint64(-9) << qint64(2) << std::string("He");
    QTest::newRow("past the end") << std::string("Hello") << qint64(6) << qint64(2)
                                  << std::string();
    // Adding index and count would overflow here, as 4 plus the largest qint64 does not fit. The
    // expected result is the two characters that are left.
    QTest::newRow("huge count") << std::string("Hello") << qint64(4)
                                << std::numeric_limits<qint64>::max() << std::string("lo");
    QTest::newRow("negative count")
        << std::string("Hello") << qint64(1) << qint64(-1) << std::string();
}

void TestPascalShortStrings::copying() {
    QFETCH(std::string, s);
    QFETCH(qint64, index);
    QFETCH(qint64, count);
    QFETCH(std::string, copied);
    QCOMPARE(stringCopy(s, index, count), copied);
}

void TestPascalShortStrings::editing() {
    // The next four edits work on this one string, each on what the one before left, so their
    // order matters.
    std::string s = "Hello, world";
    stringDelete(s, 6, 100);
    QCOMPARE(s, std::string("Hello"));
    // Unlike copy, delete does not move an index below 1 to the start: nothing is removed.
    stringDelete(s, 0, 2);
    QCOMPARE(s, std::string("Hello"));
    // An index past the end appends.
    stringInsert(" there", s, 99);
    QCOMPARE(s, std::string("Hello there"));
    // "He", "abc" and "llo there" make 14 characters; the limit of 10 cuts the end, not the
    // inserted part.
    stringInsert("abc", s, 3, 10);
    QCOMPARE(s, std::string("Heabcllo t"));
    QCOMPARE(stringConcat({std::string(200, 'a'), std::string(100, 'b')}).size(), std::size_t(255));
    QCOMPARE(stringAssign("Hello, world", 5), std::string("Hello"));
    QCOMPARE(stringUpcase("ab\xE0z"), std::string("AB\xE0Z"));
    QVERIFY(stringCompare("ab", "abc") < 0);
    // Characters compare as unsigned bytes, 224 against 122. As signed char, 0xE0 would be
    // negative and come first.
    QVERIFY(stringCompare("\xE0", "z") > 0);
    // A length takes one byte, so it is reduced modulo 256: -3 gives 253, and the width 300 on the
    // next line gives 300 - 256 = 44.
    QCOMPARE(stringSetLength("abc", -3).size(), std::size_t(253));
    QCOMPARE(integerString(5, 300).size(), std::size_t(44));
    // FALSE has five letters, so a width of 7 puts two blanks before it. A negative width, as on
    // the next line, adds none.
    QCOMPARE(writtenBoolean(false, 7), std::string("  FALSE"));
    QCOMPARE(writtenString("ab", -3), std::string("ab"));
}

void TestPascalShortStrings::val_data() {
    QTest::addColumn<std::string>("s");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("outOfRange");
    QTest::newRow("blanks and sign")
        << std::string(" \t-12") << 4 << true << qint64(-12) << 0 << false;
    // The code is 0 on success, or else the position, counted from 1, of the character that was
    // refused, and the value is then 0. Blanks are skipped before the number but not after it, so
    // the blank at position 3 is an error.
    QTest::newRow("trailing blank") << std::string("12 ") << 4 << true << qint64(0) << 3 << false;
    // The digits fill the 16 bits of a 2-byte type, and those bits read as signed are -1. This is
    // no range error, although 65535 is more than 32767.
    QTest::newRow("hex as the size's bits")
        << std::string("$FFFF") << 2 << true << qint64(-1) << 0 << false;
    QTest::newRow("minus into unsigned")
        << std::string("-1") << 1 << false << qint64(0) << 2 << false;
    // Two kinds of overflow: this number passes the int64 maximum with its 19th digit, which gives
    // code 19. In the next row 3000000000 fits 64 bits but not 4 signed bytes, which gives code 0
    // and outOfRange.
    QTest::newRow("beyond int64") << std::string("9223372036854775808") << 8 << true << qint64(0)
                                  << 19 << false;
    QTest::newRow("beyond longint")
        << std::string("3000000000") << 4 << true << qint64(0) << 0 << true;
    // The length 3 keeps the zero byte and the 5 after it; without it the string would end at the
    // 1. The literal is split because \05 would be read as a single octal escape.
    QTest::newRow("a #0 ends it") << std::string("1\0"
                                                 "5",
                                                 3)
                                  << 4 << true << qint64(1) << 0 << false;
}

void TestPascalShortStrings::val() {
    QFETCH(std::string, s);
    QFETCH(int, bytes);
    QFETCH(bool, isSigned);
    QFETCH(qint64, value);
    QFETCH(int, code);
    QFETCH(bool, outOfRange);
    const IntegerVal v = valInteger(s, bytes, isSigned);
    QCOMPARE(v.value, value);
    QCOMPARE(v.code, code);
    QCOMPARE(v.outOfRange, outOfRange);
}

void TestPascalShortStrings::sameCopyPosDelete() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    Cases cases;
    // 7 strings, 13 indices and 8 counts give 728 combinations, each with one copy and one delete
    // case. Both set s anew, since delete changes it. The printed brackets make an empty result
    // and blanks at the ends visible.
    for (const std::string& s : kStrings)
        for (const std::int64_t i : kIndices)
            for (const std::int64_t c : kCounts) {
                const std::string name =
                    "[" + s.substr(0, 20) + "], " + std::to_string(i) + ", " + std::to_string(c);
                cases.add("s := " + literal(s) + "; writeln('[', copy(s, " + std::to_string(i) +
                              ", " + std::to_string(c) + "), ']');",
                          "[" + stringCopy(s, i, c) + "]", "copy " + name);
                std::string d = s;
                stringDelete(d, i, c);
                cases.add("s := " + literal(s) + "; delete(s, " + std::to_string(i) + ", " +
                              std::to_string(c) + "); writeln('[', s, ']');",
                          "[" + d + "]", "delete " + name);
            }
    // Position 0 stands for "not found". "ca" is at 3 in "abcabc", across the two halves, and the
    // pair of high bytes is at 4 in the fifth string.
    for (const std::string& s : kStrings)
        for (const std::string sub : {"", "a", "l", "world", "abc", "ca", "\xC0\xB8", "zz"})
            cases.add("s := " + literal(s) + "; writeln(pos(" + literal(sub) + ", s));",
                      std::to_string(stringPos(sub, s)), "pos " + std::string(sub));
    QTemporaryDir work;
    QVERIFY(work.isValid());
    compareRun(work, "copying", cases, "var\n  s: string;\n\n");
#endif
}

void TestPascalShortStrings::sameInsertConcatAssign() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    Cases cases;
    const std::vector<std::string> sources = {"", "abc", std::string(100, 'q'),
                                              std::string(255, 'r')};
    for (const std::string& s : kStrings)
        for (const std::string& source : sources)
            for (const std::int64_t i : kIndices) {
                std::string t = s;
                stringInsert(source, t, i);
                cases.add("s := " + literal(s) + "; insert(" + literal(source) + ", s, " +
                              std::to_string(i) + "); writeln(length(s), '[', s, ']');",
                          std::to_string(t.size()) + "[" + t + "]",
                          "insert at " + std::to_string(i));
                // The same insertion into a string[10]: the start value is cut to 10 first, as the
                // Pascal assignment to n does, and the result is cut to 10 again.
                std::string n = stringAssign(s, 10);
                stringInsert(source, n, i, 10);
                cases.add("n := " + literal(s) + "; insert(" + literal(source) + ", n, " +
                              std::to_string(i) + "); writeln(length(n), '[', n, ']');",
                          std::to_string(n.size()) + "[" + n + "]",
                          "insert into string[10] at " + std::to_string(i));
            }
    // Many of these sums lie close to 255. 200 + 55 fills the string, so "cd" is lost; 254 + 0
    // leaves room for the "c" alone.
    for (const int a : {0, 1, 100, 200, 254, 255})
        for (const int b : {0, 1, 55, 56, 100}) {
            const std::string x(std::size_t(a), 'a');
            const std::string y(std::size_t(b), 'b');
            const std::string z = "cd";
            cases.add("s := StringOfChar('a', " + std::to_string(a) + "); t := StringOfChar('b', " +
                          std::to_string(b) + "); writeln(s + t + 'cd');",
                      stringConcat({x, y, z}), "plus");
            // This case and the next use the s and t set by the case before, so the three must
            // stay together in this order.
            cases.add("writeln(concat(s, t, 'cd'));", stringConcat({x, y, z}), "concat");
            cases.add("n := s + t; writeln(length(n), n);",
                      std::to_string(stringAssign(stringConcat({x, y}), 10).size()) +
                          stringAssign(stringConcat({x, y}), 10),
                      "string[10]");
        }
    QTemporaryDir work;
    QVERIFY(work.isValid());
    compareRun(work, "editing", cases, "var\n  s, t: string;\n  n: string[10];\n\n");
#endif
}

void TestPascalShortStrings::sameCaseAndComparison() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    Cases cases;
    std::string all;
    // Line ends aside, so that each case stays one line.
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r')
            all += char(b);
    // Leaving out the two line ends, all holds 253 bytes. The two parts overlap by one: index 127,
    // which is byte 130, is in both.
    for (const std::string& s : {all.substr(0, 128), all.substr(127), std::string("MiXeD ёЁ")}) {
        cases.add("s := " + literal(s) + "; writeln(upcase(s));", stringUpcase(s), "upcase");
        // The case above printed the result of upcase without changing s, so lowercase starts from
        // the same text.
        cases.add("writeln(lowercase(s));", stringLowercase(s), "lowercase");
    }
    std::string chars;
    std::string upper;
    std::string lower;
    for (int b = 1; b < 256; ++b) {
        if (b == '\n' || b == '\r')
            continue;
        // One writeln prints both results for each byte in turn, and upper is filled in the same
        // alternating order: byte 65 gives "Aa".
        chars += "upcase(chr(" + std::to_string(b) + ")), lowercase(chr(" + std::to_string(b) +
                 "))" + (b < 255 ? ", " : "");
        upper += charUpcase(char(b));
        upper += charLowercase(char(b));
    }
    cases.add("writeln(" + chars + ");", upper, "chars");
    const std::vector<std::string> words = {"",     "a",    "ab", "abc",    "b",     "B",
                                            "\xE0", "\xC0", "z",  "ab\xE0", "ab\x01"};
    for (const std::string& a : words)
        for (const std::string& b : words) {
            // The sign alone is used, and the five answers of the Pascal operators follow from it.
            // For "ab" and "abc" the line is TRUEFALSEFALSETRUETRUE.
            const int c = stringCompare(a, b);
            auto word = [](bool v) { return std::string(v ? "TRUE" : "FALSE"); };
            cases.add("s := " + literal(a) + "; t := " + literal(b) +
                          "; writeln(s < t, s = t, s > t, s <= t, s <> t);",
                      word(c < 0) + word(c == 0) + word(c > 0) + word(c <= 0) + word(c != 0),
                      "compare");
        }
    for (const std::int64_t n : {0, 1, 3, 6, 255, 256, 1000, -1, -3, -256, -255}) {
        const std::string t = stringSetLength("abcdef", n);
        // The length is compared in full but the text just up to the sixth character, because
        // setlength leaves the content of added characters undefined.
        cases.add("s := 'abcdef'; setlength(s, " + std::to_string(n) +
                      "); writeln(length(s), copy(s, 1, 6));",
                  std::to_string(t.size()) + t.substr(0, 6), "setlength " + std::to_string(n));
    }
    QTemporaryDir work;
    QVERIFY(work.isValid());
    compareRun(work, "cases", cases, "var\n  s, t: string;\n\n");
#endif
}

void TestPascalShortStrings::sameStrAndWrite() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    Cases cases;
    // The fixed seed gives the same numbers on each run, so a difference can be reproduced.
    std::mt19937_64 random(255);
    std::vector<std::int64_t> values = {0,
                                        1,
                                        -1,
                                        42,
                                        -42,
                                        std::numeric_limits<std::int64_t>::max(),
                                        std::numeric_limits<std::int64_t>::min() + 1};
    for (int i = 0; i < 40; ++i)
        values.push_back(static_cast<std::int64_t>(random()) >> (random() % 64));
    const std::vector<std::int64_t> widths = {-5, 0, 1, 3, 20, 254, 255, 256, 300, 600};
    for (const std::int64_t v : values)
        for (const std::int64_t w : widths) {
            const std::string s = integerString(v, w);
            cases.add("q := " + std::to_string(v) + "; str(q:" + std::to_string(w) +
                          ", s); writeln(length(s), '[', s, ']');",
                      std::to_string(s.size()) + "[" + s + "]", "str " + std::to_string(v));
        }
    for (const std::int64_t w : widths) {
        const std::string ws = std::to_string(w);
        // The variable t is never assigned in this program, and fpc clears global variables, so it
        // prints as an empty string. For width 3 the line is "[ ab|  x|TRUE|FALSE|   ]": text
        // longer than its width is not cut.
        cases.add("writeln('[', 'ab':" + ws + ", '|', 'x':" + ws + ", '|', true:" + ws +
                      ", '|', false:" + ws + ", '|', t:" + ws + ", ']');",
                  "[" + writtenString("ab", w) + "|" + writtenChar('x', w) + "|" +
                      writtenBoolean(true, w) + "|" + writtenBoolean(false, w) + "|" +
                      writtenString("", w) + "]",
                  "write with width " + ws);
    }
    QTemporaryDir work;
    QVERIFY(work.isValid());
    compareRun(work, "writing", cases, "var\n  s, t: string;\n  q: int64;\n\n");
#endif
}

void TestPascalShortStrings::sameVal() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    Cases cases;
    std::string declarations = "var\n  code: integer;\n";
    for (const IntegerType& type : kTypes)
        declarations += "  v" + std::string(type.name) + ": " + type.name + ";\n";
    declarations += "\n";
    for (const IntegerType& type : kTypes)
        for (const std::string& s : kVals) {
            const IntegerVal v = valInteger(s, type.bytes, type.isSigned);
            // These would stop the whole program with a run-time error; sameValRangeErrors()
            // covers them.
            if (v.outOfRange)
                continue;
            const std::string var = "v" + std::string(type.name);
            // A qword is carried in a signed 64-bit value, so its upper half looks negative: all
            // bits set is -1 and must be shown as 18446744073709551615. Smaller unsigned types fit
            // as they are.
            const std::string shown = type.isSigned || type.bytes < 8
                                          ? std::to_string(v.value)
                                          : std::to_string(static_cast<std::uint64_t>(v.value));
            // Starting from 7 tells a val that stores 0 on failure from one that leaves the
            // variable alone.
            cases.add(var + " := 7; val(" + literal(s) + ", " + var + ", code); writeln(" + var +
                          ", ' ', code);",
                      shown + " " + std::to_string(v.code),
                      std::string("val into ") + type.name + " of [" + s + "]");
        }
    QTemporaryDir work;
    QVERIFY(work.isValid());
    compareRun(work, "vals", cases, declarations);
#endif
}

void TestPascalShortStrings::sameValRangeErrors() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    // Each value out of its variable's range stops the program with a range-check error, 201.
    std::string program = "program ranges;\nvar\n  k, code: integer;\n";
    for (const IntegerType& type : kTypes)
        program += "  v" + std::string(type.name) + ": " + type.name + ";\n";
    program += "begin\n  readln(k);\n  case k of\n";
    int count = 0;
    for (const IntegerType& type : kTypes)
        for (const std::string& s : kVals)
            if (valInteger(s, type.bytes, type.isSigned).outOfRange)
                program += "  " + std::to_string(count++) + ": val(" + literal(s) + ", v" +
                           type.name + ", code);\n";
    program += "  end;\n  writeln('none');\nend.\n";
    // With no such value the case statement would have no branches and the loop below would check
    // nothing.
    QVERIFY(count > 0);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    FpcProgram fpc;
    QVERIFY2(fpc.compile(work, "ranges", QByteArray::fromStdString(program)), fpc.log());
    // The program is compiled once and started anew for each label, since the error ends it. The
    // number goes to its readln, and the run-time error number comes back as the exit status.
    for (int k = 0; k < count; ++k)
        QCOMPARE(fpc.run(QByteArray::number(k) + '\n').status, 201);
    // This number is one past the last label, so no branch is taken and the final writeln is
    // reached. It shows that the 201s above come from the val calls and not from the rest of the
    // program.
    QCOMPARE(fpc.run(QByteArray::number(count) + '\n').out, QByteArray("none\n"));
#endif
}

// Makes a main() with a QCoreApplication, so no display is needed. The include after it brings in
// the moc output that a Q_OBJECT class declared in a .cpp needs.
QTEST_GUILESS_MAIN(TestPascalShortStrings)
#include "tst_pascalshortstrings.moc"
