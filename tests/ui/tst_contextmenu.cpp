/*
 * Checks the main form's context menu: what it lists, when its entries are enabled, that they do
 * the same as the keys, and how it opens, along with the pace, the array dialog, Help and About
 * that it leads to. Tests put the form into a named state with prepare, which uses the keys and
 * buttons a user has. Automatic steps are made by firing the timer's timeout by hand, so no test
 * waits for a pace to elapse. Enabled and checked states are read after the menu has been shown
 * once, through offered.
 */
#include "ErrorReport.h"
#include "FormChecks.h"
#include "WindowFixture.h"
#include "platform/Look.h"
#include "side/HelpWindow.h"
#include "windows/ArrayDialog.h"
#include "windows/ContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

namespace {

// The two lists go in step: entry i of the first belongs to button i of the second.
// runEntriesFollowTheButtons compares their states as strings, character by character, so a new
// name has to go in the same place in both.
const char* const kRunEntries[] = {"menuStart", "menuNext", "menuStop", "menuAuto", "menuPause"};
const char* const kButtons[] = {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"};

} // namespace

class TestContextMenu : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    // The look is applied once, when the test object is made and before init opens the first
    // window.
    TestContextMenu() { applyLook(*qApp); }

private Q_SLOTS:
    void init();
    void cleanup();
    void listsEveryCommand();
    void runEntriesFollowTheButtons_data();
    void runEntriesFollowTheButtons();
    void entriesDoWhatTheirKeysDo_data();
    void entriesDoWhatTheirKeysDo();
    void opensFromKeysAndMouse_data();
    void opensFromKeysAndMouse();
    void pace_data();
    void pace();
    void paceAppliesFromTheNextStep();
    void chosenArray();
    void helpAndAbout();

private:
    // Gives null for a name the form does not have, and the callers use the result directly, so a
    // renamed action shows up as a crash and not as a failed check.
    QAction* action(const char* name) const { return m_form->findChild<QAction*>(name); }
    QMenu* menu() const { return m_form->findChild<ContextMenu*>()->menu(); }
    // Shows the menu as a user would and reads which entries it offers.
    QString offered(const QStringList& names) {
        QMenu* m = menu();
        // popup() returns at once, where exec() would block the test until the menu closed.
        // Showing the menu makes it send aboutToShow, its chance to bring its entries up to date
        // before they are read.
        m->popup(m_form->mapToGlobal(QPoint(100, 100)));
        QString flags;
        for (const QString& name : names)
            flags += m_form->findChild<QAction*>(name)->isEnabled() ? u'1' : u'0';
        m->hide();
        // One character for each name, in the order given: "011" for Back, Go to and Run to the
        // next exchange means that Back alone is disabled.
        return flags;
    }
    void prepare(const QString& state);
};

void TestContextMenu::init() {
    m_form.reset();
    failOnErrors();
    // The arrays handed over are all the same, so whichever of them a run is dealt, it works on 3,
    // 5, 2, 4, 4.
    QVERIFY(openWindow({{3, 5, 2, 4, 4}, {3, 5, 2, 4, 4}, {3, 5, 2, 4, 4}, {3, 5, 2, 4, 4}}));
}

void TestContextMenu::cleanup() {
    closeWindow();
}

// Brings a newly opened form to the named state. "idle" has no branch, since it is the state the
// form opens in; a misspelt name would likewise do nothing and leave the form idle.
void TestContextMenu::prepare(const QString& state) {
    if (state == u"manual") {
        key(Qt::Key_F5);
        key(Qt::Key_F8);
    } else if (state == u"automatic") {
        key(Qt::Key_F7);
        // Sends the signal by name, which makes one automatic step at once. QTimer's timeout is a
        // private signal and could not be emitted from here directly.
        QMetaObject::invokeMethod(timer(), "timeout");
    } else if (state == u"ended") {
        key(Qt::Key_F5);
        key(Qt::Key_F8);
        key(Qt::Key_F6);
    } else if (state == u"paused") {
        key(Qt::Key_F7);
        // The button is clicked because Pause has no key, as the empty part after "Pause|" in
        // listsEveryCommand shows.
        QTest::mouseClick(m_form->findChild<QPushButton*>("bbPauseAuto"), Qt::LeftButton);
    }
}

void TestContextMenu::listsEveryCommand() {
    QStringList texts;
    // Each entry becomes "text|key". The key is the action's shortcut or, when it has none,
    // whatever follows a tab in its text: "Next", a tab and "F8" gives "Next|F8". Pause and Speed
    // have neither, so nothing follows their bar.
    for (QAction* a : menu()->actions())
        if (!a->isSeparator())
            texts << a->text().section(u'\t', 0, 0) + u'|' +
                         (a->shortcut().isEmpty() ? a->text().section(u'\t', 1)
                                                  : a->shortcut().toString());
    QCOMPARE(texts,
             (QStringList{"Start|F5", "Next|F8", "Stop|F6", "Auto|F7", "Pause|", "Back|Backspace",
                          "Go to statement…|Ctrl+G", "Run to the next exchange|Ctrl+F8",
                          "Choose the array…|Ctrl+D", "Compare sorts…|Ctrl+K", "Speed|",
                          "Questions|F9", "Trace table|Ctrl+T", "Follow the current line|Ctrl+L",
                          "Say the whole state|Ctrl+Space", "Arrange windows|F11",
                          "Copy the listing|Ctrl+C", "Help|F1", "About selsort|"}));
    QStringList speed;
    for (QAction* a : m_form->findChild<QMenu*>("speedMenu")->actions())
        if (!a->isSeparator())
            speed << a->text();
    QCOMPARE(speed, (QStringList{"Faster", "Slower", "0.25 s", "0.5 s", "1 s", "2 s", "3 s"}));
}

void TestContextMenu::runEntriesFollowTheButtons_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("moves"); // Back, Go to, Run to the next exchange
    QTest::newRow("idle") << "idle"
                          << "000";
    QTest::newRow("manual") << "manual"
                            << "111";
    QTest::newRow("automatic") << "automatic"
                               << "111";
    // Paused is the one state that offers the forward moves but not Back. An ended run is the
    // reverse: it can be looked back over, but there is no next exchange to run to.
    QTest::newRow("paused") << "paused"
                            << "011";
    QTest::newRow("ended") << "ended"
                           << "110";
}

void TestContextMenu::runEntriesFollowTheButtons() {
    QFETCH(QString, state);
    QFETCH(QString, moves);
    prepare(state);
    QString buttons;
    // The expected string is read from the buttons themselves, so the test states that menu and
    // buttons agree and leaves open which of them a state enables.
    for (const char* name : kButtons)
        buttons += m_form->findChild<QPushButton*>(name)->isEnabled() ? u'1' : u'0';
    QStringList entries;
    for (const char* name : kRunEntries)
        entries << name;
    QCOMPARE(offered(entries), buttons);
    QCOMPARE(offered({"aBack", "aGoTo", "aRunToExchange"}), moves);
    // These four do not depend on the run and must be offered in all five states.
    QCOMPARE(offered({"menuCopy", "aChooseArray", "aHelp", "aAbout"}), QString("1111"));
}

void TestContextMenu::entriesDoWhatTheirKeysDo_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Start") << "idle"
                           << "menuStart" << int(Qt::Key_F5) << 0;
    QTest::newRow("Auto") << "idle"
                          << "menuAuto" << int(Qt::Key_F7) << 0;
    QTest::newRow("Next") << "manual"
                          << "menuNext" << int(Qt::Key_F8) << 0;
    // Taken from the automatic state, where the timer is running, so that the comparison of the
    // two timers covers stopping it as well as the entry's effect on the run.
    QTest::newRow("Stop") << "automatic"
                          << "menuStop" << int(Qt::Key_F6) << 0;
    QTest::newRow("Back") << "manual"
                          << "aBack" << int(Qt::Key_Backspace) << 0;
    QTest::newRow("Run to the next exchange")
        << "manual"
        << "aRunToExchange" << int(Qt::Key_F8) << int(Qt::ControlModifier);
}

void TestContextMenu::entriesDoWhatTheirKeysDo() {
    QFETCH(QString, state);
    QFETCH(QString, entry);
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    // The same start twice, in two windows: one driven by the entry, one by the key.
    prepare(state);
    m_form->findChild<QAction*>(entry)->trigger();
    // The snapshot and the timer's state are taken now because the form they come from is replaced
    // below.
    const Snapshot byEntry = m_form->demonstration().snapshot();
    const bool timerByEntry = timer()->isActive();
    // Deals left over from the first window are dropped, so the second run gets the same array.
    // Otherwise the two snapshots could differ for a reason that has nothing to do with entry and
    // key.
    m_random.values.clear();
    m_random.deal({3, 5, 2, 4, 4});
    m_form = std::make_unique<TForm1>(nullptr, &m_random);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    prepare(state);
    key(keyCode, Qt::KeyboardModifiers(modifiers));
    QVERIFY(m_form->demonstration().snapshot() == byEntry);
    QCOMPARE(timer()->isActive(), timerByEntry);
    // The snapshots compare the demonstration alone; mismatch looks at the form, and the text it
    // returns is empty when it has nothing to report.
    QVERIFY2(mismatch(*m_form).isEmpty(), qPrintable(mismatch(*m_form)));
}

void TestContextMenu::opensFromKeysAndMouse_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Menu key on the screen") << "menu key"
                                            << "Memo1";
    QTest::newRow("Shift+F10 on a button") << "shift+f10"
                                           << "bbStart";
    QTest::newRow("right button on the screen") << "mouse"
                                                << "Memo1";
    QTest::newRow("right button on a cell") << "mouse"
                                            << "m3";
    QTest::newRow("right button on the listing") << "mouse"
                                                 << "code7";
}

void TestContextMenu::opensFromKeysAndMouse() {
    QFETCH(QString, how);
    QFETCH(QString, focus);
    auto* target = m_form->findChild<QWidget*>(focus);
    QVERIFY(target);
    if (how == u"mouse") {
        // What a right click sends once the press is over.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
    } else {
        // A key press goes to the widget that has the focus, so the target gets it first. The
        // mouse case needs no focus, as its event is sent to the target itself.
        target->setFocus();
        key(how == u"menu key" ? Qt::Key_Menu : Qt::Key_F10,
            how == u"menu key" ? Qt::NoModifier : Qt::ShiftModifier);
    }
    // Polls for a while instead of checking once, so the menu may also open a little after the
    // event.
    QTRY_VERIFY(menu()->isVisible());
    menu()->hide();
}

void TestContextMenu::pace_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("announcement");
    QTest::newRow("+") << "+" << 500 << "One step every 0.5 seconds";
    QTest::newRow("keypad +") << "keypad +" << 500 << "One step every 0.5 seconds";
    QTest::newRow("-") << "-" << 2000 << "One step every 2 seconds";
    QTest::newRow("keypad -") << "keypad -" << 2000 << "One step every 2 seconds";
    // Three presses reach past the end of the list: from 1000 ms they give 500, then 250, and the
    // third changes nothing. The slow end likewise stops at 3000 after two.
    QTest::newRow("+ three times") << "+++" << 250 << "One step every 0.25 seconds";
    QTest::newRow("- three times") << "---" << 3000 << "One step every 3 seconds";
    QTest::newRow("3 s from the menu") << "aPace3000" << 3000 << "One step every 3 seconds";
    // One second is the pace already in force, so choosing it announces nothing. The row after it
    // also ends at one second but has changed the pace on the way, so it does announce it.
    QTest::newRow("1 s from the menu") << "aPace1000" << 1000 << "";
    QTest::newRow("- then +") << "-+" << 1000 << "One step every second";
}

void TestContextMenu::pace() {
    QFETCH(QString, how);
    QFETCH(int, interval);
    QFETCH(QString, announcement);
    QCOMPARE(timer()->interval(), 1000);
    if (how.startsWith("aPace")) {
        // Called for its effect, not its result: the menu has been asked for before one of its
        // actions is looked up by name.
        menu();
        action(how.toLatin1().constData())->trigger();
    } else if (how.startsWith("keypad")) {
        key(how.endsWith(u'+') ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier);
    } else {
        for (QChar c : how)
            key(c == u'+' ? Qt::Key_Plus : Qt::Key_Minus);
    }
    QCOMPARE(m_form->stepInterval(), interval);
    QCOMPARE(announced(), announcement);
    // No state is wanted here; showing the menu once lets it update its check marks before they
    // are read.
    offered({});
    QString checked;
    for (int pace : kPaces)
        checked += action(qPrintable(QString("aPace%1").arg(pace)))->isChecked() ? u'1' : u'0';
    // The position of the first 1 must be the position of the interval in kPaces. With the paces
    // in the order 250, 500, 1000, 2000, 3000, a pace of 500 gives "01000" and index 1. A pace
    // outside the list would give the list's length, which no position equals.
    QCOMPARE(checked.indexOf(u'1'),
             int(std::find(std::begin(kPaces), std::end(kPaces), interval) - std::begin(kPaces)));
    // The new pace has to reach the timer as well, which is checked once an automatic run has
    // started.
    key(Qt::Key_F7);
    QCOMPARE(timer()->interval(), interval);
}

void TestContextMenu::paceAppliesFromTheNextStep() {
    key(Qt::Key_F7);
    QCOMPARE(timer()->interval(), 1000);
    const int remaining = timer()->remainingTime();
    key(Qt::Key_Minus);
    // The wait under way keeps its length; the next one takes the new pace.
    QCOMPARE(timer()->interval(), 1000);
    // Changing the interval of a running QTimer starts its wait afresh. The time left would then
    // have gone up, so this check shows that the wait was not restarted.
    QVERIFY(timer()->remainingTime() <= remaining);
    QMetaObject::invokeMethod(timer(), "timeout");
    QCOMPARE(timer()->interval(), 2000);
    QVERIFY(timer()->isActive());
}

void TestContextMenu::chosenArray() {
    key(Qt::Key_F5);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_F8);
    key(Qt::Key_D, Qt::ControlModifier);
    auto* dialog = m_form->findChild<ArrayDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QRadioButton*>("random")->isChecked());
    auto* presets = dialog->findChild<QComboBox*>("presets");
    presets->setCurrentIndex(presets->findText("The most exchanges"));
    // Setting the index from code does not send activated, which QComboBox keeps for a choice made
    // by the user, so the test sends it to make the preset take effect.
    Q_EMIT presets->activated(presets->currentIndex());
    QVERIFY(dialog->findChild<QRadioButton*>("these")->isChecked());
    QCOMPARE(dialog->findChild<QSpinBox*>("m1")->value(), 5);
    // Changes one number of the preset, so the array announced below shows that the dialog's own
    // values are used and not the preset as it stood.
    dialog->findChild<QSpinBox*>("m5")->setValue(3);
    dialog->accept();
    QCOMPARE(announced(), QString("From the next run on, the array 5, 4, 3, 2, 3 is dealt"));
    // The run in progress keeps its own array.
    while (m_form->demonstration().nextStep() != 0)
        key(Qt::Key_F8);
    // The steps above went on until nextStep() gave 0, well after the dialog was accepted, and the
    // record still has the array the run began with.
    QCOMPARE(m_form->session().record().dealt, (std::vector<int>{3, 5, 2, 4, 4}));
    // The first pass starts with Auto and the second with Start, since both ways of beginning a
    // run must take the chosen array. Stopping, stepping back and going to a statement then move
    // about in the run and must not deal anew.
    for (int run = 0; run < 2; ++run) {
        key(run == 0 ? Qt::Key_F7 : Qt::Key_F5);
        key(Qt::Key_F6);
        key(Qt::Key_Backspace);
        m_form->perform([](Session& s) { s.goTo(12); });
        QCOMPARE(m_form->session().record().dealt, (std::vector<int>{5, 4, 3, 2, 3}));
        // The cells are numbered from 1 and the vector from 0, hence the i - 1.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(m_form->mm[i]->text(),
                     QString::number(std::vector<int>{5, 4, 3, 2, 3}[i - 1]));
        key(Qt::Key_F6);
    }
    // And back to dealing at random.
    key(Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QRadioButton*>("these")->isChecked());
    dialog->findChild<QRadioButton*>("random")->setChecked(true);
    dialog->accept();
    QCOMPARE(announced(), QString("From the next run on, the array is dealt at random"));
    QVERIFY(!m_form->session().chosenArray());
}

void TestContextMenu::helpAndAbout() {
    key(Qt::Key_F1);
    auto* help = m_form->findChild<HelpWindow*>();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(help));
    const QString text = help->findChild<QTextBrowser*>()->toPlainText();
    for (const char* expected :
         {"F5", "F8, PageDown", "F6", "F7", "Backspace, PageUp", "Ctrl+G", "Ctrl+F8", "Ctrl+D",
          "Ctrl+T", "Ctrl+C", "Ctrl+Space", "Ctrl+Up, Ctrl+Down", "Ctrl+Home, Ctrl+End", "Ctrl+L",
          "F1", "Shift+F10, Menu", "Yellow", "Light orange"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // Escape goes to the help window, which has been waited for until active, and must close it
    // without touching the form.
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());

    // The lines after this run while the box is open, so the action has to show it without
    // blocking. A box run with exec() would hold the test here.
    action("aAbout")->trigger();
    auto* about = m_form->findChild<QMessageBox*>("AboutBox");
    QVERIFY(about);
    QVERIFY(about->text().contains("selsort 1") || about->text().contains("selsort "));
    QVERIFY(about->text().contains("MIT"));
    QVERIFY(about->text().contains(QString::fromLatin1(qVersion())));
    // The run goes on while it is open.
    key(Qt::Key_F7);
    QVERIFY(timer()->isActive());
    about->close();
}

// The macro makes the QApplication before the test object, whose constructor already uses it
// through qApp.
QTEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
