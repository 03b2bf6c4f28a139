/*
 * Drives a run through its controller and checks the change signals, the shared actions, the keys,
 * the views and the pace. init builds a new controller, set of actions and pair of windows from
 * scripted random numbers, and cleanup takes them down, so no case sees another's run. The cases
 * call commands directly or send keys to a window, then read the session's position, the timer and
 * the signal spies. Timer steps are made by calling tick by hand, so no case waits for a real
 * interval.
 */
#include "../support/Fakes.h"
#include "ErrorReport.h"
#include "SessionController.h"
#include "a11y/Narrator.h"
#include "kit/RunActions.h"
#include "platform/Look.h"
#include "side/QuestionsWindow.h"
#include "side/TraceModel.h"
#include "side/TraceWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <stdexcept>

// The run and its views with no main window: two plain windows share one controller and its
// actions, as the window of any program will share them with the built-in one.
class TestController : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN makes the QApplication before the test object, so qApp is valid here and the look
    // is set before init makes the first window.
    TestController() { applyLook(*qApp); }

private Q_SLOTS:
    void init();
    void cleanup();
    void oneChangeForEachCommand();
    void actionsFollowTheRun_data();
    void actionsFollowTheRun();
    void keysOfEveryAttachedWindowDriveOneRun();
    void viewsFollowWithNoMainWindow();
    void waitingForAnAnswerIsAHold();
    void aFailingCommandIsReportedAndStillNotified();
    void paceChangesOnce();

private:
    // Shortcuts depend on which window is active, so the given one is activated and waited for
    // before the key is sent. It must already be shown.
    void key(QWidget& window, Qt::Key k) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, k);
    }
    int position() const { return m_controller->session().position(); }

    ScriptedRandom m_random;
    // The text of each reported error, in order; the reporter's second argument is dropped.
    QStringList m_errors;
    std::unique_ptr<SessionController> m_controller;
    std::unique_ptr<RunActions> m_actions;
    std::unique_ptr<QWidget> m_first;
    std::unique_ptr<QWidget> m_second;
};

// Values left by the case before are cleared first, so the script begins with the same two arrays
// each time. formCreate comes last, once the actions are attached to both windows.
void TestController::init() {
    m_errors.clear();
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
    m_random.values.clear();
    m_random.deal({3, 5, 2, 4, 4});
    m_random.deal({4, 3, 5, 2, 2});
    m_controller = std::make_unique<SessionController>(m_random);
    m_actions = std::make_unique<RunActions>(*m_controller);
    m_first = std::make_unique<QWidget>();
    m_second = std::make_unique<QWidget>();
    m_actions->attachTo(*m_first);
    m_actions->attachTo(*m_second);
    m_controller->formCreate();
}

// The windows go first, since views made in some cases are tied to m_first and were given the
// controller, which has to outlive them. The reporter is removed last, so it still hears what is
// reported during destruction; it holds this and must not stay set.
void TestController::cleanup() {
    m_first.reset();
    m_second.reset();
    m_actions.reset();
    m_controller.reset();
    setErrorReporter(nullptr);
}

// A command counts once however far it moves: goTo(3) goes from position 1 to 3 and adds one
// signal, so six commands give exactly six.
void TestController::oneChangeForEachCommand() {
    QSignalSpy changed(m_controller.get(), &SessionController::changed);
    m_controller->start();
    m_controller->next();
    m_controller->back();
    m_controller->goTo(3);
    m_controller->runAhead();
    m_controller->stop();
    QCOMPARE(changed.count(), 6);
    m_controller->chooseArray(FiveValues{5, 4, 3, 2, 2});
    QCOMPARE(changed.count(), 7);
    // The signal's first argument tells what changed: choosing an array is a Choice, while the
    // first signal, from start, is a Run.
    QCOMPARE(changed.last().at(0).value<SessionController::What>(),
             SessionController::What::Choice);
    QCOMPARE(changed.first().at(0).value<SessionController::What>(), SessionController::What::Run);
}

// Events by letter: s Start, n Next, a Auto, p Pause, x Stop, b Back.
void TestController::actionsFollowTheRun_data() {
    QTest::addColumn<QString>("events");
    // Start, Next, Stop, Auto, Pause, Back, Forward, Go to, Run to the next exchange.
    QTest::addColumn<QString>("enabled");
    // The flags follow the order of the column comment: 100100000 has ones in places 1 and 4, so
    // only Start and Auto are enabled.
    QTest::newRow("idle") << ""
                          << "100100000";
    QTest::newRow("manual") << "s"
                            << "011010111";
    // Only the sixth flag differs from the row above: after one step there is something to go back
    // to.
    QTest::newRow("manual, one step on") << "sn"
                                         << "011011111";
    // Stepping by hand is off while the timer runs, but Go to and Run to the next exchange stay
    // on.
    QTest::newRow("automatic") << "a"
                               << "001010011";
    // The same flags as in the manual row: a paused run can be stepped by hand.
    QTest::newRow("paused") << "ap"
                            << "011010111";
    QTest::newRow("stopped") << "snx"
                             << "100101010";
    // The same flags as for "sn": Back from the stop makes the run live again, so Next and Stop
    // come on and Start and Auto go off.
    QTest::newRow("back into a stopped run") << "snxb"
                                             << "011011111";
}

void TestController::actionsFollowTheRun() {
    QFETCH(QString, events);
    QFETCH(QString, enabled);
    for (QChar e : events) {
        switch (e.toLatin1()) {
        case 's':
            m_controller->start();
            break;
        case 'n':
            m_controller->next();
            break;
        case 'a':
            m_controller->autoRun();
            break;
        case 'p':
            m_controller->pauseAuto();
            break;
        case 'x':
            m_controller->stop();
            break;
        case 'b':
            m_controller->back();
            break;
        }
    }
    QString flags;
    // This order must match the column comment in the data. One string for all nine actions lets a
    // failure show the whole state at once.
    for (QAction* action : {m_actions->start(), m_actions->next(), m_actions->stop(),
                            m_actions->autoRun(), m_actions->pause(), m_actions->back(),
                            m_actions->forward(), m_actions->goTo(), m_actions->runAhead()})
        flags += action->isEnabled() ? u'1' : u'0';
    QCOMPARE(flags, enabled);
}

// The windows take turns but move one position: F5 in the first gives 1, F8 in the second gives 2,
// Backspace in the first returns to 1.
void TestController::keysOfEveryAttachedWindowDriveOneRun() {
    m_first->show();
    m_second->show();
    key(*m_first, Qt::Key_F5);
    QCOMPARE(position(), 1);
    key(*m_second, Qt::Key_F8);
    QCOMPARE(position(), 2);
    // F5 with its button disabled: the action is disabled, so the key does nothing anywhere.
    key(*m_second, Qt::Key_F5);
    key(*m_first, Qt::Key_F5);
    QCOMPARE(position(), 2);
    key(*m_first, Qt::Key_Backspace);
    QCOMPARE(position(), 1);
    key(*m_second, Qt::Key_F6);
    QVERIFY(m_controller->session().ended());
    // Stop on a run that has already ended must not lead to an error report.
    key(*m_second, Qt::Key_F6);
    QVERIFY(m_errors.isEmpty());
}

void TestController::viewsFollowWithNoMainWindow() {
    auto* narrator = new Narrator(*m_controller, m_first.get());
    auto* trace = new TraceView(*m_controller, *m_first);
    Q_UNUSED(narrator);
    m_first->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_first.get()));
    trace->open();
    QVERIFY(trace->window());
    m_controller->start();
    m_controller->next();
    QCOMPARE(trace->window()->model()->rowCount(), 2);
    const auto* said = m_first->findChild<QStatusBar*>("Announcer");
    QVERIFY(said);
    QVERIFY2(said->currentMessage().contains("x := 1"), qPrintable(said->currentMessage()));
    m_controller->announce("Something else");
    QCOMPARE(said->currentMessage(), QString("Something else"));
    // Going back moves the current row and drops none: position 1 is row 0, as rows count from
    // zero.
    m_controller->goTo(1);
    QCOMPARE(trace->window()->model()->rowCount(), 2);
    QCOMPARE(trace->window()->model()->currentRow(), 0);
}

void TestController::waitingForAnAnswerIsAHold() {
    m_first->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_first.get()));
    auto* view = new QuestionsView(*m_controller, *m_first, {});
    view->action()->trigger();
    QuestionsWindow* window = view->window();
    QVERIFY(window);
    window->findChild<QCheckBox*>("waitForAnswer")->setChecked(true);
    // Made once the box is ticked, so only autoRun and the two ticks are counted: three signals.
    QSignalSpy changed(m_controller.get(), &SessionController::changed);
    m_controller->autoRun();
    m_controller->tick();
    m_controller->tick();
    // Statement 4 asks whether the fill loop runs again: the tick that reached it paused, within
    // the same command and with one notification.
    QCOMPARE(position(), 3);
    QVERIFY(!m_controller->demonstration().isAuto());
    QVERIFY(!m_controller->timer()->isActive());
    QCOMPARE(changed.count(), 3);
    // The answer alone resumes the run: automatic mode and the timer come back without another
    // autoRun.
    window->answer(0);
    QVERIFY(m_controller->demonstration().isAuto());
    QVERIFY(m_controller->timer()->isActive());
    m_controller->tick();
    QCOMPARE(position(), 4);
    // A window nobody sees holds nothing.
    window->hide();
    m_controller->tick();
    m_controller->tick();
    QVERIFY(m_controller->demonstration().isAuto());
    QVERIFY(m_errors.isEmpty());
}

// perform catches what the command throws, passes its text to the reporter and still emits
// changed: one signal for start, one for the failed command.
void TestController::aFailingCommandIsReportedAndStillNotified() {
    QSignalSpy changed(m_controller.get(), &SessionController::changed);
    m_controller->start();
    m_controller->perform([](Session& session) {
        session.nextClick();
        throw std::runtime_error("Out of system resources");
    });
    // The exception's text has no full stop; the report adds one.
    QCOMPARE(m_errors, QStringList{"Out of system resources."});
    QCOMPARE(changed.count(), 2);
    // What the failing command did before it failed is shown, not lost.
    QCOMPARE(position(), 2);
    // The actions were refreshed too: Back is off at position 1 and on at 2.
    QVERIFY(m_actions->back()->isEnabled());
}

void TestController::paceChangesOnce() {
    QSignalSpy paced(m_controller.get(), &SessionController::paceChanged);
    QCOMPARE(m_controller->pace(), 1000);
    // Setting the pace already in force emits nothing, so only the change to 250 is counted.
    m_controller->setPace(1000);
    QCOMPARE(paced.count(), 0);
    m_controller->autoRun();
    m_controller->setPace(250);
    QCOMPARE(paced.count(), 1);
    QCOMPARE(paced.first().at(0).toInt(), 250);
    // A running interval keeps its length; the new pace counts from the next step.
    QCOMPARE(m_controller->timer()->interval(), 1000);
    // The step is where the new pace reaches the timer, so the interval goes from 1000 to 250
    // here.
    m_controller->tick();
    QCOMPARE(m_controller->timer()->interval(), 250);
}

QTEST_MAIN(TestController)
#include "tst_controller.moc"
