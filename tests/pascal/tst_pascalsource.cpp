/*
 * Tests how the bytes of a Pascal source file become text and turn back into bytes. readSource()
 * is given bytes alone and has to find the encoding, the line ends and a final end-of-file mark by
 * itself, or refuse the file with a code and a line. encodeSource() takes the text together with
 * those findings and must restore the same bytes, or name the first character that the encoding
 * lacks. Some tests also pass the text to check(), to see that it compiles and that columns count
 * characters. Most tests are tables, with one row for each file.
 */
#include "Program.h"
#include "Source.h"

#include <QTest>

#include <string>

using namespace pascal;

// Lets the enums be columns of the test tables; like the line after it, this has to stand at
// global scope.
Q_DECLARE_METATYPE(pascal::Encoding)
Q_DECLARE_METATYPE(pascal::LineEnd)

class TestPascalSource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the slots by name: encodings_data() fills the table, then encodings() runs
    // once for each row.
    void encodings_data();
    void encodings();
    void lineEnds_data();
    void lineEnds();
    void refused_data();
    void refused();
    void columnsCountCharacters();
    void writtenBackByteForByte_data();
    void writtenBackByteForByte();
    void unencodableRefused_data();
    void unencodableRefused();
};

void TestPascalSource::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    // "writeln('Привет, мир');" in each encoding.
    const QByteArray utf8 = "writeln('\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, "
                            "\xD0\xBC\xD0\xB8\xD1\x80');";
    // The four rows hold the same text in different bytes, so encodings() can expect one and the
    // same UTF-8 result, without the byte-order mark, and just the detected encoding differs.
    QTest::newRow("utf-8") << utf8 << Encoding::Utf8;
    QTest::newRow("utf-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + utf8 << Encoding::Utf8WithBom;
    QTest::newRow("windows-1251") << QByteArray(
                                         "writeln('\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0');")
                                  << Encoding::Windows1251;
    QTest::newRow("cp866") << QByteArray("writeln('\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0');")
                           << Encoding::Cp866;
}

void TestPascalSource::encodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    const SourceReading reading = readSource(bytes.toStdString());
    QVERIFY(reading.ok());
    QCOMPARE(reading.source.encoding, encoding);
    QCOMPARE(QString::fromStdString(reading.source.text),
             QStringLiteral("writeln('Привет, мир');"));
}

void TestPascalSource::lineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lf") << QByteArray("begin\n\twriteln(1)\nend.\n");
    QTest::newRow("cr lf") << QByteArray("begin\r\n\twriteln(1)\r\nend.\r\n");
    QTest::newRow("cr") << QByteArray("begin\r\twriteln(1)\rend.\r");
    QTest::newRow("no end of line at the end") << QByteArray("begin\r\n\twriteln(1)\r\nend.");
    QTest::newRow("dos end-of-file mark") << QByteArray("begin\r\n\twriteln(1)\r\nend.\r\n\x1A");
    QTest::newRow("two end-of-file marks")
        << QByteArray("begin\r\n\twriteln(1)\r\nend.\r\n\x1A\x1A");
    // The last 128-byte record of a CP/M-style editor, filled up with the mark.
    QTest::newRow("a record padded with end-of-file marks")
        << QByteArray("begin\r\twriteln(1)\rend.\r") + QByteArray(103, '\x1A');
}

void TestPascalSource::lineEnds() {
    QFETCH(QByteArray, bytes);
    const SourceReading reading = readSource(bytes.toStdString());
    QVERIFY(reading.ok());
    // A line end closes a line and does not start another, so the count is 3 with or without one
    // after "end.". The end-of-file marks add no line either.
    QCOMPARE(reading.source.lineCount(), 3);
    QCOMPARE(reading.source.line(2), std::string("\twriteln(1)"));
    QCOMPARE(reading.source.line(3), std::string("end."));
    // A tab is a blank: the program runs.
    const Checking checking = check(std::move(reading.source));
    QVERIFY(checking.ok());
}

void TestPascalSource::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("line");
    QTest::newRow("larger than 1 MB")
        << QByteArray(int(kMostBytes) + 1, ' ') << int(Code::FileTooLarge) << 0;
    // In lines of 1,000 characters and their line ends.
    QByteArray lines = QByteArray(kMostLineLength, ' ').append('\n').repeated(1047);
    // Fills the file up to the limit with one last line. If kMostBytes is 1,048,576, then 1047
    // lines of 1,001 bytes take 1,048,047 and 529 blanks remain, which keeps both the line length
    // and the number of lines within their limits.
    lines.append(QByteArray(int(kMostBytes) - lines.size(), ' '));
    // A code of -1 marks a row that must be read without an error.
    QTest::newRow("1 MB exactly is read") << lines << -1 << 0;
    QTest::newRow("a line of 1,000 characters is read")
        << QByteArray("begin\n") + QByteArray(kMostLineLength, 'x') + "\nend." << -1 << 0;
    QTest::newRow("a line of 1,001 characters")
        << QByteArray("begin\n") + QByteArray(kMostLineLength + 1, 'x') + "\nend."
        << int(Code::LineTooLong) << 2;
    QTest::newRow("the last line, of 1,001 characters, with no line end")
        << QByteArray("begin\r\nend.\r\n") + QByteArray(kMostLineLength + 1, ' ')
        << int(Code::LineTooLong) << 3;
    // This line takes 2,000 bytes, so the row fails if the length is counted in bytes instead of
    // characters.
    QTest::newRow("1,000 Cyrillic letters in UTF-8 are read")
        << QByteArray("\xD0\xB0").repeated(kMostLineLength) << -1 << 0;
    QTest::newRow("1,001 Cyrillic letters in UTF-8")
        << QByteArray("\xD0\xB0").repeated(kMostLineLength + 1) << int(Code::LineTooLong) << 1;
    // Exactly at the size limit, so the size passes and the line length is the first rule broken.
    QTest::newRow("a 1 MB line") << QByteArray(int(kMostBytes), 'x') << int(Code::LineTooLong) << 1;
    QTest::newRow("2,001 lines") << QByteArray(kMostLines + 1, '\n') << int(Code::TooManyLines)
                                 << 0;
    // 2,000 line ends make 2,000 empty lines; what follows the last one is not counted as a line.
    QTest::newRow("2,000 lines are read") << QByteArray(kMostLines, '\n') << -1 << 0;
    // The explicit length 14 carries the zero byte and the two after it, where a plain literal
    // would end before them.
    QTest::newRow("a zero byte") << QByteArray("begin\r\nend.\0\x01\x02", 14)
                                 << int(Code::BinaryFile) << 2;
    QTest::newRow("an escape") << QByteArray("begin\n\n\x1B[0m") << int(Code::BinaryFile) << 3;
    // The mark is accepted as the tail of a file, as in lineEnds_data(), but counts as binary
    // content when text follows it.
    QTest::newRow("end-of-file marks before the end")
        << QByteArray("begin\n\x1A\x1A\nend.") << int(Code::BinaryFile) << 2;
}

void TestPascalSource::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(int, line);
    const SourceReading reading = readSource(std::string(bytes.constData(), bytes.size()));
    // Returning here matters: a file that was read has no error to look into below.
    if (code < 0) {
        QVERIFY(reading.ok());
        return;
    }
    QVERIFY(!reading.ok());
    QCOMPARE(int(reading.error->code), code);
    QCOMPARE(reading.error->line, line);
}

void TestPascalSource::columnsCountCharacters() {
    // The unknown name after a Cyrillic comment is placed by characters, not bytes.
    const Checking checking = check(std::string_view("begin { \xD0\xB0\xD0\xB1 } zz := 1; end."));
    QCOMPARE(checking.errors.size(), std::size_t(1));
    QCOMPARE(checking.errors[0].line, 1);
    // Counted from 1, the closing brace is at 12 and "zz" starts at 14. Each of the two Cyrillic
    // letters takes two bytes, so counting bytes would give 16.
    QCOMPARE(checking.errors[0].column, 14);
}

void TestPascalSource::writtenBackByteForByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineEnd>("lineEnd");
    QTest::addColumn<QString>("text");
    // "Привет" in each encoding, on the third line of a program.
    const struct {
        const char* name;
        Encoding encoding;
        QByteArray hello;
    } encodings[] = {
        {"utf-8", Encoding::Utf8, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"utf-8 with byte-order mark", Encoding::Utf8WithBom,
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"windows-1251", Encoding::Windows1251, "\xCF\xF0\xE8\xE2\xE5\xF2"},
        {"cp866", Encoding::Cp866, "\x8F\xE0\xA8\xA2\xA5\xE2"},
    };
    const struct {
        const char* name;
        LineEnd lineEnd;
        QByteArray bytes;
    } ends[] = {
        {"lf", LineEnd::Lf, "\n"}, {"cr lf", LineEnd::CrLf, "\r\n"}, {"cr", LineEnd::Cr, "\r"}};
    // 4 encodings, 3 kinds of line end, and a last line with and without its end make 24 rows. The
    // expected text has plain \n and no byte-order mark in all of them, so what was removed has to
    // be kept beside the text.
    for (const auto& e : encodings) {
        for (const auto& end : ends) {
            for (const bool last : {true, false}) {
                const QByteArray lines[] = {"program p;", "begin", "  writeln('" + e.hello + "')",
                                            "end."};
                QByteArray bytes = e.encoding == Encoding::Utf8WithBom ? "\xEF\xBB\xBF" : "";
                // The last line is recognised by its address, so the loop variable must stay a
                // reference; a copy would never equal &lines[3].
                for (const QByteArray& line : lines)
                    bytes += line + (&line != &lines[3] || last ? end.bytes : QByteArray());
                QTest::addRow("%s, %s%s", e.name, end.name, last ? "" : ", no end at the end")
                    << bytes << e.encoding << end.lineEnd
                    << QStringLiteral("program p;\nbegin\n  writeln('Привет')\nend.") +
                           (last ? QStringLiteral("\n") : QString());
            }
        }
    }
    // Pure ASCII text is reported as UTF-8. The mark is not in the text and comes back through
    // endOfFileMark.
    QTest::newRow("dos end-of-file mark") << QByteArray("begin\r\nend.\r\n\x1A") << Encoding::Utf8
                                          << LineEnd::CrLf << QStringLiteral("begin\nend.\n");
    // With nothing to detect, the encoding is UTF-8 and the line end is \n.
    QTest::newRow("empty file") << QByteArray() << Encoding::Utf8 << LineEnd::Lf << QString();
    QTest::newRow("empty lines only")
        << QByteArray("\r\r\r") << Encoding::Utf8 << LineEnd::Cr << QStringLiteral("\n\n\n");
    QByteArray everyByte = "{";
    QString everyCharacter = QStringLiteral("{");
    // The 128 bytes from 0x80 to 0xFF stand in the same order as the characters below. Byte 0x98
    // has no character in windows-1251 and is read as U+FFFD, which must be written back as 0x98.
    for (int b = 0x80; b <= 0xFF; ++b)
        everyByte += char(b);
    everyCharacter += QStringLiteral(
        "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFD™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
        "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    everyByte += "}";
    everyCharacter += u'}';
    QTest::newRow("windows-1251, every byte over 0x7F")
        << everyByte << Encoding::Windows1251 << LineEnd::Lf << everyCharacter;
}

void TestPascalSource::writtenBackByteForByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(LineEnd, lineEnd);
    QFETCH(QString, text);
    const SourceReading reading = readSource(bytes.toStdString());
    QVERIFY(reading.ok());
    QCOMPARE(reading.source.encoding, encoding);
    QCOMPARE(reading.source.lineEnd, lineEnd);
    QCOMPARE(QString::fromStdString(reading.source.text), text);
    // What readSource() found is handed back unchanged; with a wrong encoding, line end or mark
    // the bytes would differ from the file.
    const SourceWriting writing =
        encodeSource(reading.source.text, reading.source.encoding, reading.source.lineEnd,
                     reading.source.endOfFileMark);
    QVERIFY(writing.ok());
    QCOMPARE(QByteArray::fromStdString(writing.bytes), bytes);
}

void TestPascalSource::unencodableRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<uint>("character");
    // Line and column count from 1, the column within its own line: two blanks, the brace, a blank
    // and "caf" come first, so the letter is at 8.
    QTest::newRow("e acute in windows-1251")
        << QStringLiteral("begin\n  { café }\nend.") << Encoding::Windows1251 << 2 << 8 << 0xE9u;
    // Windows-1251 has the euro sign but cp866 does not, so the refusal depends on the encoding
    // asked for.
    QTest::newRow("euro sign in cp866")
        << QStringLiteral("{ цена в €: }") << Encoding::Cp866 << 1 << 10 << 0x20ACu;
    QTest::newRow("chinese after cyrillic in cp866")
        << QStringLiteral("\nwriteln('мир 中')") << Encoding::Cp866 << 2 << 14 << 0x4E2Du;
    // QString holds this character as two UTF-16 units, yet it must be reported as one character,
    // with its full code point.
    QTest::newRow("emoji in windows-1251")
        << QStringLiteral("writeln('\U0001F600')") << Encoding::Windows1251 << 1 << 10 << 0x1F600u;
}

void TestPascalSource::unencodableRefused() {
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(uint, character);
    const std::string utf8 = text.toStdString();
    const SourceWriting writing = encodeSource(utf8, encoding, LineEnd::CrLf);
    QVERIFY(!writing.ok());
    // A refusal yields no bytes at all, not even those before the bad character, so a
    // half-converted file cannot be taken for a result.
    QVERIFY(writing.bytes.empty());
    QCOMPARE(writing.error->line, line);
    QCOMPARE(writing.error->column, column);
    QCOMPARE(uint(writing.error->character), character);
    // UTF-8 holds every character.
    const SourceWriting unicode = encodeSource(utf8, Encoding::Utf8, LineEnd::Lf);
    QVERIFY(unicode.ok());
    QCOMPARE(QByteArray::fromStdString(unicode.bytes), text.toUtf8());
}

QTEST_GUILESS_MAIN(TestPascalSource)
#include "tst_pascalsource.moc"
