/*
 * Checks the conversions between UTF-8 and Windows-1251 from three sides: against themselves there
 * and back, against hand-written rows, and against the iconv tool and the Free Pascal compiler.
 * literalToCp1251 is expected to be strict, refusing text it cannot hold and saying where, while
 * inputToCp1251 is expected to put question marks in its place and go on. The tests share no
 * state, only the helpers that list the upper half of the code page and run iconv. Those that need
 * an outside tool skip, or drop that one check, when it is absent.
 */
#include "Cp1251.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <string>
#include <vector>

#ifdef FPC_BINARY
#include "FpcProgram.h"
#endif

using namespace pascal;

// Lets std::string be a test data column. Rows hold malformed UTF-8 on purpose, and a std::string
// carries those bytes unchanged.
Q_DECLARE_METATYPE(std::string)

namespace {

// Every character Windows-1251 has beyond ASCII, in UTF-8, byte order.
std::string allLetters() {
    std::string out;
    // Byte 0x98 stands for no character: unicodeOf gives U+FFFD for it, which literalToCp1251
    // refuses, so including it would spoil the whole string. The other 127 bytes remain.
    for (int b = 0x80; b < 0x100; ++b)
        if (b != 0x98)
            out += cp1251ToUtf8(std::string(1, char(b)));
    return out;
}

// An empty result means iconv did not start, and "failed" that it exited with an error, so neither
// passes for a conversion of the texts compared here.
QByteArray iconv(const QByteArray& text, const QString& from, const QString& to) {
    QProcess process;
    process.start(QStringLiteral("iconv"), {"-f", from, "-t", to});
    if (!process.waitForStarted())
        return {};
    process.write(text);
    // iconv reads until its input ends; without closing the channel it would keep waiting and
    // waitForFinished would run into its timeout.
    process.closeWriteChannel();
    process.waitForFinished();
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray("failed");
}

} // namespace

class TestPascalCp1251 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteBothWays();
    void sameTableAsIconv();
    void literal_data();
    void literal();
    void input_data();
    void input();
    void sameAsFpc();
};

void TestPascalCp1251::everyByteBothWays() {
    for (int b = 0; b < 256; ++b) {
        const char32_t u = unicodeOf(static_cast<unsigned char>(b));
        if (b == 0x98) {
            QCOMPARE(u, char32_t(0xFFFD));
            QCOMPARE(cp1251Of(u), -1);
            continue;
        }
        QCOMPARE(cp1251Of(u), b);
        const Cp1251Text t = literalToCp1251(cp1251ToUtf8(std::string(1, char(b))));
        QVERIFY(t.ok);
        QCOMPARE(t.bytes, std::string(1, char(b)));
    }
}

void TestPascalCp1251::sameTableAsIconv() {
    if (QStandardPaths::findExecutable(QStringLiteral("iconv")).isEmpty())
        QSKIP("iconv not found");
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98)
            bytes += char(b);
    QCOMPARE(iconv(QByteArray::fromStdString(bytes), "CP1251", "UTF-8").toStdString(),
             cp1251ToUtf8(bytes));
    const std::string utf8 = allLetters();
    QCOMPARE(iconv(QByteArray::fromStdString(utf8), "UTF-8", "CP1251").toStdString(),
             literalToCp1251(utf8).bytes);
}

void TestPascalCp1251::literal_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<bool>("ok");
    // Offset counts bytes and column counts characters, both from 0, up to the first character
    // refused. In "aж日本" the letters before it take 1 + 2 bytes, giving offset 3 and column 2. The
    // last column is the refused code point, or 0 where the bytes are not valid UTF-8.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("column");
    QTest::addColumn<uint>("unicode");
    QTest::newRow("Russian") << std::string("Привет") << std::string("\xCF\xF0\xE8\xE2\xE5\xF2")
                             << true << 0 << 0 << 0u;
    QTest::newRow("yo and euro") << std::string("ёЁ€") << std::string("\xB8\xA8\x88") << true << 0
                                 << 0 << 0u;
    QTest::newRow("ASCII") << std::string("a'b") << std::string("a'b") << true << 0 << 0 << 0u;
    QTest::newRow("Chinese after two")
        << std::string("aж日本") << std::string() << false << 3 << 2 << 0x65E5u;
    QTest::newRow("Latin-1 letter")
        << std::string("é") << std::string() << false << 0 << 0 << 0xE9u;
    QTest::newRow("emoji") << std::string("x\xF0\x9F\x98\x80") << std::string() << false << 1 << 1
                           << 0x1F600u;
    QTest::newRow("not UTF-8") << std::string("ab\xFF") << std::string() << false << 2 << 2 << 0u;
    QTest::newRow("overlong") << std::string("\xC0\x80") << std::string() << false << 0 << 0 << 0u;
    QTest::newRow("surrogate") << std::string("\xED\xA0\x80") << std::string() << false << 0 << 0
                               << 0u;
    QTest::newRow("cut short") << std::string("я\xD0") << std::string() << false << 2 << 1 << 0u;
    // Well-formed UTF-8, so the code point is reported. It must not turn into byte 0x98, although
    // unicodeOf maps that byte to U+FFFD.
    QTest::newRow("replacement character")
        << std::string("\xEF\xBF\xBD") << std::string() << false << 0 << 0 << 0xFFFDu;
}

void TestPascalCp1251::literal() {
    QFETCH(std::string, text);
    QFETCH(std::string, bytes);
    QFETCH(bool, ok);
    QFETCH(int, offset);
    QFETCH(int, column);
    QFETCH(uint, unicode);
    const Cp1251Text t = literalToCp1251(text);
    QCOMPARE(t.ok, ok);
    // Text that converts must also come back unchanged; the position columns of such rows are
    // placeholders and are not compared.
    if (ok) {
        QCOMPARE(t.bytes, bytes);
        QCOMPARE(cp1251ToUtf8(t.bytes), text);
        return;
    }
    QCOMPARE(int(t.offset), offset);
    QCOMPARE(int(t.column), column);
    QCOMPARE(uint(t.unicode), unicode);
}

void TestPascalCp1251::input_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("bytes");
    QTest::newRow("Russian line") << std::string("Ещё раз\n")
                                  << std::string("\xC5\xF9\xB8 \xF0\xE0\xE7\n");
    // One question mark for each character without a place in the code page: six bytes of UTF-8
    // become two marks.
    QTest::newRow("unmappable") << std::string("日本 ok") << std::string("?? ok");
    // Malformed input gets one mark per bad byte. The z after the unfinished \xC3 is kept, not
    // swallowed as part of it.
    QTest::newRow("not UTF-8") << std::string("a\xFF\xC3z") << std::string("a??z");
    QTest::newRow("cut at the end") << std::string("ж\xE2\x82") << std::string("\xE6??");
}

void TestPascalCp1251::input() {
    QFETCH(std::string, text);
    QFETCH(std::string, bytes);
    QCOMPARE(inputToCp1251(text), bytes);
}

void TestPascalCp1251::sameAsFpc() {
#ifndef FPC_BINARY
    QSKIP("fpc not found");
#else
    // A program in UTF-8 with every letter of the code page in its literals, compiled by fpc as
    // CP1251; what it prints, turned back into UTF-8, is what our conversion says it holds.
    const std::string letters = allLetters();
    const std::string greeting = "Привет, мир!";
    const std::string line = "Съешь ещё этих мягких французских булок 日本";
    // The letters can stand inside a quoted Pascal literal because all are beyond ASCII, so none
    // is an apostrophe. Their 127 bytes also fit a short string, which holds at most 255.
    std::string program = "program letters;\nvar\n  s, t: string;\n  i: integer;\nbegin\n"
                          "  s := '" +
                          letters +
                          "';\n  writeln(length(s));\n"
                          "  for i := 1 to length(s) do write(ord(s[i]), ' ');\n  writeln;\n"
                          "  writeln(s);\n  writeln('" +
                          greeting + "', length('" + greeting +
                          "'):3, ord('А'):4, ord('я'):4, ord('Ё'):4, chr(193));\n"
                          "  for i := 192 to 255 do write(chr(i));\n  writeln;\n"
                          "  readln(t);\n  writeln(t, '|', length(t), '|', ord(t[2]));\n"
                          "  writeln(pos('ещё', t), copy(t, 1, 5):7);\nend.\n";
    // One entry for each line the program prints, in the same order.
    std::vector<std::string> expected;
    const Cp1251Text all = literalToCp1251(letters);
    QVERIFY(all.ok);
    expected.push_back(std::to_string(all.bytes.size()));
    std::string ords;
    for (const char c : all.bytes)
        ords += std::to_string(ordOf(c)) + " ";
    expected.push_back(ords);
    expected.push_back(letters);
    const std::string g = literalToCp1251(greeting).bytes;
    // The single spaces come from the field widths: the length 12 in a width of 3, and three-digit
    // codes such as 192 in a width of 4.
    expected.push_back(greeting + " " + std::to_string(g.size()) + " " +
                       std::to_string(ordOf(literalToCp1251("А").bytes[0])) + " " +
                       std::to_string(ordOf(literalToCp1251("я").bytes[0])) + " " +
                       std::to_string(ordOf(literalToCp1251("Ё").bytes[0])) +
                       cp1251ToUtf8(std::string(1, chrOf(193))));
    std::string high;
    for (int i = 192; i <= 255; ++i)
        high += chrOf(i);
    expected.push_back(cp1251ToUtf8(high));
    // The two Chinese characters become question marks here, before the program reads the line, so
    // its length counts one byte for each of them.
    const std::string read = inputToCp1251(line);
    expected.push_back(cp1251ToUtf8(read) + "|" + std::to_string(read.size()) + "|" +
                       std::to_string(ordOf(read[1])));
    // Pascal counts string positions from 1 and find from 0: the word starts at index 6, so pos
    // gives 7. The two spaces pad five characters to a width of 7.
    const std::size_t at = read.find(literalToCp1251("ещё").bytes);
    expected.push_back(std::to_string(at + 1) + "  " + cp1251ToUtf8(read.substr(0, 5)));

    // The lenient conversion loses nothing here, since the program text holds only characters of
    // the code page; the Chinese ones reach it through its input. iconv, where found, confirms the
    // bytes.
    const std::string source = inputToCp1251(program);
    if (!QStandardPaths::findExecutable(QStringLiteral("iconv")).isEmpty())
        QCOMPARE(iconv(QByteArray::fromStdString(program), "UTF-8", "CP1251").toStdString(),
                 source);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    FpcProgram fpc;
    QVERIFY2(fpc.compile(work, "letters", QByteArray::fromStdString(source)), fpc.log());
    const FpcProgram::Run run = fpc.run(QByteArray::fromStdString(read + "\n"));
    QCOMPARE(run.status, 0);
    const QList<QByteArray> got =
        QByteArray::fromStdString(cp1251ToUtf8(run.out.toStdString())).split('\n');
    // The output ends with a line break, so split leaves an empty piece after the last line.
    QCOMPARE(got.size(), qsizetype(expected.size() + 1));
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(got[qsizetype(i)].toStdString(), expected[i]);
#endif
}

QTEST_GUILESS_MAIN(TestPascalCp1251)
#include "tst_pascalcp1251.moc"
