/*
 * Drives ProgramOpener as a user would, by opening, dropping, saving and choosing from menus, and
 * checks the windows, titles, messages and list of recent programs that result. Qt Test calls
 * init() before each test and each data row, and cleanup() after it, so a test starts with empty
 * settings, an empty home folder, a new opener and no program windows. What the opener tells the
 * user is collected in m_messages, which the tests inspect. What goes to the application's error
 * reporter lands in m_errors, and a single entry there fails the test in cleanup(). The files
 * written to the shared temporary folder stay from one test to the next.
 */
#include "../support/Fakes.h"
#include "Catalogue.h"
#include "ErrorReport.h"
#include "FileFixtures.h"
#include "ProgramDocument.h"
#include "editing/ProgramEditing.h"
#include "editing/ProgramEditor.h"
#include "editing/ProgramOpener.h"
#include "platform/Look.h"
#include "windows/ContextMenu.h"
#include "windows/ProgramWindow.h"
#include "windows/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <optional>

namespace {

// The title as the window manager shows it: [*] gone, or a * for unsaved changes.
QString shownTitle(QWidget& window) {
    // Asking for the id makes Qt create the native window, without which windowHandle() would be
    // null for a window not yet shown.
    window.winId();
    return window.windowHandle()->title();
}

// Needs a window that already has its ProgramEditing child, since neither pointer is checked on
// the way to the document.
ProgramDocument& documentOf(const ProgramWindow& window) {
    return *window.findChild<ProgramEditing*>()->document();
}

QString nameBesideTheButtons(const ProgramWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("fileName"))->text();
}

// It declares the one variable it uses, so it passes the checks; for tests in which the file
// matters and not the program.
constexpr const char* kGood = "program G;\nvar x: integer;\nbegin\n  x := 1;\nend.\n";

} // namespace

// The test object lives for the whole run, so its fields outlast the single tests, and init() has
// to put back whatever a test may have changed.
class TestProgramOpener : public QObject {
    Q_OBJECT

public:
    TestProgramOpener() {
        // Keeps QStandardPaths away from the user's own configuration and data. The documents
        // folder is dealt with separately, through HOME in init().
        QStandardPaths::setTestModeEnabled(true);
        applyLook(*qApp);
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void unreadableFilesAreAMessage_data();
    void unreadableFilesAreAMessage();
    void aProgramWithErrorsOpensWithThem();
    void theLastFiveAreKept();
    void aDroppedProgramOpens();
    void theBuiltInWindowComesBackAndOffersOpen();
    void anExampleIsNamedByItsTitle();
    void aFileAlreadyOpenIsShownNotOpenedTwice();
    void theExamplesComeOnceEachWindowIsDrawn();
    void theTitleFollowsTheFileAndItsChanges();
    void newProgramsAreNumbered();
    void dialogsStartInTheUsersFolders_data();
    void dialogsStartInTheUsersFolders();

private:
    // Returns the full path of the file written, replacing one of the same name. A failed open or
    // a short write ends the whole test program, because a test run on half a file would mislead.
    // The file is closed on return, so its bytes are on disk before the path is used.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The folder the Open dialog shows when it comes up.
    QString openDialogFolder(QWidget* from) {
        QString shown;
        // Queued before the dialog exists: askAndOpen() blocks in the dialog's own event loop, and
        // that loop is what runs this. Rejecting the dialog lets askAndOpen() return. If no file
        // dialog is up by then, the result stays empty and the caller's comparison fails.
        QTimer::singleShot(0, this, [&shown] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        m_opener->askAndOpen(from);
        return shown;
    }

    QTemporaryDir m_dir;
    // Serves as the user's home folder, through HOME; emptied by init(), unlike m_dir.
    QTemporaryDir m_home;
    // Declared before m_opener, which is built with it, and therefore destroyed after it.
    ZeroDraws m_draws;
    std::unique_ptr<ProgramOpener> m_opener;
    // Messages are expected in some tests, so each test checks them itself; errors are expected in
    // none, so cleanup() checks them for all.
    QStringList m_messages;
    QStringList m_errors;
};

void TestProgramOpener::init() {
    // Cleared before the opener is made, so that nothing an earlier test stored, such as recent
    // programs, can reach the new one.
    QSettings().clear();
    // The user's documents folder is the home's, made anew for each test.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // Dropped so that a value inherited from the session cannot name some other documents folder.
    qunsetenv("XDG_DOCUMENTS_DIR");
    // This removes the home folder itself along with what is in it; the mkpath() below makes both
    // the folder and its Documents again, so the two must stay in this order.
    QDir(m_home.path()).removeRecursively();
    QDir().mkpath(m_home.filePath(QStringLiteral("Documents")));
    m_messages.clear();
    m_errors.clear();
    // Set before the opener is made, so that an error reported while it is being built is caught
    // as well.
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
    m_opener = std::make_unique<ProgramOpener>(m_draws);
    m_opener->setReporter([this](QWidget*, const QString& text) { m_messages << text; });
}

// The order matters. The name asker goes first, since the ones the tests set hold references to
// locals that no longer exist. The opener goes next, and the windows, which outlive it, are
// deleted last. The errors are checked at the very end, so that those reported during the clearing
// up count too, and so that a failure, which returns at once, leaves no windows behind for the
// next test.
void TestProgramOpener::cleanup() {
    setSaveNameAsker(nullptr);
    m_opener.reset();
    // Menus and dialogs are top-level too, and go with their window.
    QList<QPointer<ProgramWindow>> windows;
    // The windows are gathered first and deleted afterwards, because a deletion can take other
    // top-level widgets with it. The guarded pointers turn null if their window has already gone,
    // and deleting null does nothing.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* programWindow = qobject_cast<ProgramWindow*>(window))
            windows << programWindow;
    for (const QPointer<ProgramWindow>& window : windows)
        delete window.data();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

// Each row is a file that must be refused, with words its message must hold. The row names matter
// too: the test looks at them to decide whether to make a pipe, a link or a plain file.
void TestProgramOpener::unreadableFilesAreAMessage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("words");
    QTest::newRow("missing") << QByteArray() << "No such file";
    // The length is given because the text holds a zero byte, at which a plain conversion would
    // stop. It is 10 characters up to the semicolon, 3 control bytes and 11 more, 24 in all.
    QTest::newRow("binary") << QByteArray("program P;\0\1\2 begin end.", 24) << "";
    QTest::newRow("too big") << QByteArray(2 * 1024 * 1024, ' ') << "";
    QTest::newRow("named pipe") << QByteArray("begin\nend.\n") << "it is a named pipe, not a file";
    QTest::newRow("link to a device") << QByteArray() << "it is a device, not a file";
    // The repeated part is 8 bytes, so the line comes to about 1,040,000, well under the 2,097,152
    // of the row that is too big. What gets it refused is the length of its line, as the message
    // must say.
    QTest::newRow("a 1 MB line") << "var x: integer; begin" +
                                        QByteArray(" x := 1;").repeated(130000) + " end."
                                 << "line 1 is longer than 1000 characters";
}

void TestProgramOpener::unreadableFilesAreAMessage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, words);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Declared outside the branch that fills it, so that the pipe and its writer last until open()
    // has been tried.
    std::optional<FifoWithWriter> fifo;
    QString path;
    if (tag == QLatin1String("named pipe")) {
        path = m_dir.filePath(QStringLiteral("pipe.pas"));
        fifo.emplace(path, bytes);
        QVERIFY(fifo->made());
    } else if (tag == QLatin1String("link to a device")) {
        path = m_dir.filePath(QStringLiteral("zero.pas"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        // A row without bytes stands for a file that does not exist. No test may write
        // missing.pas, since the folder is not emptied between tests.
        path = bytes.isEmpty() ? m_dir.filePath(QStringLiteral("missing.pas"))
                               : write(QStringLiteral("bad.pas"), bytes);
    }
    QSignalSpy opened(m_opener.get(), &ProgramOpener::opened);
    // A refusal has four parts: no window returned, no opened signal, exactly one message, which
    // names the path, and nothing added to the recent programs.
    QVERIFY(!m_opener->open(path));
    QCOMPARE(opened.size(), 0);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.front().contains(path), qPrintable(m_messages.front()));
    QVERIFY2(m_messages.front().contains(words), qPrintable(m_messages.front()));
    QVERIFY(m_opener->recent().isEmpty());
}

void TestProgramOpener::aProgramWithErrorsOpensWithThem() {
    const QString path =
        write(QStringLiteral("errors.pas"), "program E;\nbegin\n  y := 1;\nend.\n");
    ProgramWindow* window = m_opener->open(path);
    QVERIFY(window);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!window->controller());
    auto* errors = window->findChild<QListWidget*>(QStringLiteral("checkErrors"));
    QVERIFY(errors);
    QCOMPARE(errors->count(), 1);
    QVERIFY2(errors->item(0)->text().startsWith(QStringLiteral("line 3, column 3: ")),
             qPrintable(errors->item(0)->text()));
    QCOMPARE(m_opener->recent(), QStringList{path});
}

// Follows the list through its changes, newest first. Opening p1 to p6 leaves p6, p5, p4, p3, p2,
// and p1 has dropped off. Opening p3 again moves it to the front without a second entry. Opening
// p5 once its file is deleted takes it out, even though its window is still up.
void TestProgramOpener::theLastFiveAreKept() {
    QStringList paths;
    for (int i = 1; i <= 6; ++i)
        paths << write(QStringLiteral("p%1.pas").arg(i), kGood);
    for (const QString& path : paths)
        QVERIFY(m_opener->open(path));
    QCOMPARE(m_opener->recent(), (QStringList{paths[5], paths[4], paths[3], paths[2], paths[1]}));
    QVERIFY(m_opener->open(paths[2]));
    QCOMPARE(m_opener->recent(), (QStringList{paths[2], paths[5], paths[4], paths[3], paths[1]}));
    // A file gone since is a message, and leaves the list.
    QFile::remove(paths[4]);
    QVERIFY(!m_opener->open(paths[4]));
    QCOMPARE(m_opener->recent(), (QStringList{paths[2], paths[5], paths[3], paths[1]}));

    // Opening p2 brings it to the front, so the list is now p2, p3, p6, p4: four entries, of which
    // the one at index 1 is p3.
    ProgramWindow* window = m_opener->open(paths[1]);
    auto* recentMenu = window->programMenu()->findChild<QMenu*>(QStringLiteral("recentMenu"));
    QVERIFY(recentMenu);
    // Sent by hand in place of popping the menu up, so that the entries are those of the present
    // list.
    Q_EMIT recentMenu->aboutToShow();
    QCOMPARE(recentMenu->actions().size(), 4);
    QList<ProgramWindow*> opened;
    connect(m_opener.get(), &ProgramOpener::opened, this,
            [&opened](ProgramWindow* window) { opened << window; });
    recentMenu->actions().at(1)->trigger();
    // p3 already has a window, yet opened is still sent, once, and names that window.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.front()->file(), paths[2]);
}

// serve() is what makes an ordinary widget take dropped programs. One drag can carry several
// files: it is accepted if a program is among them, and the others are passed over. A drag with no
// program in it is turned down.
void TestProgramOpener::aDroppedProgramOpens() {
    QWidget target;
    m_opener->serve(target);
    QVERIFY(target.acceptDrops());
    const QString path = write(QStringLiteral("dropped.pas"), kGood);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("notes.txt"))),
                  QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QList<ProgramWindow*> opened;
    connect(m_opener.get(), &ProgramOpener::opened, this,
            [&opened](ProgramWindow* window) { opened << window; });
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    // Polled, so that the opening may also happen after the drop event has been handled.
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.front()->file(), path);

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("notes.txt")))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts the event off as ignored, so that it can end up accepted only if the target accepts
    // it.
    refused.ignore();
    QApplication::sendEvent(&target, &refused);
    QVERIFY(!refused.isAccepted());
}

// The form is handed over without being shown, and opening a program must not show it. The program
// window's menu entry brings it up, and the program window stays visible beside it.
void TestProgramOpener::theBuiltInWindowComesBackAndOffersOpen() {
    TForm1 form;
    m_opener->setBuiltIn(&form);
    m_opener->serve(form);
    ProgramWindow* window = m_opener->open(write(QStringLiteral("g.pas"), kGood));
    QVERIFY(!form.isVisible());
    QAction* builtIn = window->programMenu()->findChild<QAction*>(QStringLiteral("menuBuiltIn"));
    QVERIFY(builtIn);
    builtIn->trigger();
    QVERIFY(form.isVisible());
    QVERIFY(window->isVisible());

    QAction* open = nullptr;
    // The action has to be among the form's own actions for its shortcut to work there. The
    // context menu must hold the same action object, not a copy with the same text.
    for (QAction* action : form.actions())
        if (action->objectName() == u"aOpenProgram")
            open = action;
    QVERIFY(open);
    QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    auto* menu = form.findChild<ContextMenu*>()->menu();
    QVERIFY(menu->actions().contains(open));
}

void TestProgramOpener::aFileAlreadyOpenIsShownNotOpenedTwice() {
    const QString path = write(QStringLiteral("once.pas"), kGood);
    const QString other = write(QStringLiteral("other.pas"), kGood);
    ProgramWindow* first = m_opener->open(path);
    QVERIFY(first);
    // The two files hold the same text, so it is the path and not the contents that tells them
    // apart.
    QVERIFY(m_opener->open(other) != first);
    // The same file by another spelling of its path.
    QCOMPARE(m_opener->open(m_dir.path() + QStringLiteral("/./once.pas")), first);
    // Two files opened by three calls: the count shows that the third made no window.
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows += qobject_cast<ProgramWindow*>(window) != nullptr;
    QCOMPARE(windows, 2);
    // The recent list holds the canonical path, with links and dots resolved, whichever spelling
    // was used to open the file.
    QCOMPARE(m_opener->recent().front(), QFileInfo(path).canonicalFilePath());
    QVERIFY(m_messages.isEmpty());
    // Once its window is gone, it opens anew.
    delete first;
    // It is not compared with the deleted window's pointer: a new window may be given the same
    // address, so a difference could not be relied on.
    ProgramWindow* again = m_opener->open(path);
    QVERIFY(again);
}

// The title depends on where the file is, not on what it says: the same bytes under another folder
// are titled by file name.
void TestProgramOpener::anExampleIsNamedByItsTitle() {
    const examples::Example* example = examples::find(QStringLiteral("bubble_sort"));
    QVERIFY(example);
    QVERIFY(!example->path().isEmpty());
    ProgramWindow* window = m_opener->open(example->path());
    QVERIFY(window);
    QCOMPARE(shownTitle(*window), example->titleText());
    // The same program copied elsewhere is a file like any other.
    const QString copy = write(QStringLiteral("bubble_sort.pas"), [&] {
        QFile file(example->path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    ProgramWindow* other = m_opener->open(copy);
    QVERIFY(other);
    QCOMPARE(shownTitle(*other), QStringLiteral("bubble_sort.pas"));
}

namespace {

// Null until the window has been given its examples, which the test below uses to tell before from
// after.
QMenu* examplesMenu(const QWidget& window) {
    for (QAction* action : window.actions())
        if (action->objectName() == u"aExamples")
            return action->menu();
    return nullptr;
}

} // namespace

// The catalogue is read after a window's first frame, not before it: both windows then have the
// menu, the context menu and the Program menu list it, and an entry opens its example.
void TestProgramOpener::theExamplesComeOnceEachWindowIsDrawn() {
    TForm1 form;
    m_opener->setBuiltIn(&form);
    m_opener->serve(form);
    // Lets queued work run first, so that the menu is absent because the form was not drawn, not
    // because the event loop had no turn.
    QCoreApplication::processEvents();
    QVERIFY(!examplesMenu(form));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Polled, since the menu may come some time after the window is exposed.
    QTRY_VERIFY(examplesMenu(form));
    QMenu* menu = examplesMenu(form);
    QCOMPARE(menu->actions().size(), static_cast<qsizetype>(examples::catalogue().size()));
    QVERIFY(form.findChild<ContextMenu*>()->menu()->actions().contains(menu->menuAction()));

    ProgramWindow* window = nullptr;
    connect(m_opener.get(), &ProgramOpener::opened, this,
            [&window](ProgramWindow* opened) { window = opened; });
    // The entry opens its example before trigger() returns, so the window is checked at once,
    // without polling.
    menu->findChild<QAction*>(QStringLiteral("example_bubble_sort"))->trigger();
    QVERIFY(window);
    QCOMPARE(shownTitle(*window), examples::find(QStringLiteral("bubble_sort"))->titleText());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(examplesMenu(*window));
    QVERIFY(window->programMenu()->actions().contains(examplesMenu(*window)->menuAction()));
    QVERIFY(m_messages.isEmpty());
}

// Makes the application object before the test object, whose constructor needs qApp. The .moc file
// is included because the class with Q_OBJECT is declared in this source file; the tests defined
// further down are declared in the class, so their place does not matter.
QTEST_MAIN(TestProgramOpener)
#include "tst_programopener.moc"

// Untitled, changed, saved under a name: the title, the name by the buttons and the recent
// programs say it at each stage, and the mark of unsaved changes comes and goes with them.
void TestProgramOpener::theTitleFollowsTheFileAndItsChanges() {
    m_opener->newProgram();
    // Some platforms do not activate a new window at once. The program window is then looked for
    // among the top-level ones; there is just one, as cleanup() removed those of earlier tests.
    auto* window = qobject_cast<ProgramWindow*>(QApplication::activeWindow());
    if (!window)
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<ProgramWindow*>(widget))
                window = shown;
    QVERIFY(window);
    QCOMPARE(shownTitle(*window), QStringLiteral("Untitled"));
    QVERIFY(!window->isWindowModified());
    ProgramDocument& document = documentOf(*window);
    // The added text is a Pascal comment, so the program itself means the same and only the
    // unsaved state changes.
    document.setText(document.text() + QStringLiteral("{ typed }\n"));
    QVERIFY(window->isWindowModified());
    QCOMPARE(shownTitle(*window), QStringLiteral("Untitled*"));

    const QString path = m_dir.filePath(QStringLiteral("lesson.pas"));
    QString proposed;
    // Answers in place of the save dialog and keeps the name it was offered. It refers to locals
    // of this test, which is why cleanup() takes it away.
    setSaveNameAsker([&](QWidget*, const QString& suggested) {
        proposed = suggested;
        return path;
    });
    QVERIFY(saveDocumentAs(window, document));
    // Named after the program's heading, in the documents folder, not where selsort started.
    QCOMPARE(proposed, m_home.filePath(QStringLiteral("Documents/NewProgram.pas")));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(shownTitle(*window), QStringLiteral("lesson.pas"));
    QCOMPARE(nameBesideTheButtons(*window), QStringLiteral("lesson.pas"));
    QCOMPARE(window->file(), path);
    QCOMPARE(m_opener->recent().value(0), path);
    // Opening the saved file finds the window it is in.
    QCOMPARE(m_opener->open(path), window);

    // A second change and a plain save: the document has a name by now, so the star comes and goes
    // around the new title.
    document.setText(document.text() + QStringLiteral("{ more }\n"));
    QCOMPARE(shownTitle(*window), QStringLiteral("lesson.pas*"));
    QVERIFY(saveDocument(window, document));
    QCOMPARE(shownTitle(*window), QStringLiteral("lesson.pas"));
}

// Takes the titles at the moment opened is sent, so a window must have its number by then. Three
// windows are Untitled, Untitled 2 and Untitled 3; once the second is deleted, the fourth takes
// the free 2 and not 4.
void TestProgramOpener::newProgramsAreNumbered() {
    QStringList titles;
    connect(m_opener.get(), &ProgramOpener::opened, this,
            [&titles](ProgramWindow* window) { titles << shownTitle(*window); });
    m_opener->newProgram();
    m_opener->newProgram();
    m_opener->newProgram();
    QCOMPARE(titles, (QStringList{QStringLiteral("Untitled"), QStringLiteral("Untitled 2"),
                                  QStringLiteral("Untitled 3")}));
    // A number given up is the next one's.
    QList<ProgramWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ProgramWindow*>(widget);
            window && shownTitle(*window) == QStringLiteral("Untitled 2"))
            windows << window;
    // Makes sure there is exactly one such window before front() is used.
    QCOMPARE(windows.size(), 1);
    delete windows.front();
    m_opener->newProgram();
    QCOMPARE(titles.value(3), QStringLiteral("Untitled 2"));
}

// Both columns are relative to the home folder, except that the word example is a marker: the test
// opens a catalogue example for it instead of a file of that name.
void TestProgramOpener::dialogsStartInTheUsersFolders_data() {
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("folder");
    QTest::newRow("nothing opened yet") << QString() << QStringLiteral("Documents");
    QTest::newRow("a file opened") << QStringLiteral("lessons/p.pas") << QStringLiteral("lessons");
    QTest::newRow("an example opened") << QStringLiteral("example") << QStringLiteral("Documents");
}

// The Open dialog starts in the last folder a program came from, else the documents folder;
// the examples' folder (installed, or the sources' in a build) is neither remembered nor listed.
void TestProgramOpener::dialogsStartInTheUsersFolders() {
    QFETCH(QString, opened);
    QFETCH(QString, folder);
    QWidget from;
    if (opened == u"example") {
        const QString example = examples::find(QStringLiteral("bubble_sort"))->path();
        QVERIFY(m_opener->open(example));
        QVERIFY(!m_opener->recent().contains(example));
        // An example saved as is proposed in the user's folder under its own name.
        QString proposed;
        // Acts as a user who cancels: the proposed name is noted and no name given back, so
        // saveDocumentAs() must report that it did not save.
        setSaveNameAsker([&proposed](QWidget*, const QString& suggested) {
            proposed = suggested;
            return QString();
        });
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<ProgramWindow*>(widget))
                QVERIFY(!saveDocumentAs(window, documentOf(*window)));
        QCOMPARE(proposed, QDir::home().filePath(QStringLiteral("Documents/bubble_sort.pas")));
    } else if (!opened.isEmpty()) {
        // For lessons/p.pas this makes the folder lessons under the home folder, since opening a
        // file for writing does not create its folder.
        QDir(m_home.path()).mkpath(QFileInfo(opened).path());
        const QString path = m_home.filePath(opened);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kGood);
        // Closed here so that the text is on disk before the opener reads it.
        file.close();
        QVERIFY(m_opener->open(path));
    }
    QCOMPARE(openDialogFolder(&from), QDir(m_home.filePath(folder)).absolutePath());
}
