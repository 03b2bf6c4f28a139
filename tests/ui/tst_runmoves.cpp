/*
 * Checks how the user moves through a run: back, forward, to a given statement and to the next
 * exchange, by keys, buttons and the dialog. The tests work on a window opened by init() over the
 * array 3, 5, 2, 4, 4, bring it to a statement with stepTo() or keys, and then look at the
 * position, the enabled buttons, the announcement and the window's agreement with its model. The
 * test of another program's run builds its own controller and window, for a run far longer than
 * the built-in one.
 */
#include "FormChecks.h"
#include "Program.h"
#include "ProgramController.h"
#include "WindowFixture.h"
#include "kit/RunActions.h"
#include "platform/Look.h"
#include "windows/GoToDialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The order gives the digits of enabledFlags(): 10010 is a window with no run going (Start and
// Auto), 01101 a run stepped by hand (Next, Stop, Pause) and 00101 an automatic one (Stop, Pause).
const QStringList kButtons = {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"};

} // namespace

class TestRunMoves : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    TestRunMoves() { applyLook(*qApp); }

private Q_SLOTS:
    void init();
    void cleanup();
    void keysWhereverTheFocusIs_data();
    void keysWhereverTheFocusIs();
    void backPausesAutomaticStepping();
    void backIntoAStoppedRun();
    void actionsEnabledWhenTheyAct();
    void forwardKeyObeysNextsRule();
    void goToDialog_data();
    void goToDialog();
    void goToInAnyProgramsRun_data();
    void goToInAnyProgramsRun();
    void runToNextExchange();

private:
    QPushButton* button(const QString& name) const { return m_form->findChild<QPushButton*>(name); }
    QAction* action(const char* name) const { return m_form->findChild<QAction*>(name); }
    QString enabledFlags() const {
        QString flags;
        for (const QString& name : kButtons)
            flags += button(name)->isEnabled() ? u'1' : u'0';
        return flags;
    }
};

void TestRunMoves::init() {
    failOnErrors();
    QVERIFY(openWindow({{3, 5, 2, 4, 4}}));
}

void TestRunMoves::cleanup() {
    closeWindow();
}

void TestRunMoves::keysWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("backKey");
    for (const char* focus : {"Memo1", "bbNext", "Form1"}) {
        QTest::newRow(qPrintable(QString("Backspace on %1").arg(focus)))
            << focus << int(Qt::Key_Backspace);
        QTest::newRow(qPrintable(QString("PageUp on %1").arg(focus)))
            << focus << int(Qt::Key_PageUp);
    }
}

void TestRunMoves::keysWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(int, backKey);
    // Enough lines on the screen that the editor could scroll, were the keys its own.
    stepTo(25);
    // findChild() searches below the form and never returns the form itself, so that row takes it
    // directly.
    QWidget* target = focus == u"Form1" ? m_form.get() : m_form->findChild<QWidget*>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    auto* memo = m_form->findChild<QPlainTextEdit*>("Memo1");
    const int scrolled = memo->verticalScrollBar()->value();
    const QString screenBefore = memo->toPlainText();
    // Four steps back from 25 give 21; below, two PageDown give 23 and two F8 give 25 again.
    for (int i = 0; i < 4; ++i)
        key(backKey);
    QCOMPARE(position(), 21);
    QVERIFY2(mismatch(*m_form).isEmpty(), qPrintable(mismatch(*m_form)));
    QCOMPARE(enabledFlags(), QString("01101"));
    QVERIFY(announced().startsWith("Back to statement 21: "));
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    QCOMPARE(position(), 23);
    QVERIFY2(mismatch(*m_form).isEmpty(), qPrintable(mismatch(*m_form)));
    key(Qt::Key_F8);
    key(Qt::Key_F8);
    QCOMPARE(position(), 25);
    // Replaying the steps must bring back the same screen text and scroll position, which shows
    // that the keys moved the run and not the editor.
    QCOMPARE(memo->toPlainText(), screenBefore);
    QCOMPARE(memo->verticalScrollBar()->value(), scrolled);
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestRunMoves::backPausesAutomaticStepping() {
    key(Qt::Key_F7);
    // F7 already runs statement 1, so six ticks end at 7.
    for (int i = 0; i < 6; ++i)
        tick();
    QCOMPARE(position(), 7);
    QVERIFY(timer()->isActive());
    key(Qt::Key_Backspace);
    QCOMPARE(position(), 6);
    QVERIFY(!timer()->isActive());
    QCOMPARE(enabledFlags(), QString("01101"));
    QVERIFY2(mismatch(*m_form).isEmpty(), qPrintable(mismatch(*m_form)));
    // Pause resumes automatic stepping from there, replaying the record.
    QTest::mouseClick(button("bbPauseAuto"), Qt::LeftButton);
    QVERIFY(timer()->isActive());
    tick();
    QCOMPARE(position(), 7);
    QCOMPARE(enabledFlags(), QString("00101"));
}

void TestRunMoves::backIntoAStoppedRun() {
    stepTo(12);
    const QString cell = m_form->mm[3]->text();
    key(Qt::Key_F6);
    QCOMPARE(enabledFlags(), QString("10010"));
    QCOMPARE(m_form->mm[3]->text(), QString("?!"));
    // The first step back after a stop only undoes the stop: the position is 12, not 11, and the
    // cell gets back the value that the stop had replaced with ?!.
    key(Qt::Key_Backspace);
    QCOMPARE(position(), 12);
    QCOMPARE(enabledFlags(), QString("01101"));
    QCOMPARE(m_form->mm[3]->text(), cell);
    QVERIFY(!m_form->findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains(
        QString::fromStdString(std::string(kEndMessage))));
    QVERIFY2(mismatch(*m_form).isEmpty(), qPrintable(mismatch(*m_form)));
}

void TestRunMoves::actionsEnabledWhenTheyAct() {
    // One digit each for back, forward, go to and run to exchange. Before the run none acts; at
    // statement 1 there is nothing to go back to; automatic stepping switches forward off; after a
    // stop, back and go to remain.
    const auto flags = [this] {
        QString text;
        for (const char* name : {"aBack", "aForward", "aGoTo", "aRunToExchange"})
            text += action(name)->isEnabled() ? u'1' : u'0';
        return text;
    };
    QCOMPARE(flags(), QString("0000"));
    key(Qt::Key_F5);
    QCOMPARE(flags(), QString("0111"));
    key(Qt::Key_F8);
    QCOMPARE(flags(), QString("1111"));
    QTest::mouseClick(button("bbPauseAuto"), Qt::LeftButton);
    QCOMPARE(flags(), QString("1011"));
    key(Qt::Key_F6);
    QCOMPARE(flags(), QString("1010"));
    // The run controls' actions are enabled with their buttons, so their keys act only then;
    // copying the listing has no condition.
    const std::pair<const char*, const char*> controls[] = {{"aStart", "bbStart"},
                                                            {"aNext", "bbNext"},
                                                            {"AStop", "bbStop"},
                                                            {"aAuto", "bbAuto"},
                                                            {"aPauseAuto", "bbPauseAuto"}};
    // Object names are matched by case, so AStop and ACopyCode need their capital A.
    for (const auto& [name, buttonName] : controls)
        QCOMPARE(action(name)->isEnabled(), button(buttonName)->isEnabled());
    QVERIFY(action("ACopyCode")->isEnabled());
}

void TestRunMoves::forwardKeyObeysNextsRule() {
    // With no run started the key does nothing and, unlike F7, does not start one.
    key(Qt::Key_PageDown);
    QCOMPARE(position(), 0);
    QCOMPARE(enabledFlags(), QString("10010"));
    key(Qt::Key_F7);
    // During automatic stepping the key is ignored: the position stays at the 1 that F7 reached,
    // and the timer runs on.
    key(Qt::Key_PageDown);
    QCOMPARE(position(), 1);
    QVERIFY(timer()->isActive());
}

// The run over 3, 5, 2, 4, 4 has 76 statements, so 500 and the 30-digit number both land on 76.
// The latter does not fit in 64 bits, so it must be accepted without a plain conversion to an
// integer.
void TestRunMoves::goToDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected"); // 0: refused, the dialog stays open
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << "" << 0 << "Type the number of a statement.";
    QTest::newRow("letters") << "ten" << 0 << "\"ten\" is not a whole number.";
    QTest::newRow("decimal") << "3.5" << 0 << "\"3.5\" is not a whole number.";
    QTest::newRow("zero") << "0" << 0 << "Statements are counted from 1.";
    QTest::newRow("negative") << "-4" << 0 << "Statements are counted from 1.";
    // Any number past the end goes to the end, however large.
    QTest::newRow("absurd") << "123456789012345678901234567890" << 76 << "";
    QTest::newRow("past any run") << "10000" << 76 << "";
    QTest::newRow("back") << "3" << 3 << "";
    // Spaces around the number are ignored.
    QTest::newRow("forward") << " 40 " << 40 << "";
    QTest::newRow("past the end") << "500" << 76 << "";
}

void TestRunMoves::goToDialog() {
    QFETCH(QString, typed);
    QFETCH(int, expected);
    QFETCH(QString, problem);
    stepTo(10);
    key(Qt::Key_G, Qt::ControlModifier);
    auto* dialog = m_form->findChild<GoToDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto* field = dialog->findChild<QLineEdit*>("statementNumber");
    // The dialog opens with the current statement filled in, so the field is cleared before
    // typing.
    QCOMPARE(field->text(), QString("10"));
    field->clear();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    // A refused entry keeps the dialog open with its message and moves nothing; closing it by
    // reject() leaves the run at 10 as well.
    if (expected == 0) {
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel*>("problem")->text(), problem);
        QCOMPARE(position(), 10);
        QCOMPARE(enabledFlags(), QString("01101"));
        dialog->reject();
        QCOMPARE(position(), 10);
        return;
    }
    QVERIFY(!dialog->isVisible());
    QCOMPARE(position(), expected);
    QCOMPARE(enabledFlags(), QString("01101"));
    QVERIFY2(mismatch(*m_form).isEmpty(), qPrintable(mismatch(*m_form)));
    QVERIFY(announced().startsWith(QString("Statement %1: ").arg(expected)));
}

void TestRunMoves::goToInAnyProgramsRun_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    // The loop's 40,001 headers and 40,000 bodies, and the end.
    QTest::newRow("past the built-in program's limit") << "20000" << 20000;
    // The for header counts once for each pass and once more when it finds the loop done: 40,001 +
    // 40,000 + 1 = 80,002.
    QTest::newRow("the last statement") << "80002" << 80002;
    QTest::newRow("past the end") << "90000" << 80002;
    QTest::newRow("past the step limit") << "100002" << 80002;
    QTest::newRow("absurd") << "123456789012345678901234567890" << 80002;
}

// Any program's run is as long as its step limit lets it be, far past the built-in one's.
void TestRunMoves::goToInAnyProgramsRun() {
    QFETCH(QString, typed);
    QFETCH(int, expected);
    const pascal::Checking checking =
        pascal::check("var i, x: integer;\nbegin\n  for i := 1 to 40000 do\n    x := i\nend.\n");
    QVERIFY(checking.ok());
    // The program draws nothing, but the controller must be given a source of random numbers.
    struct NoDraws final : Random {
        int draw(int) override { return 0; }
    } random;
    ProgramController controller(random, checking.program);
    QWidget window;
    // Locals are destroyed in reverse order: the actions first, then the window they are attached
    // to, then the controller they were given.
    RunActions actions(controller);
    actions.attachTo(window);
    window.show();
    controller.start();
    // The size is the full length already right after start(), before the run is stepped through.
    QCOMPARE(controller.run().size(), 80002L);
    actions.goTo()->trigger();
    auto* dialog = window.findChild<GoToDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    auto* field = dialog->findChild<QLineEdit*>("statementNumber");
    field->clear();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(controller.position(), expected);
}

void TestRunMoves::runToNextExchange() {
    stepTo(1);
    key(Qt::Key_F8, Qt::ControlModifier);
    // 3,5,2,4,4: the first exchange is of m[1] and m[3].
    QCOMPARE(m_form->demonstration().lastStep(), 13);
    // The move stops after the exchange, so 2 and 3 have already changed places.
    QCOMPARE(m_form->mm[1]->text(), QString("2"));
    QCOMPARE(m_form->mm[3]->text(), QString("3"));
    QCOMPARE(enabledFlags(), QString("01101"));
    QVERIFY2(mismatch(*m_form).isEmpty(), qPrintable(mismatch(*m_form)));
    QVERIFY(announced().startsWith("Exchange done, statement "));
    // Four more presses pass the later exchanges and end with the run taken on to the finish.
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_F8, Qt::ControlModifier);
    // The move halts with step 16 still to come, and with no exchange left the action is switched
    // off.
    QCOMPARE(m_form->demonstration().nextStep(), 16);
    QVERIFY(announced().startsWith("The sort has finished, statement "));
    QVERIFY(!action("aRunToExchange")->isEnabled());
}

QTEST_MAIN(TestRunMoves)
#include "tst_runmoves.moc"
