/*
 * Runs a short Pascal program under a ProgramController and drives it through the shared
 * RunActions, checking which actions are enabled, how far the run has come and what the timer
 * does. Before each test init() builds a new controller on scripted draws, so runs repeat exactly,
 * and m_errors collects what is reported. The old actions are dropped before the controller they
 * were built on is replaced.
 */
#include "../support/Fakes.h"
#include "ErrorReport.h"
#include "ProgramController.h"
#include "kit/RunActions.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// x := random(10); a[1] := x; a[2] := 10 div (x - 3); end: 4 statements, or 3 with x = 3.
constexpr const char* kProgram = "program P;\n"
                                 "var a: array[1..2] of integer;\n"
                                 "    x: integer;\n"
                                 "begin\n"
                                 "  x := random(10);\n"
                                 "  a[1] := x;\n"
                                 "  a[2] := 10 div (x - 3);\n"
                                 "end.\n";

// The enabled actions in the order Start, Next, Stop, Auto, Pause, Back, Forward, Go to, Run to.
QString enabledOf(const RunActions& a) {
    // One character for each action: "+..+....." says that just Start and Auto are enabled. The
    // rows of actionsFollowTheRun_data() are written in this order.
    QString text;
    for (const QAction* action : {a.start(), a.next(), a.stop(), a.autoRun(), a.pause(), a.back(),
                                  a.forward(), a.goTo(), a.runAhead()})
        text += action->isEnabled() ? u'+' : u'.';
    return text;
}

} // namespace

// The controller of any program as the shared run actions drive it: the same actions and keys as
// the built-in program's, enabled by the same rules.
class TestProgramController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void actionsFollowTheRun_data();
    void actionsFollowTheRun();
    void timerIsTimer1AtThePace();
    void aFailingCommandIsReportedAndStillNotified();

private:
    // Declared before the controller, and the controller before the actions, so that destruction
    // in reverse order lets each go before what it was built on.
    ScriptedDraws m_draws;
    std::unique_ptr<ProgramController> m_controller;
    std::unique_ptr<RunActions> m_actions;
    QStringList m_errors;
};

void TestProgramController::init() {
    m_errors.clear();
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
    // The first run draws 5, so a[2] becomes 10 div 2 = 5; a second run draws 3 and divides by
    // zero.
    m_draws.values = {5, 3};
    const pascal::Checking checking = pascal::check(std::string_view(kProgram));
    QVERIFY(checking.ok());
    m_actions.reset();
    m_controller = std::make_unique<ProgramController>(m_draws, checking.program);
    m_actions = std::make_unique<RunActions>(*m_controller);
}

// The position goes up by one with each statement, and starting the run carries out the first:
// "start,next,next,next" gives 4, the end.
void TestProgramController::actionsFollowTheRun_data() {
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("enabled");
    QTest::newRow("idle") << "" << 0 << "+..+.....";
    QTest::newRow("start") << "start" << 1 << ".++.+.+++";
    QTest::newRow("next") << "start,next" << 2 << ".++.+++++";
    QTest::newRow("forward is next") << "start,forward,forward" << 3 << ".++.+++++";
    QTest::newRow("the end") << "start,next,next,next" << 4 << "+..+.+.+.";
    QTest::newRow("back from the end") << "start,next,next,next,back" << 3 << ".++.+++++";
    QTest::newRow("auto") << "auto" << 1 << "..+.+..++";
    QTest::newRow("pause") << "auto,pause" << 1 << ".++.+.+++";
    QTest::newRow("stop") << "start,next,stop" << 2 << "+..+.+.+.";
    QTest::newRow("run to a cell") << "start,runTo" << 2 << ".++.+++++";
    QTest::newRow("run to the end") << "start,runTo,runTo,runTo" << 4 << "+..+.+.+.";
    // The second Start draws 3, so the run ends at position 3 in 10 div 0. The test still expects
    // m_errors to be empty: a failure of the program itself does not go to the error reporter.
    QTest::newRow("a second run draws anew, and fails")
        << "start,next,stop,start,next,next" << 3 << "+..+.+.+.";
}

void TestProgramController::actionsFollowTheRun() {
    QFETCH(QString, actions);
    QSignalSpy changed(m_controller.get(), &ProgramController::changed);
    int commands = 0;
    for (const QString& name : actions.split(u',', Qt::SkipEmptyParts)) {
        // Start is disabled during a run, as the built-in program's is: Stop first.
        if (name == u"start" && !m_actions->start()->isEnabled())
            m_actions->stop()->trigger(), ++commands;
        // A name not listed here, runTo among them, falls to runAhead(), so a new command needs a
        // branch of its own.
        QAction* action = name == u"start"     ? m_actions->start()
                          : name == u"next"    ? m_actions->next()
                          : name == u"stop"    ? m_actions->stop()
                          : name == u"auto"    ? m_actions->autoRun()
                          : name == u"pause"   ? m_actions->pause()
                          : name == u"back"    ? m_actions->back()
                          : name == u"forward" ? m_actions->forward()
                                               : m_actions->runAhead();
        QVERIFY2(action->isEnabled(), qPrintable(name));
        action->trigger();
        ++commands;
    }
    // One notification for a command, however many statements it carried out.
    QCOMPARE(changed.size(), commands);
    QTEST(m_controller->position(), "position");
    QTEST(enabledOf(*m_actions), "enabled");
    QCOMPARE(m_controller->timer()->isActive(), m_controller->run().isAuto());
    QVERIFY(m_errors.isEmpty());
}

void TestProgramController::timerIsTimer1AtThePace() {
    QSignalSpy paces(m_controller.get(), &ProgramController::paceChanged);
    QCOMPARE(m_controller->timer()->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(m_controller->timer()->timerType(), Qt::PreciseTimer);
    m_controller->setPace(500);
    m_controller->setPace(500);
    QCOMPARE(paces.size(), 1);
    // Auto carries out the first statement at once, so one tick gives position 2 and two more give
    // 4. No event loop runs here, so the real timer adds no ticks.
    m_actions->autoRun()->trigger();
    QVERIFY(m_controller->timer()->isActive());
    QCOMPARE(m_controller->timer()->interval(), 500);
    // The timer's slot, called as its timeout would.
    m_controller->tick();
    QCOMPARE(m_controller->position(), 2);
    QVERIFY(m_controller->timer()->isActive());
    m_controller->tick();
    m_controller->tick();
    QCOMPARE(m_controller->position(), 4);
    QVERIFY(!m_controller->timer()->isActive());
    QVERIFY(m_actions->start()->isEnabled());
}

void TestProgramController::aFailingCommandIsReportedAndStillNotified() {
    // With no draws left, random(10) fails inside the Start command. This does reach the error
    // reporter, unlike the division by zero above.
    m_draws.values.clear();
    QSignalSpy changed(m_controller.get(), &ProgramController::changed);
    m_actions->start()->trigger();
    QCOMPARE(m_errors, QStringList{QStringLiteral("script exhausted.")});
    QCOMPARE(changed.size(), 1);
    QVERIFY(m_actions->start()->isEnabled());
}

QTEST_MAIN(TestProgramController)
#include "tst_programcontroller.moc"
