/*
 * Checks that typing outlives the program it was typed in. A Recovery keeps a JSON copy of a
 * changed document in a folder, Recovery::pending lists the copies whose owners have ended, and
 * ProgramOpener offers them back in windows. Real crashes are made by starting this same
 * executable again: main looks at the first argument and becomes a child that types, recovers or
 * just waits until it is killed. The data folder is set through the environment before each test,
 * so that children inherit it and look in the same place as the test.
 */
#include "../support/Fakes.h"
#include "Ports.h"
#include "ProgramDocument.h"
#include "Recovery.h"
#include "editing/ProgramEditing.h"
#include "editing/ProgramEditor.h"
#include "editing/ProgramOpener.h"
#include "platform/Look.h"
#include "windows/ProgramWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// Lines end in \r\n on disk but in \n inside a document, so the tests compare a document's text
// with \n and the bytes of a file with \r\n.
const QByteArray kProgram = "program p;\r\nbegin\r\n  writeln(1)\r\nend.\r\n";

// A file that cannot be read gives a text of its own, so that a failed comparison tells it from an
// empty file.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// True only when every byte was taken and flushed; a buffered write alone could report success
// before the disk refuses it.
bool put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Only names ending in .json count, so a file under another suffix does not disturb the numbers
// the tests compare.
QStringList recoveryFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
}

// A copy as a program of ours that has ended leaves it; pid 0 is nobody's.
QByteArray copyOf(const QString& path, const QString& text, qint64 pid = 0,
                  const QString& format = QStringLiteral("selsort-recovery-1")) {
    // An empty PATH makes the copy of an untitled program. The time is set a minute back, as for a
    // copy left by an earlier run.
    QJsonObject object;
    object.insert(QStringLiteral("format"), format);
    object.insert(QStringLiteral("path"), path);
    object.insert(QStringLiteral("time"),
                  QDateTime::currentDateTimeUtc().addSecs(-60).toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("pid"), pid);
    object.insert(QStringLiteral("text"), text);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The top-level widgets also include message boxes and other dialogs; the cast keeps the program
// windows alone, shown or not.
QList<ProgramWindow*> programWindows() {
    QList<ProgramWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ProgramWindow*>(widget))
            windows << window;
    return windows;
}

// Null for a null window and for one without an editing part, so callers check the result before
// using it.
ProgramDocument* documentOf(ProgramWindow* window) {
    auto* editing = window ? window->findChild<ProgramEditing*>() : nullptr;
    return editing ? editing->document() : nullptr;
}

// The line the window shows above its pages, when it shows one.
QString noticeOf(ProgramWindow* window) {
    auto* notice = window->findChild<QLabel*>(QStringLiteral("notice"));
    // Asks whether the label would show if the window did, so the answer does not depend on the
    // window being on the screen. An empty string means no notice.
    return notice && notice->isVisibleTo(window) ? notice->text() : QString();
}

// The recovered text of each copy in FOLDER, sorted.
QStringList textsIn(const QString& folder) {
    QStringList texts;
    for (const QString& name : recoveryFiles(folder))
        texts << QJsonDocument::fromJson(contentsOf(folder + u'/' + name))
                     .object()
                     .value(QStringLiteral("text"))
                     .toString();
    // The order of the files follows their names, which say nothing of the text; sorted, the
    // result can be compared with a sorted list of expected texts.
    texts.sort();
    return texts;
}

// The child: offers the copies in its data folder back, answers Open, and is killed at WHEN:
// "opened" as the first window opens, "offered" once all are.
int recoverUntilKilled(int argc, char** argv) {
    QApplication app(argc, argv);
    // Checked after QApplication is made, as that takes the options it knows out of argc and argv.
    // The codes 2 and 4 are normal exits, which the parent tells from the kill it expects.
    if (argc < 3)
        return 2;
    const QByteArray when = argv[2];
    ZeroDraws draws;
    ProgramOpener opener(draws);
    // Answers yes without showing a box, since nobody is there to press Open.
    opener.setRecoveryQuestion([](QWidget*, const QStringList&) { return true; });
    // SIGKILL cannot be caught, so no destructor runs and nothing is tidied up, as in a real
    // crash. The connection has to be made before the offer, which opens the windows.
    if (when == "opened")
        QObject::connect(&opener, &ProgramOpener::opened, [] { std::raise(SIGKILL); });
    opener.offerRecovery(nullptr);
    if (when == "offered")
        std::raise(SIGKILL);
    return 4;
}

// The child: opens FILE in the editor with its recovery in FOLDER, types TEXT after "begin",
// says so, and goes on typing a letter a millisecond when KEEP is "keep", until it is killed.
int typeUntilKilled(int argc, char** argv) {
    QApplication app(argc, argv);
    // After the mode come the folder, the file, the interval in milliseconds, the text and "keep"
    // or "stop", in the order startTyping passes them.
    if (argc < 7)
        return 2;
    ProgramDocument document;
    if (!document.load(QString::fromLocal8Bit(argv[3])))
        return 3;
    // Made before the first key, so that it watches the document from its unchanged state on.
    Recovery recovery(document, QString::fromLocal8Bit(argv[2]));
    recovery.setInterval(QByteArray(argv[4]).toInt());
    ProgramEditor editor;
    editor.setDocument(&document);
    editor.show();
    QTextCursor cursor = editor.textEdit()->textCursor();
    // Block 1 is the second line, "begin"; 5 characters on from its start is just after the n, so
    // " writeln(42);" gives "begin writeln(42);".
    cursor.setPosition(editor.textEdit()->document()->findBlockByNumber(1).position() + 5);
    editor.textEdit()->setTextCursor(cursor);
    QTest::keyClicks(editor.textEdit(), QString::fromLocal8Bit(argv[5]));
    std::printf("typed\n");
    // Standard output is a pipe here and would hold the line back in its buffer, while the parent
    // waits for it before going on.
    std::fflush(stdout);
    QTimer typing;
    if (QByteArray(argv[6]) == "keep") {
        QObject::connect(&typing, &QTimer::timeout, &editor,
                         [&] { QTest::keyClick(editor.textEdit(), Qt::Key_X); });
        typing.start(1);
    }
    // The loop drives the timers, so copies go on being written; nothing here ends it, and the
    // parent has to kill the child.
    return app.exec();
}

} // namespace

// The first four tests pass a temporary folder of their own to Recovery; the others use the
// default data folder, which init() moves into m_home.
class TestRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingSurvivesAKill();
    void neverHalfWritten();
    void fileFollowsTheDocument();
    void keptWhileTypingGoesOn();
    void init();
    void cleanup();
    void recoveredTextOpensInAWindow_data();
    void recoveredTextOpensInAWindow();
    void theNoteGoesWithTheTextToItsRun();
    void escapeLeavesTheTypingForLater();
    void aCrashWhileRecoveringLosesNothing_data();
    void aCrashWhileRecoveringLosesNothing();
    void copiesOfOneFileAreEachTheirOwn_data();
    void copiesOfOneFileAreEachTheirOwn();
    void twoProcessesOnOneFileKeepBoth();
    void everyCopyOfOneFileIsOffered();
    void anUnkeptCopyIsSaidInTheWindow_data();
    void anUnkeptCopyIsSaidInTheWindow();
    void brokenCopiesGo_data();
    void brokenCopiesGo();

private:
    // Starts the child and waits until it has typed.
    void startTyping(QProcess& child, const QString& folder, const QString& file, int interval,
                     const QString& text, bool keep);

    // The data folder of each test, the recovery's under it.
    std::unique_ptr<QTemporaryDir> m_home;
    // Set by init() to the default recovery folder. It need not exist yet: tests that put a copy
    // there create it first.
    QString m_folder;
    // Belongs to the test object and so outlives the windows, which stay open after a test's
    // opener has gone, until cleanup() deletes them.
    ZeroDraws m_draws;
};

void TestRecovery::startTyping(QProcess& child, const QString& folder, const QString& file,
                               int interval, const QString& text, bool keep) {
    // The child's errors go straight to the test's own output, while its standard output stays
    // readable for the line awaited below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--type-until-killed"), folder, file, QString::number(interval),
                 text, keep ? QStringLiteral("keep") : QStringLiteral("stop")});
    QVERIFY(child.waitForStarted());
    // Output may arrive in pieces, so it waits until a whole line is there. A child that ends
    // early, for example because the file did not load, makes the wait fail.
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
    // Uses the real interval, not a shortened one, so this also checks the setting the program
    // runs with.
    startTyping(child, folder, file, Recovery::kInterval, QStringLiteral(" writeln(42);"), false);
    // Kept within the interval of the typing, whatever the load of the machine allows.
    QTRY_VERIFY_WITH_TIMEOUT(!recoveryFiles(folder).isEmpty(), 30000);
    // While its program runs, the copy is its own and not offered.
    QVERIFY(Recovery::pending(folder).isEmpty());
    child.kill();
    QVERIFY(child.waitForFinished());
    // Shows that the kill ended the child, and not one of its own exit codes.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QList<Recovery::Entry> entries = Recovery::pending(folder);
    QCOMPARE(entries.size(), 1);
    const Recovery::Entry& entry = entries.front();
    QCOMPARE(entry.path, file);
    // The copy holds the whole text, with \n line ends, and not just what was typed.
    QCOMPARE(entry.text, QStringLiteral("program p;\nbegin writeln(42);\n  writeln(1)\nend.\n"));
    QVERIFY(qAbs(entry.time.secsTo(QDateTime::currentDateTimeUtc())) < 600);
    // Keeping a copy must leave the user's file alone; only a save changes it.
    QCOMPARE(contentsOf(file), kProgram);
    // Offered back: the file with the typing in it, to be saved, and the copy handed over once
    // the document's own is written.
    ProgramDocument document;
    QVERIFY(Recovery::restore(entry, document));
    QCOMPARE(document.path(), file);
    QCOMPARE(document.text(), entry.text);
    QVERIFY(document.isModified());
    // Restoring alone does not remove the old copy. Were it removed here, a crash before the new
    // copy is written would lose the text.
    QVERIFY(QFile::exists(entry.file));
    Recovery keeper(document, folder);
    // Only now does the text change hands: the new recovery has its own copy on disk and the old
    // file goes, leaving one copy with the same text.
    QVERIFY(keeper.takeOver(entry));
    QVERIFY(!QFile::exists(entry.file));
    QCOMPARE(textsIn(folder), QStringList{entry.text});
    QVERIFY(document.save());
    QVERIFY(recoveryFiles(folder).isEmpty());
    // The save brings back the \r\n that the file had.
    QCOMPARE(contentsOf(file),
             QByteArray("program p;\r\nbegin writeln(42);\r\n  writeln(1)\r\nend.\r\n"));
}

void TestRecovery::neverHalfWritten() {
    const QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    const QString file = dir.filePath("lesson.pas");
    // Long enough that a write takes a while: a kill lands inside one often.
    QByteArray long_ = kProgram;
    // Each line is 47 bytes, so 1900 of them put about 89 kB before the closing "end.".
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
        // Waits 100 to 499 ms, a different time in each round, so that the kills fall at different
        // points of the writing.
        QTest::qWait(100 + int(QRandomGenerator::global()->bounded(400)));
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(recoveryFiles(folder).size(), 1);
        const QList<Recovery::Entry> entries = Recovery::pending(folder);
        QCOMPARE(entries.size(), 1);
        // Whole: the program around however many letters a loaded machine let it type.
        const QString& text = entries.front().text;
        // The child types a space and then only the letter x, so the second line is "begin " and
        // any number of x, even none. With the check of the ending below, a copy cut short at
        // either end fails.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^program p;\nbegin x*\n")).match(text).hasMatch(),
            qPrintable(text.left(40)));
        QVERIFY(text.endsWith(QStringLiteral("}\nend.\n")));
        // Clears the folder for the next round, whose wait would otherwise end at once on this
        // copy and whose count would be 2.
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
    // Remembered here, because file() gives another name once the document is saved under a path.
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
    // Checked without waiting: the copy goes within setText itself, not at the next interval.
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
    // With a minute's interval the timer stays out of the way, so what is found on disk comes from
    // writeNow() or from the end of the recovery.
    recovery->setInterval(60000);
    document.setText(document.text() + QStringLiteral("{ 5 }"));
    recovery->writeNow();
    QVERIFY(contentsOf(last).contains("{ 5 }"));
    // Ended with changes nobody answered for: the latest typing is kept for the next start.
    document.setText(document.text() + QStringLiteral("{ 6 }"));
    // The change with 6 has not been written yet, so the destructor has to write it. It goes to
    // the same file, which is why one name is found.
    recovery.reset();
    QCOMPARE(recoveryFiles(folder), QStringList{QFileInfo(last).fileName()});
    QVERIFY(contentsOf(last).contains("{ 6 }"));
    // The changes discarded: nothing is left, then or at the end. The copy kept above is the
    // ended recovery's, to be offered, not this one's.
    QVERIFY(QFile::remove(last));
    recovery = std::make_unique<Recovery>(document, folder);
    // Back to the file's text there is nothing worth keeping, so neither the revert nor the end of
    // the recovery may leave a copy.
    document.revert();
    QVERIFY(recoveryFiles(folder).isEmpty());
    recovery.reset();
    QVERIFY(recoveryFiles(folder).isEmpty());
    // A recovery that ends with its document, changed: the copy stays.
    auto* owned = new ProgramDocument;
    QVERIFY(owned->load(file));
    // The document is the recovery's parent, so deleting it deletes the recovery from QObject's
    // destructor, when the ProgramDocument part no longer exists. The copy written just before
    // must stay.
    auto* child = new Recovery(*owned, folder, owned);
    owned->setText(owned->text() + QStringLiteral("{ 7 }"));
    child->writeNow();
    delete owned;
    // The process that wrote this copy is the test itself and still runs; the copy is offered all
    // the same, since its recovery has ended.
    const QList<Recovery::Entry> entries = Recovery::pending(folder);
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries.front().text.endsWith(QStringLiteral("{ 7 }")));
}

void TestRecovery::keptWhileTypingGoesOn() {
    const QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    ProgramDocument document;
    Recovery recovery(document, folder);
    // Ten changes fall into one interval. A timer started again at each change would never fire,
    // and the loop would give up after 500 rounds, about 10 seconds.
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

void TestRecovery::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The children started here find the same folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("config"))));
    // Asked only after the variables are set, as they decide where the folder lies.
    m_folder = Recovery::folder();
    // Guards the user's own data: should the folder lie elsewhere, the test stops before it writes
    // or discards anything there.
    QVERIFY(m_folder.startsWith(m_home->path()));
}

void TestRecovery::cleanup() {
    // A list taken beforehand, as each deletion changes the set of top-level widgets.
    const QList<ProgramWindow*> windows = programWindows();
    for (ProgramWindow* window : windows)
        delete window;
    // Goes last, since a window's document may still write or remove its copy while it is being
    // deleted.
    m_home.reset();
}

void TestRecovery::recoveredTextOpensInAWindow_data() {
    QTest::addColumn<QString>("entryPath");
    QTest::addColumn<bool>("openFirst");
    QTest::addColumn<bool>("noted");
    QTest::newRow("untitled") << QString() << false << false;
    QTest::newRow("file") << QStringLiteral("lesson.pas") << false << false;
    // The folder "gone" is never created, so the path leads nowhere: the text must open untitled,
    // with a notice naming the old path.
    QTest::newRow("moved file") << QStringLiteral("gone/lesson.pas") << false << true;
    QTest::newRow("file open already") << QStringLiteral("lesson.pas") << true << false;
}

void TestRecovery::recoveredTextOpensInAWindow() {
    QFETCH(QString, entryPath);
    QFETCH(bool, openFirst);
    QFETCH(bool, noted);
    const QString file = m_home->filePath(QStringLiteral("lesson.pas"));
    QVERIFY(put(file, kProgram));
    const QString path = entryPath.isEmpty() ? QString() : m_home->filePath(entryPath);
    const QString text = QStringLiteral("program p;\nbegin writeln(42)\nend.\n");
    // No recovery has made the folder yet, and put() does not create folders.
    QVERIFY(QDir().mkpath(m_folder));
    const QString copy = m_folder + QStringLiteral("/from-before.json");
    QVERIFY(put(copy, copyOf(path, text)));

    ProgramOpener opener(m_draws);
    QStringList offered;
    opener.setRecoveryQuestion([&offered](QWidget*, const QStringList& names) {
        offered = names;
        return true;
    });
    const QPointer<ProgramWindow> first = openFirst ? opener.open(file) : nullptr;
    QCOMPARE(bool(first), openFirst);
    opener.offerRecovery(nullptr);
    // One name for the one copy, also when its file is open already.
    QCOMPARE(offered.size(), 1);

    // One window, in the editor with the text, the file's own when it is still there.
    const QList<ProgramWindow*> windows = programWindows();
    QCOMPARE(windows.size(), 1);
    ProgramWindow* window = windows.front();
    // An open window on the same file takes the text itself, so that no second window appears.
    if (openFirst)
        QCOMPARE(window, first.data());
    ProgramDocument* document = documentOf(window);
    QVERIFY(document);
    QCOMPARE(document->text(), text);
    QVERIFY(document->isModified());
    QCOMPARE(document->path(), noted ? QString() : path);
    QVERIFY(window->findChild<ProgramEditing*>()->editing());
    if (noted)
        QVERIFY2(noticeOf(window).contains(QDir::toNativeSeparators(path)),
                 qPrintable(noticeOf(window)));
    else
        QCOMPARE(noticeOf(window), QString());
    // Kept from the start by the window's own copy, which took the old one's place.
    QVERIFY(!QFile::exists(copy));
    // The old file name is gone but the text is still on disk once, so a crash right now would
    // lose nothing.
    QCOMPARE(textsIn(m_folder), QStringList{text});
}

// Escape answers the question as its Cancel: nothing opens, nothing is thrown away, and the
// typing is offered again at the next start.
void TestRecovery::escapeLeavesTheTypingForLater() {
    QVERIFY(QDir().mkpath(m_folder));
    const QString copy = m_folder + QStringLiteral("/from-before.json");
    QVERIFY(put(copy, copyOf({}, QStringLiteral("program p;\nbegin writeln(42)\nend.\n"))));
    bool asked = false;
    bool stayed = false;
    // The question is a modal box that holds offerRecovery until it is answered. The timer fires
    // from the box's own event loop, finds it there and presses the key; it has to be started
    // before the call.
    QTimer escape;
    escape.setInterval(0);
    connect(&escape, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (asked) {
            // Escape left it open: Discard ends it, which the checks below then see.
            stayed = true;
            box->button(QMessageBox::Discard)->click();
            return;
        }
        asked = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    escape.start();
    ProgramOpener opener(m_draws);
    opener.offerRecovery(nullptr);
    escape.stop();
    QVERIFY(asked);
    QVERIFY(!stayed);
    QVERIFY(programWindows().isEmpty());
    QVERIFY(QFile::exists(copy));
    // Still pending, so the next start will ask again.
    QCOMPARE(Recovery::pending().size(), 1);
}

void TestRecovery::theNoteGoesWithTheTextToItsRun() {
    const QString path = m_home->filePath(QStringLiteral("gone/lesson.pas"));
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(put(m_folder + QStringLiteral("/from-before.json"),
                copyOf(path, QStringLiteral("program p;\nbegin writeln(42)\nend.\n"))));
    ProgramOpener opener(m_draws);
    opener.setRecoveryQuestion([](QWidget*, const QStringList&) { return true; });
    opener.offerRecovery(nullptr);
    QCOMPARE(programWindows().size(), 1);
    // Becomes null when the window is deleted, which is how the wait below sees that the run has
    // closed it.
    const QPointer<ProgramWindow> recovered = programWindows().front();
    QVERIFY(noticeOf(recovered).contains(QDir::toNativeSeparators(path)));
    // Changed and run, the text goes to a window of its own, which takes the document and what
    // is said of it.
    ProgramDocument* document = documentOf(recovered);
    document->setText(document->text() + QStringLiteral("{ more }"));
    recovered->findChild<ProgramEditing*>()->editor()->runAction()->trigger();
    QTRY_VERIFY(!recovered);
    QCOMPARE(programWindows().size(), 1);
    QVERIFY(noticeOf(programWindows().front()).contains(QDir::toNativeSeparators(path)));
}

void TestRecovery::aCrashWhileRecoveringLosesNothing_data() {
    QTest::addColumn<QString>("entryPath");
    QTest::addColumn<QString>("when");
    QTest::newRow("untitled, killed as its window opens") << QString() << "opened";
    QTest::newRow("untitled, killed once offered") << QString() << "offered";
    QTest::newRow("file, killed as its window opens") << QStringLiteral("lesson.pas") << "opened";
    QTest::newRow("file, killed once offered") << QStringLiteral("lesson.pas") << "offered";
}

void TestRecovery::aCrashWhileRecoveringLosesNothing() {
    QFETCH(QString, entryPath);
    QFETCH(QString, when);
    QVERIFY(put(m_home->filePath(QStringLiteral("lesson.pas")), kProgram));
    const QString path = entryPath.isEmpty() ? QString() : m_home->filePath(entryPath);
    const QString text = QStringLiteral("program p;\nbegin writeln(42)\nend.\n");
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(put(m_folder + QStringLiteral("/from-before.json"), copyOf(path, text)));

    // The child inherits the variables set in init(), so it finds the copy in its own default
    // folder without being told where.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--recover-until-killed"), when});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // Offered again, once.
    const QList<Recovery::Entry> entries = Recovery::pending();
    // The one copy may be the old file or the window's own, depending on the moment of the kill.
    // Either way the text must be there, and not offered twice.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.front().text, text);
    QCOMPARE(entries.front().path, path);
}

void TestRecovery::copiesOfOneFileAreEachTheirOwn_data() {
    QTest::addColumn<bool>("bothTyped");
    QTest::newRow("the other unchanged ends") << false;
    QTest::newRow("both typed") << true;
}

void TestRecovery::copiesOfOneFileAreEachTheirOwn() {
    QFETCH(bool, bothTyped);
    const QString file = m_home->filePath(QStringLiteral("lesson.pas"));
    QVERIFY(put(file, kProgram));
    ProgramDocument first;
    ProgramDocument second;
    QVERIFY(first.load(file));
    QVERIFY(second.load(file));
    // Two documents on one file within one process: the names of their copies must differ although
    // path and process are the same.
    Recovery kept(first, m_folder);
    first.setText(first.text() + QStringLiteral("{ first }"));
    kept.writeNow();
    QVERIFY(QFile::exists(kept.file()));
    QStringList texts{first.text()};
    {
        // The inner block ends this recovery while the first goes on. Ending it unchanged must not
        // take the other's copy away; ending it after typing must leave both.
        Recovery other(second, m_folder);
        QVERIFY(other.file() != kept.file());
        if (bothTyped) {
            second.setText(second.text() + QStringLiteral("{ second }"));
            other.writeNow();
            texts << second.text();
        }
    }
    texts.sort();
    QCOMPARE(textsIn(m_folder), texts);
}

void TestRecovery::twoProcessesOnOneFileKeepBoth() {
    const QString file = m_home->filePath(QStringLiteral("lesson.pas"));
    QVERIFY(put(file, kProgram));
    QProcess first;
    QProcess second;
    startTyping(first, m_folder, file, 10, QStringLiteral(" writeln(1);"), false);
    startTyping(second, m_folder, file, 10, QStringLiteral(" writeln(2);"), false);
    // Both copies have to be there before the kills, or a child might die before it has written
    // its own.
    QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles(m_folder).size(), 2, 30000);
    first.kill();
    second.kill();
    QVERIFY(first.waitForFinished());
    QVERIFY(second.waitForFinished());
    QStringList texts;
    for (const Recovery::Entry& entry : Recovery::pending(m_folder)) {
        QCOMPARE(entry.path, file);
        texts << entry.text;
    }
    texts.sort();
    QCOMPARE(texts,
             QStringList({QStringLiteral("program p;\nbegin writeln(1);\n  writeln(1)\nend.\n"),
                          QStringLiteral("program p;\nbegin writeln(2);\n  writeln(1)\nend.\n")}));
}

void TestRecovery::everyCopyOfOneFileIsOffered() {
    const QString file = m_home->filePath(QStringLiteral("lesson.pas"));
    QVERIFY(put(file, kProgram));
    // Already in sorted order, as "program one" comes before "program two", so the sorted results
    // can be compared with it directly.
    const QStringList texts{QStringLiteral("program one;\nbegin\nend.\n"),
                            QStringLiteral("program two;\nbegin\nend.\n")};
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(put(m_folder + QStringLiteral("/one.json"), copyOf(file, texts[0])));
    QVERIFY(put(m_folder + QStringLiteral("/two.json"), copyOf(file, texts[1])));
    ProgramOpener opener(m_draws);
    QStringList offered;
    opener.setRecoveryQuestion([&offered](QWidget*, const QStringList& names) {
        offered = names;
        return true;
    });
    opener.offerRecovery(nullptr);
    // Counted by copy and not by file: two copies of one path give two names.
    QCOMPARE(offered.size(), 2);
    // One window on the file; the other typing untitled, saying whose it was.
    const QList<ProgramWindow*> windows = programWindows();
    QCOMPARE(windows.size(), 2);
    QStringList shown;
    // Which of the two texts gets the file is left open; the test asks only that exactly one does.
    int onTheFile = 0;
    for (ProgramWindow* window : windows) {
        ProgramDocument* document = documentOf(window);
        QVERIFY(document);
        shown << document->text();
        if (document->path() == file) {
            ++onTheFile;
            QCOMPARE(noticeOf(window), QString());
        } else {
            QVERIFY(document->isUntitled());
            QVERIFY2(noticeOf(window).contains(QDir::toNativeSeparators(file)),
                     qPrintable(noticeOf(window)));
        }
    }
    QCOMPARE(onTheFile, 1);
    shown.sort();
    QCOMPARE(shown, texts);
    QCOMPARE(textsIn(m_folder), texts);
}

void TestRecovery::anUnkeptCopyIsSaidInTheWindow_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a file where the folder goes, written again") << QStringLiteral(".") << false;
    QTest::newRow("a file above the folder, written again") << QStringLiteral("..") << false;
    QTest::newRow("a file where the folder goes, saved") << QStringLiteral(".") << true;
}

void TestRecovery::anUnkeptCopyIsSaidInTheWindow() {
    QFETCH(QString, obstacle);
    QFETCH(bool, saved);
    const QString file = m_home->filePath(QStringLiteral("lesson.pas"));
    QVERIFY(put(file, kProgram));
    // "." gives the recovery folder itself and ".." the folder above it, as cleanPath resolves
    // them.
    const QString blocked = QDir::cleanPath(m_folder + u'/' + obstacle);
    QVERIFY(QDir().mkpath(QFileInfo(blocked).absolutePath()));
    // A plain file in the place of a folder keeps the recovery folder from being created, so every
    // write of a copy fails.
    QVERIFY(put(blocked, "not a folder"));

    ProgramOpener opener(m_draws);
    ProgramWindow* window = opener.open(file);
    QVERIFY(window);
    ProgramDocument* document = documentOf(window);
    QVERIFY(document);
    auto* recovery = document->findChild<Recovery*>();
    QVERIFY(recovery);
    // Nothing is said before a copy has actually failed: the obstacle alone does not matter while
    // there is no typing to keep.
    QCOMPARE(noticeOf(window), QString());
    document->setText(document->text() + QStringLiteral("{ typed }"));
    recovery->writeNow();
    QVERIFY(!QFile::exists(recovery->file()));
    QVERIFY(!noticeOf(window).isEmpty());
    // Typing goes on: still said.
    document->setText(document->text() + QStringLiteral("{ more }"));
    recovery->writeNow();
    QVERIFY(!noticeOf(window).isEmpty());
    if (saved) {
        // The obstacle is still there, but after a save no typing is left that could be lost, so
        // the notice goes.
        QVERIFY(document->save());
    } else {
        QVERIFY(QFile::remove(blocked));
        // With the obstacle gone, the next write creates the folder and the copy, and its success
        // takes the notice back.
        recovery->writeNow();
        QVERIFY(QFile::exists(recovery->file()));
    }
    QCOMPARE(noticeOf(window), QString());
}

void TestRecovery::brokenCopiesGo_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("old");
    QTest::addColumn<bool>("ownerRuns");
    QTest::addColumn<bool>("gone");
    // It has the right format but no "text", so there is nothing to recover. %PID% is replaced by
    // the test, as the owner's number is known only once it runs.
    const QByteArray ours = "{\"format\":\"selsort-recovery-1\",\"pid\":%PID%}";
    QTest::newRow("not JSON, old") << QByteArray("{ cut") << true << false << true;
    // Differs from the row before in age alone: a broken file just written stays, an old one goes.
    QTest::newRow("not JSON, just written") << QByteArray("{ cut") << false << false << false;
    QTest::newRow("empty, old") << QByteArray() << true << false << true;
    QTest::newRow("an array, old") << QByteArray("[1, 2]") << true << false << true;
    QTest::newRow("another kind, old")
        << QByteArray("{\"a\":1,\"pid\":%PID%}") << true << false << true;
    QTest::newRow("ours with no text, old") << ours << true << false << true;
    // Age does not matter while the owner runs: the file is still its own and stays.
    QTest::newRow("ours with no text, its owner running") << ours << true << true << false;
    // A format this program does not know is kept however old it is, unlike a file that is no
    // recovery copy at all.
    QTest::newRow("a later format, old")
        << QByteArray("{\"format\":\"selsort-recovery-2\",\"text\":\"x\"}") << true << false
        << false;
    // A copy with its text is never removed for its age; it stays until it is answered for.
    QTest::newRow("a whole copy, old")
        << copyOf({}, QStringLiteral("program q;\nbegin\nend.\n")) << true << false << false;
}

void TestRecovery::brokenCopiesGo() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, old);
    QFETCH(bool, ownerRuns);
    QFETCH(bool, gone);
    QProcess owner;
    qint64 pid = 0;
    if (ownerRuns) {
        // A process that only waits, so that the number written into the copy belongs to one that
        // is alive.
        owner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--wait")});
        QVERIFY(owner.waitForStarted());
        pid = owner.processId();
    }
    bytes.replace("%PID%", QByteArray::number(pid));
    QVERIFY(QDir().mkpath(m_folder));
    const QString copy = m_folder + QStringLiteral("/copy.json");
    QVERIFY(put(copy, bytes));
    if (old) {
        QFile file(copy);
        // The time can be set only on an open file. It goes two days back, which makes the file
        // old without waiting.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                 QFileDevice::FileModificationTime));
    }
    // The list is not needed: the call is made because it also removes broken copies while it
    // looks through the folder.
    Recovery::pending();
    QCOMPARE(QFile::exists(copy), !gone);
    if (ownerRuns) {
        // The waiting child never ends by itself.
        owner.kill();
        QVERIFY(owner.waitForFinished());
    }
}

int main(int argc, char** argv) {
    // The modes come before the QApplication below, since each child makes its own application
    // object and a process may have only one at a time.
    if (argc > 1 && QByteArray(argv[1]) == "--type-until-killed")
        return typeUntilKilled(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--recover-until-killed")
        return recoverUntilKilled(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--wait") {
        QCoreApplication app(argc, argv);
        return app.exec();
    }
    // Does by hand what QTEST_MAIN would, as main has to look for the child modes first.
    QApplication app(argc, argv);
    applyLook(app);
    TestRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
