#include "platform/Fonts.h"

#include <QFile>
#include <QTest>

namespace {

quint32 word(const QByteArray& data, qsizetype at) {
    quint32 value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | (at + i < data.size() ? quint8(data[at + i]) : 0u);
    return value;
}

// The TrueType checksum as the format defines it, byte by byte.
quint32 sumOf(const QByteArray& data, qsizetype offset, qsizetype length) {
    quint32 sum = 0;
    for (qsizetype at = offset; at < offset + length; at += 4)
        sum += word(data, at);
    return sum;
}

void put32(QByteArray& data, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(value >> (24 - 8 * i));
}

// A font of two tables, OS/2 (USE_TYPO_METRICS set) and head, each padded with zeros to a whole
// word as the format has them but for the last, so that the file ends in a part of a word; the
// OS/2 table's length may leave its last word partly filled.
QByteArray smallFont(int os2Length) {
    const qsizetype os2 = 12 + 2 * 16;
    const qsizetype head = (os2 + os2Length + 3) / 4 * 4;
    QByteArray font(head + 54, '\0');
    for (qsizetype at = os2; at < os2 + os2Length; ++at)
        font[at] = char(0x11 + at);
    for (qsizetype at = head; at < head + 54; ++at)
        font[at] = char(0x5A + at);
    put32(font, 0, 0x00010000);
    font[4] = 0;
    font[5] = 2;
    font.replace(12, 4, "OS/2");
    put32(font, 12 + 8, quint32(os2));
    put32(font, 12 + 12, quint32(os2Length));
    font.replace(28, 4, "head");
    put32(font, 28 + 8, quint32(head));
    put32(font, 28 + 12, 54);
    font[os2 + 62] = char(0x01);
    font[os2 + 63] = char(0xC0);
    return font;
}

} // namespace

class TestWindowsAscent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checksumsStayRight_data();
    void checksumsStayRight();
};

void TestWindowsAscent::checksumsStayRight_data() {
    QTest::addColumn<QByteArray>("font");
    for (int length : {64, 65, 66, 67, 96})
        QTest::addRow("OS/2 of %d bytes", length) << smallFont(length);
    for (const QString& folder : wineFontFolders()) {
        QFile file(folder + QStringLiteral("/tahoma.ttf"));
        if (file.open(QIODevice::ReadOnly)) {
            QTest::addRow("%s", qPrintable(file.fileName())) << file.readAll();
            break;
        }
    }
}

void TestWindowsAscent::checksumsStayRight() {
    QFETCH(QByteArray, font);
    const QByteArray fixed = withWindowsAscent(font);
    QCOMPARE(fixed.size(), font.size());
    qsizetype os2 = -1;
    for (int i = 0; i < (quint8(font[4]) << 8 | quint8(font[5])); ++i)
        if (font.mid(12 + 16 * i, 4) == "OS/2")
            os2 = 12 + 16 * i;
    QVERIFY(os2 > 0);
    const qsizetype offset = word(fixed, os2 + 8);
    const qsizetype length = word(fixed, os2 + 12);
    QCOMPARE(quint8(fixed[offset + 63]) & 0x80, 0);
    QCOMPARE(word(fixed, os2 + 4), sumOf(fixed, offset, length));
    QCOMPARE(sumOf(fixed, 0, fixed.size()), quint32(0xB1B0AFBA));
}

QTEST_GUILESS_MAIN(TestWindowsAscent)
#include "tst_windowsascent.moc"
