/*
 * Checks the controller that steps, pauses and rewinds a run, once over the built-in program's
 * session and once over a run of a small Pascal program. The global data table sets which of the
 * two init() builds, and every test works on it through the common RunController interface. Tests
 * count the changed signal with a spy and call tick() or fire the timer's signal themselves, so
 * none waits for real time. Errors are collected in a list, which init() empties before each test.
 */
#include "ErrorReport.h"
#include "ProgramController.h"
#include "SessionController.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

class ZeroDraws final : public Random {
public:
    int draw(int) override { return 0; }
};

// With every draw 0, x and a[1] become 0 and then x and a[2] become 1. Five assignments leave room
// for the moves up to position 3 and back.
constexpr const char* kProgram = "program P;\n"
                                 "var a: array[1..2] of integer;\n"
                                 "    x: integer;\n"
                                 "begin\n"
                                 "  x := random(10);\n"
                                 "  a[1] := x;\n"
                                 "  x := x + 1;\n"
                                 "  a[2] := x;\n"
                                 "  x := 0\n"
                                 "end.\n";

} // namespace

// The one controller of a run, over either core: the built-in program's session and any
// program's run. What it owns (the timer, the pace, the holds, one notification a command) must
// behave alike over both.
class TestRunController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void init();
    void cleanup();
    void eachCommandNotifiesOnce();
    void automaticSteppingRunsOnTimer1AtThePace();
    void aHoldPausesWithinTheCommandThatArrived();
    void holdsGoWithTheirOwner();
    void holdsAreAskedAgainOnlyWhileAutomatic();
    void aFailingCommandIsReportedAndStillNotified();

private:
    // Declared before the controller that draws from it, so it is destroyed after it.
    ZeroDraws m_draws;
    std::unique_ptr<RunController> m_controller;
    QStringList m_errors;
};

// Qt Test runs each test function once per row of this global table, and init() reads the row with
// QFETCH_GLOBAL.
void TestRunController::initTestCase_data() {
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("built-in program") << true;
    QTest::newRow("any program") << false;
}

void TestRunController::init() {
    QFETCH_GLOBAL(bool, builtIn);
    m_errors.clear();
    setErrorReporter([this](const QString& text, const QString&) { m_errors << text; });
    if (builtIn) {
        auto session = std::make_unique<SessionController>(m_draws);
        session->formCreate();
        m_controller = std::move(session);
    } else {
        const pascal::Checking checking = pascal::check(std::string_view(kProgram));
        QVERIFY(checking.ok());
        m_controller = std::make_unique<ProgramController>(m_draws, checking.program);
    }
}

void TestRunController::cleanup() {
    m_controller.reset();
    setErrorReporter(nullptr);
}

void TestRunController::eachCommandNotifiesOnce() {
    QSignalSpy changed(m_controller.get(), &RunController::changed);
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"start", [this] { m_controller->start(); }},
        {"next", [this] { m_controller->next(); }},
        {"next", [this] { m_controller->next(); }},
        {"back", [this] { m_controller->back(); }},
        {"go to", [this] { m_controller->goTo(1); }},
        {"run ahead", [this] { m_controller->runAhead(); }},
        {"auto", [this] { m_controller->autoRun(); }},
        {"pause", [this] { m_controller->pauseAuto(); }},
        {"stop", [this] { m_controller->stop(); }},
    };
    // The position after each command, in the same order: start 1, next 2, next 3, back 2, go to
    // 1. A -1 leaves the position unchecked.
    const int positions[] = {1, 2, 3, 2, 1, -1, -1, -1, -1};
    int i = 0;
    for (const auto& [name, command] : commands) {
        command();
        QVERIFY2(changed.size() == i + 1, name);
        QCOMPARE(changed.last().at(0).value<RunController::What>(), RunController::What::Run);
        if (positions[i] >= 0)
            QCOMPARE(m_controller->position(), positions[i]);
        ++i;
    }
    QVERIFY(m_errors.isEmpty());
}

void TestRunController::automaticSteppingRunsOnTimer1AtThePace() {
    QTimer* timer = m_controller->timer();
    QCOMPARE(timer->objectName(), QString("Timer1"));
    QCOMPARE(m_controller->pace(), RunController::kStepInterval);
    QSignalSpy paced(m_controller.get(), &RunController::paceChanged);
    m_controller->autoRun();
    QVERIFY(m_controller->isAuto());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // A running interval keeps its length; the next step counts the new one.
    m_controller->setPace(500);
    m_controller->setPace(500);
    // Setting the same pace again changes nothing and sends no second signal.
    QCOMPARE(paced.size(), 1);
    QCOMPARE(paced.first().at(0).toInt(), 500);
    QCOMPARE(timer->interval(), 1000);
    const int before = m_controller->position();
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(m_controller->position(), before + 1);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
    m_controller->pauseAuto();
    QVERIFY(!m_controller->isAuto());
    QVERIFY(!timer->isActive());
}

void TestRunController::aHoldPausesWithinTheCommandThatArrived() {
    int asked = 0;
    // Declared after the counter and so destroyed before it: the hold goes with its owner and
    // cannot outlive what it refers to.
    QObject owner;
    // Says no the first time and yes the second: autoRun() asks once and runs on, then the tick
    // asks again and pauses.
    m_controller->addHold(&owner, [&asked] { return ++asked == 2; });
    QSignalSpy changed(m_controller.get(), &RunController::changed);
    m_controller->autoRun();
    QCOMPARE(asked, 1);
    QVERIFY(m_controller->isAuto());
    m_controller->tick();
    QCOMPARE(asked, 2);
    QVERIFY(!m_controller->isAuto());
    QVERIFY(!m_controller->timer()->isActive());
    // One for autoRun() and one for the tick; the pause is part of the tick's command and adds no
    // third.
    QCOMPARE(changed.size(), 2);
    // By hand, no hold is asked.
    m_controller->next();
    QCOMPARE(asked, 2);
}

void TestRunController::holdsGoWithTheirOwner() {
    int asked = 0;
    auto owner = std::make_unique<QObject>();
    // This hold would pause at once if asked, so isAuto() below confirms that it is gone.
    m_controller->addHold(owner.get(), [&asked] {
        ++asked;
        return true;
    });
    owner.reset();
    m_controller->autoRun();
    QCOMPARE(asked, 0);
    QVERIFY(m_controller->isAuto());
}

void TestRunController::holdsAreAskedAgainOnlyWhileAutomatic() {
    bool hold = false;
    QObject owner;
    m_controller->addHold(&owner, [&hold] { return hold; });
    QSignalSpy changed(m_controller.get(), &RunController::changed);
    m_controller->start();
    hold = true;
    // The run was started by hand, so the hold is not applied and nothing more is notified.
    m_controller->applyHolds();
    QCOMPARE(changed.size(), 1);
    hold = false;
    // On a run that is not automatic, pauseAuto() switches automatic stepping on.
    m_controller->pauseAuto();
    QVERIFY(m_controller->isAuto());
    QCOMPARE(changed.size(), 2);
    // The rule just changed: it applies at once, as after a command.
    hold = true;
    m_controller->applyHolds();
    QVERIFY(!m_controller->isAuto());
    QCOMPARE(changed.size(), 3);
}

void TestRunController::aFailingCommandIsReportedAndStillNotified() {
    QObject owner;
    m_controller->addHold(&owner, []() -> bool { throw std::runtime_error("no such rule"); });
    QSignalSpy changed(m_controller.get(), &RunController::changed);
    // The exception must not leave autoRun(): it ends up as one report, and the command's single
    // notification is still sent.
    m_controller->autoRun();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.front().contains("no such rule"), qPrintable(m_errors.front()));
}

// Controllers and their timer need no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestRunController)
#include "tst_runcontroller.moc"
