/*
 * Drives real program windows with synthetic keys to test the switch between running a program and
 * editing its text. A test writes a program to a temporary file, opens it through the shared
 * opener, finds the ProgramEditing inside the window and checks the window, the run and the file
 * afterwards. init() installs reporters and an answerer that record into members, and cleanup()
 * destroys the windows, then the opener, and fails the test if an error was reported. The answer
 * to the unsaved-changes question comes from m_answer, so a test that needs a particular one sets
 * it before closing.
 */
#include "../support/Fakes.h"
#include "ErrorReport.h"
#include "ProgramController.h"
#include "ProgramDocument.h"
#include "editing/ProgramEditing.h"
#include "editing/ProgramEditor.h"
#include "editing/ProgramOpener.h"
#include "kit/RunActions.h"
#include "platform/Look.h"
#include "windows/ProgramWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both texts parse the same way, but kBroken assigns to y, which it never declares. Replacing "y
// := 1" by an assignment to x is enough to mend it.
constexpr const char* kGood = "program G;\nvar x: integer;\nbegin\n  x := 1;\n  x := x + 1\nend.\n";
constexpr const char* kBroken = "program B;\nvar x: integer;\nbegin\n  y := 1\nend.\n";

// Null means either no visible program window or more than one, so comparing the result with a
// window also proves that no second one was opened.
ProgramWindow* onlyProgramWindow() {
    ProgramWindow* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ProgramWindow*>(widget); window && window->isVisible()) {
            if (found)
                return nullptr;
            found = window;
        }
    return found;
}

} // namespace

// The editor inside a program's window: what it runs, which keys are whose, and what it asks
// before typed text goes.
class TestProgramEditing : public QObject {
    Q_OBJECT

public:
    TestProgramEditing() {
        QStandardPaths::setTestModeEnabled(true);
        // Needs the application object, which QTEST_MAIN creates before it constructs this class.
        applyLook(*qApp);
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void aProgramWithErrorsOpensInTheEditorAndRunsOnceMended();
    void theRunKeysTypeWhileEditing_data();
    void theRunKeysTypeWhileEditing();
    void editingAgainWithoutChangesKeepsTheWindowAndItsRun();
    void closingAsksAboutUnsavedChanges_data();
    void closingAsksAboutUnsavedChanges();

private:
    // Overwrites a file of the same name. A failed write aborts the whole run through qFatal,
    // since the tests after it would read the wrong text.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The file is p.pas each time, so a later call replaces the text on disk of an earlier one.
    // Null stands both for a window that was not opened and for one that never got exposed.
    ProgramWindow* open(const QByteArray& text) {
        ProgramWindow* window = m_opener->open(write(QStringLiteral("p.pas"), text));
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
    static void type(ProgramEditor& editor, const QString& text) {
        QTest::keyClicks(editor.textEdit(), text);
    }

    QTemporaryDir m_dir;
    ZeroDraws m_draws;
    std::unique_ptr<ProgramOpener> m_opener;
    QStringList m_errors;
    // Not reset by init(): after the first test it holds the Discard that cleanup() left.
    KeepChanges m_answer = KeepChanges::Cancel;
    int m_asked = 0;
};

void TestProgramEditing::init() {
    QSettings().clear();
    m_errors.clear();
    m_asked = 0;
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
    setChangesAnswerer([this](QWidget*, const ProgramDocument&) {
        ++m_asked;
        return m_answer;
    });
    m_opener = std::make_unique<ProgramOpener>(m_draws);
    m_opener->setReporter([this](QWidget*, const QString& text) { m_errors << text; });
}

void TestProgramEditing::cleanup() {
    // Should destroying a changed window raise the question, it is answered without keeping the
    // changes.
    m_answer = KeepChanges::Discard;
    // Menus and dialogs are top-level too, and go with their window.
    QList<QPointer<ProgramWindow>> windows;
    // The windows are collected first and deleted afterwards, because deleting changes the list of
    // top-level widgets. QPointer turns null if one goes along with another, and deleting null
    // does nothing.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* programWindow = qobject_cast<ProgramWindow*>(window))
            windows << programWindow;
    for (const QPointer<ProgramWindow>& window : windows)
        delete window.data();
    m_opener.reset();
    setChangesAnswerer(nullptr);
    // Stays last: a failing QVERIFY2 returns at once, and the windows and the answerer must be
    // gone by then.
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

void TestProgramEditing::aProgramWithErrorsOpensInTheEditorAndRunsOnceMended() {
    QPointer<ProgramWindow> broken = open(kBroken);
    QVERIFY(broken);
    auto* editing = broken->findChild<ProgramEditing*>();
    QVERIFY(editing);
    QVERIFY(editing->editing());
    QVERIFY(!broken->controller());
    ProgramEditor* editor = editing->editor();
    QTRY_VERIFY(!editor->checking().errors.empty());

    // F5 with the error still there leaves the window as it is.
    QTest::keyClick(editor->textEdit(), Qt::Key_F5);
    QVERIFY(editing->editing());
    QCOMPARE(onlyProgramWindow(), broken.data());

    // The document has to outlive the window it was opened in; the mended window is checked below
    // to hold this same object.
    QPointer<ProgramDocument> document = editing->document();
    QTextCursor cursor = editor->textEdit()->document()->find(QStringLiteral("y := 1"));
    QVERIFY(!cursor.isNull());
    // find() returns the match as a selection, so the insertion replaces "y := 1" instead of
    // adding to it.
    cursor.insertText(QStringLiteral("x := 7"));
    QVERIFY(document->text().contains(QStringLiteral("x := 7")));
    QTest::keyClick(editor->textEdit(), Qt::Key_F5);
    // A mended program gets a new window, and the old one is destroyed a little later, which is
    // when the QPointer turns null.
    QTRY_VERIFY(!broken);
    ProgramWindow* mended = onlyProgramWindow();
    QVERIFY(mended);
    QVERIFY(mended->controller());
    QVERIFY(mended->programText().contains(QStringLiteral("x := 7")));
    auto* running = mended->findChild<ProgramEditing*>();
    QVERIFY(running);
    QCOMPARE(running->document(), document.data());
    QVERIFY(!running->editing());
    // The run's keys are the window's again.
    mended->activateWindow();
    QTest::keyClick(mended, Qt::Key_F5);
    QVERIFY(mended->controller()->position() > 0);
}

// "typed" is what the key adds to the text. It is empty for F8 and PageUp, which add nothing, and
// for Backspace, which the test handles apart.
void TestProgramEditing::theRunKeysTypeWhileEditing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QString();
    QTest::newRow("plus") << int(Qt::Key_Plus) << QStringLiteral("+");
    QTest::newRow("minus") << int(Qt::Key_Minus) << QStringLiteral("-");
    QTest::newRow("F8") << int(Qt::Key_F8) << QString();
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << QString();
}

void TestProgramEditing::theRunKeysTypeWhileEditing() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    ProgramWindow* window = open(kGood);
    QVERIFY(window);
    ProgramController* controller = window->controller();
    QVERIFY(controller);
    // Moves the run off its start, so that a key leaking through to the controller has a position
    // to change.
    QTest::keyClick(window, Qt::Key_F5);
    QTest::keyClick(window, Qt::Key_F8);
    const int position = controller->position();
    QVERIFY(position > 0);
    const int pace = controller->pace();

    auto* editing = window->findChild<ProgramEditing*>();
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(editing->editing());
    // Editing stops the run: its state is not what the text will say.
    const int stopped = controller->position();
    ProgramEditor* editor = editing->editor();
    QTextCursor cursor = editor->textEdit()->textCursor();
    // At the end of the text a typed character is appended, and Backspace takes the final line
    // break, which is what chopped(1) expects.
    cursor.movePosition(QTextCursor::End);
    editor->textEdit()->setTextCursor(cursor);
    const QString before = editor->textEdit()->toPlainText();
    QTest::keyClick(editor->textEdit(), Qt::Key(key));
    const QString after = editor->textEdit()->toPlainText();
    if (key == Qt::Key_Backspace)
        QCOMPARE(after, before.chopped(1));
    else
        QCOMPARE(after, before + typed);
    QCOMPARE(controller->position(), stopped);
    QCOMPARE(controller->pace(), pace);
}

void TestProgramEditing::editingAgainWithoutChangesKeepsTheWindowAndItsRun() {
    QPointer<ProgramWindow> window = open(kGood);
    QVERIFY(window);
    auto* editing = window->findChild<ProgramEditing*>();
    const int actions = int(window->actions().size());
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(editing->editing());
    // Entering the editor takes some actions off the window, so their keys reach the text; leaving
    // it must bring back the same number.
    QVERIFY(window->actions().size() < actions);
    QTest::keyClick(editing->editor()->textEdit(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!editing->editing());
    QCOMPARE(window->actions().size(), actions);
    // Lets queued work run first, so that a replacement window opened late would still be noticed.
    QCoreApplication::processEvents();
    QCOMPARE(onlyProgramWindow(), window.data());
    QTest::keyClick(window, Qt::Key_F5);
    QVERIFY(window->controller()->position() > 0);

    // F5 in the editor is the editor's: the text as it stands runs, here the same program.
    editing->edit();
    QTest::keyClick(editing->editor()->textEdit(), Qt::Key_F5);
    QVERIFY(!editing->editing());
    QCoreApplication::processEvents();
    QCOMPARE(onlyProgramWindow(), window.data());
}

void TestProgramEditing::closingAsksAboutUnsavedChanges_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("closed");
    // The answer here is Cancel, which would keep the window open if the question were asked;
    // closing anyway shows that it was not.
    QTest::newRow("unchanged") << false << int(KeepChanges::Cancel) << 0 << true;
    QTest::newRow("cancelled") << true << int(KeepChanges::Cancel) << 1 << false;
    QTest::newRow("discarded") << true << int(KeepChanges::Discard) << 1 << true;
    QTest::newRow("saved") << true << int(KeepChanges::Save) << 1 << true;
}

void TestProgramEditing::closingAsksAboutUnsavedChanges() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(bool, closed);
    QPointer<ProgramWindow> window = open(kGood);
    QVERIFY(window);
    const QString path = window->file();
    auto* editing = window->findChild<ProgramEditing*>();
    editing->edit();
    if (changed)
        type(*editing->editor(), QStringLiteral("{ typed }"));
    m_answer = KeepChanges(answer);
    window->close();
    QCoreApplication::processEvents();
    QCOMPARE(m_asked, asked);
    // A closed window may be hidden or already deleted, and either counts.
    QCOMPARE(window.isNull() || !window->isVisible(), closed);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The typed comment is in the file after Save and in no other row.
    QCOMPARE(file.readAll().contains("{ typed }"), KeepChanges(answer) == KeepChanges::Save);
}

QTEST_MAIN(TestProgramEditing)
#include "tst_programediting.moc"
