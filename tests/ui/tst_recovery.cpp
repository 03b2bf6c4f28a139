#include "Look.h"
#include "ProgramDocument.h"
#include "ProgramEditor.h"
#include "Recovery.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>

namespace {

const QByteArray kProgram = "program p;\r\nbegin\r\n  writeln(1)\r\nend.\r\n";

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList recoveryFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
}

// The child: opens FILE in the editor with its recovery in FOLDER, types TEXT after "begin",
// says so, and goes on typing a letter a millisecond when KEEP is "keep", until it is killed.
int typeUntilKilled(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 7)
        return 2;
    ProgramDocument document;
    if (!document.load(QString::fromLocal8Bit(argv[3])))
        return 3;
    Recovery recovery(document, QString::fromLocal8Bit(argv[2]));
    recovery.setInterval(QByteArray(argv[4]).toInt());
    ProgramEditor editor;
    editor.setDocument(&document);
    editor.show();
    QTextCursor cursor = editor.textEdit()->textCursor();
    cursor.setPosition(editor.textEdit()->document()->findBlockByNumber(1).position() + 5);
    editor.textEdit()->setTextCursor(cursor);
    QTest::keyClicks(editor.textEdit(), QString::fromLocal8Bit(argv[5]));
    std::printf("typed\n");
    std::fflush(stdout);
    QTimer typing;
    if (QByteArray(argv[6]) == "keep") {
        QObject::connect(&typing, &QTimer::timeout, &editor,
                         [&] { QTest::keyClick(editor.textEdit(), Qt::Key_X); });
        typing.start(1);
    }
    return app.exec();
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingSurvivesAKill();
    void neverHalfWritten();
    void fileFollowsTheDocument();
    void keptWhileTypingGoesOn();

private:
    // Starts the child and waits until it has typed.
    void startTyping(QProcess& child, const QString& folder, const QString& file, int interval,
                     const QString& text, bool keep);
};

void TestRecovery::startTyping(QProcess& child, const QString& folder, const QString& file,
                               int interval, const QString& text, bool keep) {
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--type-until-killed"), folder, file, QString::number(interval),
                 text, keep ? QStringLiteral("keep") : QStringLiteral("stop")});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine())
        QVERIFY2(child.waitForReadyRead(30000), "the child never said it typed");
    QCOMPARE(child.readLine(), QByteArray("typed\n"));
}

void TestRecovery::typingSurvivesAKill() {
    const QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    const QString file = dir.filePath("lesson.pas");
    QVERIFY(put(file, kProgram));
    QProcess child;
    startTyping(child, folder, file, Recovery::kInterval, QStringLiteral(" writeln(42);"), false);
    // Kept within the interval of the typing, whatever the load of the machine allows.
    QTRY_VERIFY_WITH_TIMEOUT(!recoveryFiles(folder).isEmpty(), 30000);
    // While its program runs, the copy is its own and not offered.
    QVERIFY(Recovery::pending(folder).isEmpty());
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QList<Recovery::Entry> entries = Recovery::pending(folder);
    QCOMPARE(entries.size(), 1);
    const Recovery::Entry& entry = entries.front();
    QCOMPARE(entry.path, file);
    QCOMPARE(entry.text, QStringLiteral("program p;\nbegin writeln(42);\n  writeln(1)\nend.\n"));
    QVERIFY(qAbs(entry.time.secsTo(QDateTime::currentDateTimeUtc())) < 600);
    QCOMPARE(contentsOf(file), kProgram);
    // Offered back: the file with the typing in it, to be saved, and the copy handed over.
    ProgramDocument document;
    QVERIFY(Recovery::restore(entry, document));
    QCOMPARE(document.path(), file);
    QCOMPARE(document.text(), entry.text);
    QVERIFY(document.isModified());
    QVERIFY(Recovery::pending(folder).isEmpty());
    QVERIFY(document.save());
    QCOMPARE(contentsOf(file),
             QByteArray("program p;\r\nbegin writeln(42);\r\n  writeln(1)\r\nend.\r\n"));
}

void TestRecovery::neverHalfWritten() {
    const QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    const QString file = dir.filePath("lesson.pas");
    // Long enough that a write takes a while: a kill lands inside one often.
    QByteArray long_ = kProgram;
    long_.replace("end.",
                  QByteArray("  { a comment that makes the program longer }\r\n").repeated(1900) +
                      "end.");
    QVERIFY(put(file, long_));
    for (int round = 0; round < 10; ++round) {
        QProcess child;
        // Written at every chance while a letter is typed each millisecond, then killed at a
        // moment nobody chose.
        startTyping(child, folder, file, 1, QStringLiteral(" "), true);
        QTRY_VERIFY_WITH_TIMEOUT(!recoveryFiles(folder).isEmpty(), 30000);
        QTest::qWait(100 + int(QRandomGenerator::global()->bounded(400)));
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(recoveryFiles(folder).size(), 1);
        const QList<Recovery::Entry> entries = Recovery::pending(folder);
        QCOMPARE(entries.size(), 1);
        // Whole: the program around however many letters a loaded machine let it type.
        const QString& text = entries.front().text;
        QVERIFY2(
            QRegularExpression(QStringLiteral("^program p;\nbegin x*\n")).match(text).hasMatch(),
            qPrintable(text.left(40)));
        QVERIFY(text.endsWith(QStringLiteral("}\nend.\n")));
        Recovery::discard(entries.front());
    }
}

void TestRecovery::fileFollowsTheDocument() {
    const QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    const QString file = dir.filePath("lesson.pas");
    QVERIFY(put(file, kProgram));
    ProgramDocument document;
    document.newProgram();
    auto recovery = std::make_unique<Recovery>(document, folder);
    recovery->setInterval(10);
    QVERIFY(QFileInfo(recovery->file()).fileName().startsWith(QStringLiteral("untitled-")));
    const QString untitled = recovery->file();
    document.setText(document.text() + QStringLiteral("{ 1 }"));
    QTRY_VERIFY(QFile::exists(untitled));
    // Saved as a file: the copy goes, and a change is kept under the file's name.
    QVERIFY(document.saveAs(dir.filePath("saved.pas")));
    QVERIFY(!QFile::exists(untitled));
    const QString named = recovery->file();
    QVERIFY(QFileInfo(named).fileName().startsWith(QStringLiteral("file-")));
    document.setText(document.text() + QStringLiteral("{ 2 }"));
    QTRY_VERIFY(QFile::exists(named));
    // Typed back to what the file has: nothing to recover.
    document.setText(QString::fromUtf8(contentsOf(dir.filePath("saved.pas"))));
    QVERIFY(!QFile::exists(named));
    document.setText(document.text() + QStringLiteral("{ 3 }"));
    QTRY_VERIFY(QFile::exists(named));
    QVERIFY(document.save());
    QVERIFY(!QFile::exists(named));
    // Another file opened: its own copy.
    QVERIFY(document.load(file));
    QVERIFY(recovery->file() != named);
    document.setText(document.text() + QStringLiteral("{ 4 }"));
    QTRY_VERIFY(QFile::exists(recovery->file()));
    const QString last = recovery->file();
    recovery->setInterval(60000);
    document.setText(document.text() + QStringLiteral("{ 5 }"));
    recovery->writeNow();
    QVERIFY(contentsOf(last).contains("{ 5 }"));
    // Ended with changes nobody answered for: the latest typing is kept for the next start.
    document.setText(document.text() + QStringLiteral("{ 6 }"));
    recovery.reset();
    QCOMPARE(recoveryFiles(folder), QStringList{QFileInfo(last).fileName()});
    QVERIFY(contentsOf(last).contains("{ 6 }"));
    // The changes discarded: nothing is left, then or at the end.
    recovery = std::make_unique<Recovery>(document, folder);
    document.revert();
    QVERIFY(recoveryFiles(folder).isEmpty());
    recovery.reset();
    QVERIFY(recoveryFiles(folder).isEmpty());
    // A recovery that ends with its document, changed: the copy stays.
    auto* owned = new ProgramDocument;
    QVERIFY(owned->load(file));
    auto* child = new Recovery(*owned, folder, owned);
    owned->setText(owned->text() + QStringLiteral("{ 7 }"));
    child->writeNow();
    delete owned;
    const QList<Recovery::Entry> entries = Recovery::pending(folder);
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries.front().text.endsWith(QStringLiteral("{ 7 }")));
}

void TestRecovery::keptWhileTypingGoesOn() {
    const QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    ProgramDocument document;
    Recovery recovery(document, folder);
    recovery.setInterval(200);
    // A change every 20 ms never lets the typing stop: the copy is kept all the same.
    bool kept = false;
    for (int i = 0; i < 500 && !kept; ++i) {
        document.setText(document.text() + u'x');
        QTest::qWait(20);
        kept = QFile::exists(recovery.file());
    }
    QVERIFY(kept);
}

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--type-until-killed")
        return typeUntilKilled(argc, argv);
    QApplication app(argc, argv);
    applyLook(app);
    TestRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
