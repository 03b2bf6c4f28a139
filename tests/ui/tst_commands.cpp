#include "ErrorReport.h"
#include "ProgramController.h"
#include "ProgramDocument.h"
#include "editing/ProgramEditing.h"
#include "editing/ProgramEditor.h"
#include "editing/ProgramOpener.h"
#include "kit/Commands.h"
#include "kit/ProgramListing.h"
#include "kit/RunActions.h"
#include "platform/Look.h"
#include "side/ArrangeWindows.h"
#include "side/CompareWindow.h"
#include "side/QuestionsWindow.h"
#include "side/TraceWindow.h"
#include "windows/ProgramWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ZeroDraws final : public Random {
public:
    int draw(int) override { return 0; }
};

constexpr const char* kGood = "program G;\nvar x: integer;\nbegin\n  x := 1;\n  x := x + 1\nend.\n";

using When = Commands::When;

QList<ProgramWindow*> programWindows() {
    QList<ProgramWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ProgramWindow*>(widget); window && window->isVisible())
            windows << window;
    return windows;
}

// The window active and the focus in it, where a user's key would go.
bool focusIn(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    auto* box = window.findChild<QCheckBox*>();
    if (!box)
        return false;
    box->setFocus();
    return QTest::qWaitFor([box] { return QApplication::focusWidget() == box; });
}

QStringList entries(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

} // namespace

// The registry every command of a window is registered in once, and what the program window
// gains from it: one meaning of each key, the keys set aside in every window while the program is
// edited, and the built-in window's commands.
class TestCommands : public QObject {
    Q_OBJECT

public:
    TestCommands() {
        QStandardPaths::setTestModeEnabled(true);
        applyLook(*qApp);
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void aKeyIsOneCommands_data();
    void aKeyIsOneCommands();
    void aCommandIsRegisteredOnce();
    void eachEntryOfTheProgramMenuOnce();
    void ctrlNOpensANewWindowAlsoFromTheEditor();
    void noKeyOfTheQuestionsWindowMovesTheRunWhileEditing_data();
    void noKeyOfTheQuestionsWindowMovesTheRunWhileEditing();
    void theProgramWindowHasTheContextMenu_data();
    void theProgramWindowHasTheContextMenu();
    void theProgramWindowArrangesItsWindows();
    void ctrlLStopsAndResumesFollowing();
    void thePaceGroupInTheRunMenu();
    void ctrlKComparesSorts();

private:
    ProgramWindow* open(const QByteArray& text) {
        const QString path = m_dir.filePath(QStringLiteral("p%1.pas").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        ProgramWindow* window = m_opener->open(path);
        if (!window || !QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }

    QTemporaryDir m_dir;
    int m_files = 0;
    ZeroDraws m_draws;
    std::unique_ptr<ProgramOpener> m_opener;
    QStringList m_errors;
};

void TestCommands::init() {
    QSettings().clear();
    m_errors.clear();
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
    setChangesAnswerer([](QWidget*, const ProgramDocument&) { return KeepChanges::Discard; });
    m_opener = std::make_unique<ProgramOpener>(m_draws);
    m_opener->setReporter([this](QWidget*, const QString& text) { m_errors << text; });
}

void TestCommands::cleanup() {
    QList<QPointer<ProgramWindow>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* programWindow = qobject_cast<ProgramWindow*>(window))
            windows << programWindow;
    for (const QPointer<ProgramWindow>& window : windows)
        delete window.data();
    m_opener.reset();
    setChangesAnswerer(nullptr);
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
}

void TestCommands::aKeyIsOneCommands_data() {
    QTest::addColumn<When>("first");
    QTest::addColumn<When>("second");
    QTest::addColumn<bool>("refused");
    QTest::newRow("both while running") << When::Running << When::Running << true;
    QTest::newRow("always, then while running") << When::Always << When::Running << true;
    QTest::newRow("while running, then always") << When::Running << When::Always << true;
    QTest::newRow("always, then while editing") << When::Always << When::Editing << true;
    QTest::newRow("both while editing") << When::Editing << When::Editing << true;
    QTest::newRow("running and editing: never at once") << When::Running << When::Editing << false;
}

void TestCommands::aKeyIsOneCommands() {
    QFETCH(When, first);
    QFETCH(When, second);
    QFETCH(bool, refused);
    QWidget window;
    Commands commands;
    commands.attach(window);
    int opened = 0;
    int created = 0;
    QAction* open =
        commands.add(Command::Open, "aOpen", "Open", {QKeySequence(Qt::CTRL | Qt::Key_N)},
                     Commands::Group::Program, first, [&opened] { ++opened; });
    QVERIFY(open);
    // One key of two taken is enough to refuse the second.
    QAction* fresh =
        commands.add(Command::New, "aNew", "New",
                     {QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::CTRL | Qt::Key_N)},
                     Commands::Group::Program, second, [&created] { ++created; });
    QCOMPARE(fresh == nullptr, refused);
    QCOMPARE(commands.action(Command::New) == nullptr, refused);
    QCOMPARE(commands.group(Commands::Group::Program).size(), refused ? 1 : 2);
    if (first != When::Editing)
        QCOMPARE(commands.actionOfKey(QKeySequence(Qt::CTRL | Qt::Key_N)), open);
    int withTheKey = 0;
    for (const QAction* action : window.actions())
        withTheKey += action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(withTheKey, first == When::Editing ? 0 : 1);
}

void TestCommands::aCommandIsRegisteredOnce() {
    Commands commands;
    QAction* help = commands.add(Command::Help, "aHelp", "Help", {QKeySequence(Qt::Key_F1)},
                                 Commands::Group::Help, When::Running, [] {});
    QVERIFY(help);
    QVERIFY(!commands.add(Command::Help, "aHelp2", "Help again", {QKeySequence(Qt::Key_F2)},
                          Commands::Group::Help, When::Running, [] {}));
    QCOMPARE(commands.action(Command::Help), help);
    QCOMPARE(commands.group(Commands::Group::Help), QList<QAction*>{help});
    QVERIFY(!commands.actionOfKey(QKeySequence(Qt::Key_F2)));
}

void TestCommands::eachEntryOfTheProgramMenuOnce() {
    ProgramWindow* window = open(kGood);
    QVERIFY(window);
    // Once the examples have come too, after the first frame.
    QTRY_VERIFY(entries(*window->programMenu()).contains("Examples"));
    QStringList texts = entries(*window->programMenu());
    QVERIFY2(texts.removeDuplicates() == 0, qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains("New program"), qPrintable(texts.join(u'|')));
    int withCtrlN = 0;
    for (const QAction* action : window->findChildren<QAction*>())
        withCtrlN += action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(withCtrlN, 1);
}

void TestCommands::ctrlNOpensANewWindowAlsoFromTheEditor() {
    QPointer<ProgramWindow> window = open(kGood);
    QVERIFY(window);
    auto* editing = window->findChild<ProgramEditing*>();
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(editing->editing());
    CodeEditor* edit = editing->editor()->textEdit();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("{ kept }"));
    const QString typed = edit->toPlainText();
    QTest::keyClick(edit, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(programWindows().size(), 2);
    QVERIFY(window);
    QCOMPARE(edit->toPlainText(), typed);
    ProgramWindow* fresh =
        programWindows().at(0) == window ? programWindows().at(1) : programWindows().at(0);
    auto* freshEditing = fresh->findChild<ProgramEditing*>();
    QVERIFY(freshEditing->editing());
    QCOMPARE(freshEditing->editor()->textEdit()->toPlainText(), ProgramDocument::templateText());
}

void TestCommands::noKeyOfTheQuestionsWindowMovesTheRunWhileEditing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F5, Start") << int(Qt::Key_F5);
    QTest::newRow("F7, Auto") << int(Qt::Key_F7);
}

void TestCommands::noKeyOfTheQuestionsWindowMovesTheRunWhileEditing() {
    QFETCH(int, key);
    ProgramWindow* window = open(kGood);
    QVERIFY(window);
    ProgramController* controller = window->controller();
    QTest::keyClick(window, Qt::Key_F5);
    QTest::keyClick(window, Qt::Key_F8);
    QTest::keyClick(window, Qt::Key_F9);
    QuestionsWindow* questions = window->questions()->window();
    QVERIFY(questions);
    QVERIFY(QTest::qWaitForWindowActive(questions));
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    auto* editing = window->findChild<ProgramEditing*>();
    QVERIFY(editing->editing());
    const std::uint64_t run = controller->lesson().run();
    const int position = controller->position();
    const bool isAuto = controller->isAuto();

    QVERIFY(focusIn(*questions));
    QTest::keyClick(questions, Qt::Key(key));
    QCOMPARE(controller->lesson().run(), run);
    QCOMPARE(controller->position(), position);
    QCOMPARE(controller->isAuto(), isAuto);

    // Back on the run's page, the keys are the run's again, there too.
    editing->leave();
    QVERIFY(focusIn(*questions));
    QTest::keyClick(questions, Qt::Key(key));
    QVERIFY(controller->lesson().run() != run || controller->position() != position ||
            controller->isAuto() != isAuto);
}

void TestCommands::theProgramWindowHasTheContextMenu_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Shift+F10") << "shift+f10";
    QTest::newRow("Menu key") << "menu";
    QTest::newRow("right button") << "mouse";
}

void TestCommands::theProgramWindowHasTheContextMenu() {
    QFETCH(QString, how);
    ProgramWindow* window = open(kGood);
    QVERIFY(window);
    if (how == u"shift+f10")
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
    else if (how == u"menu")
        QTest::keyClick(window, Qt::Key_Menu);
    else
        Q_EMIT window->customContextMenuRequested(QPoint(40, 40));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts = entries(*menu);
    menu->hide();
    for (const char* expected :
         {"Start", "Next", "Back", "Run to the next array assignment", "Compare sorts…", "Speed",
          "Questions", "Trace table", "Follow the current line", "Arrange windows",
          "Copy the listing", "Help", "Open a program…", "New program"})
        QVERIFY2(texts.contains(expected), qPrintable(texts.join(u'|')));
    QCOMPARE(texts.removeDuplicates(), 0);
}

void TestCommands::theProgramWindowArrangesItsWindows() {
    ProgramWindow* window = open(kGood);
    QVERIFY(window);
    auto* arrange = window->findChild<ArrangeWindows*>();
    QVERIFY(arrange);
    QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(window->trace());
    QVERIFY(QTest::qWaitForWindowActive(window->trace()));
    QTest::keyClick(window->trace(), Qt::Key_F11);
    QVERIFY(arrange->arranged());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F11);
    QVERIFY(!arrange->arranged());
}

void TestCommands::ctrlLStopsAndResumesFollowing() {
    QByteArray text = "program Long;\nvar x: integer;\nbegin\n";
    for (int i = 0; i < 80; ++i)
        text += "  x := " + QByteArray::number(i) + ";\n";
    text += "  x := 0\nend.\n";
    ProgramWindow* window = open(text);
    QVERIFY(window);
    QScrollBar* bar = window->listing()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_F5);
    for (int i = 0; i < 70; ++i)
        QTest::keyClick(window, Qt::Key_F8);
    QCOMPARE(window->listing()->currentLine(), 74);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(bar->value() > 0);
}

void TestCommands::thePaceGroupInTheRunMenu() {
    ProgramWindow* window = open(kGood);
    QVERIFY(window);
    auto* runMenu = window->findChild<QMenu*>(QStringLiteral("runMenu"));
    QVERIFY(runMenu);
    QAction* twoSeconds = nullptr;
    QStringList checked;
    for (QAction* action : runMenu->actions()) {
        if (action->isChecked())
            checked << action->text();
        if (action->data().toInt() == 2000)
            twoSeconds = action;
    }
    QCOMPARE(checked, QStringList{"1 s"});
    QVERIFY(twoSeconds);
    twoSeconds->trigger();
    QCOMPARE(window->controller()->pace(), 2000);
    QVERIFY(twoSeconds->isChecked());
    QTest::keyClick(window, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(window->controller()->pace(), 1000);
    QVERIFY(!twoSeconds->isChecked());
}

void TestCommands::ctrlKComparesSorts() {
    ProgramWindow* window = open(kGood);
    QVERIFY(window);
    QVERIFY(!window->findChild<CompareWindow*>());
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    auto* compare = window->findChild<CompareWindow*>();
    QVERIFY(compare);
    QVERIFY(compare->isVisible());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
