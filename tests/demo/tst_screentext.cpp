/*
 * Checks how writes, added lines and clears combine into the text of a ScreenText. Each data row
 * gives a script, which play runs on a fresh screen, and the exact text expected from it, CR LF
 * included. An empty script stands for the untouched screen.
 */
#include "ScreenText.h"

#include <QTest>

#include <string>

namespace {

// Builds a screen text from a script: "w:<s>" writes, "a:<s>" adds a line, "c" clears.
ScreenText play(const QString& script) {
    ScreenText screen;
    // Splitting an empty string yields one empty operation, which would end in qFatal, so the
    // empty script returns early.
    if (script.isEmpty())
        return screen;
    for (const QString& op : script.split(u'|')) {
        // Skips the two-character prefix; for "a:" and for "c" nothing is left and arg is empty.
        const std::string arg = op.mid(2).toStdString();
        if (op.startsWith(u"w:"))
            screen.write(arg);
        else if (op.startsWith(u"a:"))
            screen.addLine(arg);
        else if (op == u"c")
            screen.clear();
        else
            qFatal("bad op");
    }
    return screen;
}

} // namespace

class TestScreenText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
};

void TestScreenText::rules_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << "" << QByteArray("");
    QTest::newRow("write on empty") << "w:    3" << QByteArray("    3");
    QTest::newRow("writes join one line") << "w:a|w:b" << QByteArray("ab");
    QTest::newRow("add empty line after text") << "w:a|a:" << QByteArray("a\r\n\r\n");
    QTest::newRow("add text after text") << "w:a|a:msg" << QByteArray("a\r\nmsg");
    QTest::newRow("add on empty") << "a:msg" << QByteArray("msg\r\n");
    QTest::newRow("add empty on empty") << "a:" << QByteArray("\r\n");
    QTest::newRow("add after break") << "a:x|a:y" << QByteArray("x\r\ny\r\n");
    QTest::newRow("write keeps the final break") << "a:x|w:y" << QByteArray("xy\r\n");
    // The second "a:" adds one more break to a text that already ends in one; the write then goes
    // ahead of that final break.
    QTest::newRow("write into empty last line") << "w:a|a:|a:|w:b" << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("clear drops everything") << "w:a|a:m|c" << QByteArray("");
    QTest::newRow("write after clear") << "a:m|c|w:z" << QByteArray("z");
}

void TestScreenText::rules() {
    QFETCH(QString, script);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(play(script).text()), expected);
}

QTEST_APPLESS_MAIN(TestScreenText)
#include "tst_screentext.moc"
