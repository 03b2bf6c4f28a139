/*
 * Tests a Session, which steps a Demonstration and can also go back, jump to a statement or run to
 * the next exchange. The yardstick is referenceRun: it steps a Demonstration of its own over the
 * same array and keeps the state after each statement, and the tests compare the session's state
 * with the entry for its position. Fixture joins the session to a fake timer and a scripted random
 * source, so ticks come when a test calls timerTick and the dealt values are known. The values
 * must be queued and formCreate called before a run starts.
 */
#include "../support/Fakes.h"
#include "Session.h"

#include <QTest>

#include <string>
#include <vector>

// Lets std::vector<int> serve as a test data column, as runToNextExchange_data needs; the macro
// has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

using Array = std::vector<int>;

// The states a plain demonstration passes through when a run of the array is stepped by hand.
std::vector<Snapshot> referenceRun(const Array& array) {
    FakeTimer timer;
    ScriptedRandom random;
    random.deal(array);
    Demonstration demo(timer, random);
    demo.formCreate();
    // Entry k - 1 holds the state after statement k, counting the start as statement 1; the
    // comparisons below rest on this offset. The last entry is the state after the run has ended.
    std::vector<Snapshot> states;
    // A run has at most 92 statements; growing by copies is most of this test's time otherwise.
    states.reserve(96);
    demo.startClick();
    states.push_back(demo.snapshot());
    while (demo.nextStep() != 0) {
        demo.nextClick();
        states.push_back(demo.snapshot());
    }
    return states;
}

struct Fixture {
    // Declaration order matters: session is built from timer and random, and demo is a reference
    // into session, so each has to follow what it uses.
    FakeTimer timer;
    ScriptedRandom random;
    Session session{timer, random};
    const Demonstration& demo = session.demonstration();

    explicit Fixture(const Array& array = {3, 5, 2, 4, 4}) {
        random.deal(array);
        session.formCreate();
    }
    // Starts a run if none has started, then clicks forward until the statement is reached. It
    // does not go back: a position at or past the statement stays as it is.
    void stepTo(int statement) {
        if (session.position() == 0)
            session.startClick();
        while (session.position() < statement)
            session.nextClick();
    }
};

// Gives the text for a failed comparison. Cells, marks and buttons are left out, so two unequal
// states can read the same here.
QString describe(const Snapshot& s) {
    return QString("step %1 next %2 x %3 y %4 temp %5 screen '%6' '%7'")
        .arg(s.lastStep)
        .arg(s.nextStep)
        .arg(s.x)
        .arg(s.y)
        .arg(s.temp)
        .arg(QString::fromStdString(s.display.Memo1.text()))
        .arg(QString::fromStdString(s.announcement.english()));
}

// Qt 6.4's QVERIFY2 builds its message even when the check passes: only a failure describes.
#define COMPARE_STATE(actual, expected)                                                            \
    do {                                                                                           \
        const Snapshot& actual_ = (actual);                                                        \
        const Snapshot& expected_ = (expected);                                                    \
        const bool same_ = actual_ == expected_;                                                   \
        QVERIFY2(same_, same_ ? ""                                                                 \
                              : qPrintable(describe(actual_) + QStringLiteral("\n   expected ") +  \
                                           describe(expected_)));                                  \
    } while (false)

} // namespace

// Each test builds its own Fixture, so no run, queued value or timer state carries over from one
// to the next.
class TestSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsWhatThePlainDemonstrationDoes();
    void backAndForwardAtEveryStatementOfEveryArray();
    void rewoundAndReplayedRunIsIdentical();
    void replayDealsTheRecordedValues();
    void backEdgeCases_data();
    void backEdgeCases();
    void backDuringAutomaticStepping();
    void resumedTimerReplays();
    void goTo_data();
    void goTo();
    void goToOutOfAnEndedRun();
    void runToNextExchange_data();
    void runToNextExchange();
    void newRunStartsANewRecord();
    void nothingBeforeTheFirstRun();
};

void TestSession::recordsWhatThePlainDemonstrationDoes() {
    const Array array{5, 4, 3, 2, 2};
    Fixture f(array);
    f.stepTo(1);
    while (f.demo.nextStep() != 0)
        f.session.nextClick();
    const std::vector<Snapshot> expected = referenceRun(array);
    // Of the ten comparisons for 5 4 3 2 2 only the one between the equal 2s needs no exchange.
    // Nine exchanges at three statements each, on top of the 65 statements of a run without
    // exchanges, make 65 + 27 = 92.
    QCOMPARE(f.session.record().size(), 92);
    QCOMPARE(f.session.record().states.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        COMPARE_STATE(f.session.record().states[i], expected[i]);
    QCOMPARE(f.session.record().dealt, array);
    QVERIFY(f.session.record().complete());
    QVERIFY(f.session.ended());
    QCOMPARE(f.session.position(), 92);
}

void TestSession::backAndForwardAtEveryStatementOfEveryArray() {
    for (int n = 0; n < 1024; ++n) {
        const Array array = arrayNumber(n);
        const std::vector<Snapshot> expected = referenceRun(array);
        const int last = static_cast<int>(expected.size());
        Fixture f(array);
        f.stepTo(1);
        // At statement k the session steps back to k - 1 and forward again, so both the undone and
        // the redone state are compared. The last statement ends the run and is left to
        // backEdgeCases.
        for (int k = 2; k < last; ++k) {
            f.session.nextClick();
            QCOMPARE(f.session.position(), k);
            f.session.back();
            QCOMPARE(f.session.position(), k - 1);
            QCOMPARE(f.session.lastMove(), Session::Move::Back);
            COMPARE_STATE(f.demo.snapshot(), expected[std::size_t(k - 2)]);
            f.session.nextClick();
            COMPARE_STATE(f.demo.snapshot(), expected[std::size_t(k - 1)]);
        }
        // Stepping by hand must not start the timer. The queue held five values for the one deal,
        // so redoing a statement that deals has to take its value from the record.
        QCOMPARE(f.timer.starts, 0);
        QCOMPARE(f.random.values.size(), 0u);
    }
}

void TestSession::rewoundAndReplayedRunIsIdentical() {
    Fixture f({4, 2, 5, 3, 2});
    f.stepTo(1);
    while (!f.session.ended())
        f.session.nextClick();
    const RunRecord recorded = f.session.record();
    const std::string screen = f.demo.display().Memo1.text();
    while (f.session.canBack())
        f.session.back();
    QCOMPARE(f.session.position(), 1);
    COMPARE_STATE(f.demo.snapshot(), recorded.states.front());
    while (!f.session.ended())
        f.session.nextClick();
    QCOMPARE(f.session.record().states, recorded.states);
    QCOMPARE(f.session.record().dealt, recorded.dealt);
    QCOMPARE(f.demo.display().Memo1.text(), screen);
}

void TestSession::replayDealsTheRecordedValues() {
    // Only one array is scripted: a second draw of any value would throw.
    Fixture f({2, 3, 4, 5, 2});
    // The values are dealt at statements 3, 5, 7, 9 and 11, and statement 12 moves x past the last
    // cell, so twelve statements cover the whole deal.
    f.stepTo(12);
    while (f.session.position() > 1)
        f.session.back();
    f.stepTo(12);
    QCOMPARE(f.session.record().dealt, (Array{2, 3, 4, 5, 2}));
    QCOMPARE(f.demo.display().mm[5].text, std::string("2"));
    // Past the record, a new run's values are drawn afresh.
    f.random.deal({5, 5, 5, 5, 5});
    f.session.stopClick();
    f.session.startClick();
    f.stepTo(11);
    QCOMPARE(f.session.record().dealt, (Array{5, 5, 5, 5, 5}));
}

void TestSession::backEdgeCases_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("statements");
    // The statement whose state Back shows, or 0 when Back does nothing.
    QTest::addColumn<int>("expected");
    QTest::newRow("at the first statement") << "step" << 1 << 0;
    QTest::newRow("at the second statement") << "step" << 2 << 1;
    QTest::newRow("after Stop at the first statement") << "stop" << 1 << 1;
    // Stop carries out no statement of its own, so Back undoes the stop and shows the statement
    // already reached, 30 and not 29.
    QTest::newRow("after Stop mid-run") << "stop" << 30 << 30;
    // Here 0 asks for the whole run and -1 for the statement before the last: of 77 statements
    // Back shows the 76th.
    QTest::newRow("after the natural end") << "end" << 0 << -1;
}

void TestSession::backEdgeCases() {
    QFETCH(QString, how);
    QFETCH(int, statements);
    QFETCH(int, expected);
    const Array array{3, 5, 2, 4, 4};
    const std::vector<Snapshot> reference = referenceRun(array);
    Fixture f(array);
    f.stepTo(statements > 0 ? statements : int(reference.size()));
    if (how == u"stop")
        f.session.stopClick();
    QCOMPARE(f.session.ended(), how != u"step");
    const Snapshot before = f.demo.snapshot();
    // The change counter tells whether Back touched the demonstration: it must stand still when
    // Back does nothing and grow otherwise.
    const auto changes = f.demo.changes();
    QCOMPARE(f.session.canBack(), expected != 0);
    f.session.back();
    if (expected == 0) {
        COMPARE_STATE(f.demo.snapshot(), before);
        QCOMPARE(f.demo.changes(), changes);
        return;
    }
    const int statement = expected > 0 ? expected : int(reference.size()) - 1;
    QCOMPARE(f.session.position(), statement);
    QVERIFY(!f.session.ended());
    COMPARE_STATE(f.demo.snapshot(), reference[std::size_t(statement - 1)]);
    QVERIFY(f.demo.display().Memo1.text().find(kEndMessage) == std::string::npos);
    QCOMPARE(f.demo.display().buttons, kManualButtons);
    QVERIFY(f.demo.changes() > changes);
    // Stepping on from there ends the run as before.
    while (!f.session.ended())
        f.session.nextClick();
    COMPARE_STATE(f.demo.snapshot(), reference.back());
}

void TestSession::backDuringAutomaticStepping() {
    const Array array{3, 5, 2, 4, 4};
    const std::vector<Snapshot> reference = referenceRun(array);
    Fixture f(array);
    // autoClick carries out statement 1 itself, so nine ticks reach statement 10.
    f.session.autoClick();
    for (int i = 0; i < 9; ++i)
        f.session.timerTick();
    QCOMPARE(f.session.position(), 10);
    QVERIFY(f.timer.enabled);
    f.session.back();
    QVERIFY(!f.timer.enabled);
    QVERIFY(!f.demo.isAuto());
    QCOMPARE(f.demo.display().buttons, kManualButtons);
    QCOMPARE(f.session.position(), 9);
    COMPARE_STATE(f.demo.snapshot(), reference[8]);
    // A stale tick after the pause does nothing.
    f.session.timerTick();
    QCOMPARE(f.session.position(), 9);
}

void TestSession::resumedTimerReplays() {
    const Array array{3, 5, 2, 4, 4};
    const std::vector<Snapshot> reference = referenceRun(array);
    Fixture f(array);
    f.stepTo(20);
    // Goes from 20 back to 15. The eight ticks below then go over statements 16 to 20 again and
    // carry out 21 to 23 for the first time, so the record ends with 23 entries.
    for (int i = 0; i < 5; ++i)
        f.session.back();
    f.session.pauseAutoClick();
    QVERIFY(f.timer.enabled);
    QCOMPARE(f.demo.display().buttons, kAutomaticButtons);
    for (int i = 0; i < 8; ++i)
        f.session.timerTick();
    QCOMPARE(f.session.position(), 23);
    // referenceRun clicks by hand, so its states show the manual buttons; the automatic ones are
    // put in before comparing.
    Snapshot expected = reference[22];
    expected.display.buttons = kAutomaticButtons;
    COMPARE_STATE(f.demo.snapshot(), expected);
    QCOMPARE(f.session.record().size(), 23);
}

void TestSession::goTo_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("accepted");
    // The position after the move; -1 for the last statement before the end.
    QTest::addColumn<int>("expected");
    QTest::newRow("to 0") << 10 << 0 << false << 10;
    QTest::newRow("to a negative number") << 10 << -3 << false << 10;
    QTest::newRow("to the current statement") << 10 << 10 << true << 10;
    QTest::newRow("back to the first") << 10 << 1 << true << 1;
    QTest::newRow("back a few") << 40 << 33 << true << 33;
    QTest::newRow("forward past the record") << 5 << 60 << true << 60;
    QTest::newRow("to the last before the end") << 5 << 76 << true << 76;
    // A target at or past the end is accepted but stops one statement short, at 76 of 77, so goTo
    // does not end the run.
    QTest::newRow("to the end itself") << 5 << 77 << true << -1;
    QTest::newRow("past the end") << 5 << 1000 << true << -1;
}

void TestSession::goTo() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, accepted);
    QFETCH(int, expected);
    const Array array{3, 5, 2, 4, 4}; // four exchanges: 77 statements
    const std::vector<Snapshot> reference = referenceRun(array);
    QCOMPARE(reference.size(), 77u);
    Fixture f(array);
    f.stepTo(from);
    const Snapshot before = f.demo.snapshot();
    QCOMPARE(f.session.goTo(to), accepted);
    const int statement = expected > 0 ? expected : int(reference.size()) - 1;
    QCOMPARE(f.session.position(), statement);
    QVERIFY(!f.session.ended());
    // Where the session should not have moved, for a refused target or the current statement, the
    // state is held against the one taken before the call.
    if (statement == from)
        COMPARE_STATE(f.demo.snapshot(), before);
    else
        COMPARE_STATE(f.demo.snapshot(), reference[std::size_t(statement - 1)]);
    QCOMPARE(f.demo.display().buttons, kManualButtons);
}

void TestSession::goToOutOfAnEndedRun() {
    const Array array{3, 5, 2, 4, 4};
    const std::vector<Snapshot> reference = referenceRun(array);
    Fixture f(array);
    f.session.autoClick();
    while (!f.session.ended())
        f.session.timerTick();
    QVERIFY(!f.timer.enabled);
    // Going to 17 reopens the ended run but leaves it paused, although the timer had been stepping
    // it.
    QVERIFY(f.session.goTo(17));
    QCOMPARE(f.session.position(), 17);
    COMPARE_STATE(f.demo.snapshot(), reference[16]);
    QVERIFY(!f.timer.enabled);
}

void TestSession::runToNextExchange_data() {
    QTest::addColumn<Array>("array");
    QTest::addColumn<int>("from");
    // The steps the run stops after, one per press, until the sort has finished.
    QTest::addColumn<std::vector<int>>("stops");
    // Step 13 is the last of the three statements of an exchange. With no exchange left, the final
    // press stops at step 15, where x moves on for the last time and step 16 is about to begin the
    // second print.
    QTest::newRow("four exchanges")
        << Array{3, 5, 2, 4, 4} << 1 << std::vector<int>{13, 13, 13, 13, 15};
    QTest::newRow("already sorted") << Array{2, 3, 4, 5, 5} << 1 << std::vector<int>{15};
    // For this array statements 30, 35 and 40 complete the first three of nine exchanges, so from
    // 40 six are left.
    QTest::newRow("worst case") << Array{5, 4, 3, 2, 2} << 40
                                << std::vector<int>{13, 13, 13, 13, 13, 13, 15};
}

void TestSession::runToNextExchange() {
    QFETCH(Array, array);
    QFETCH(int, from);
    QFETCH(std::vector<int>, stops);
    const std::vector<Snapshot> reference = referenceRun(array);
    Fixture f(array);
    f.stepTo(from);
    for (int stop : stops) {
        QVERIFY(f.session.canRunToExchange());
        f.session.runToNextExchange();
        QCOMPARE(f.demo.lastStep(), stop);
        QCOMPARE(f.session.lastMove(), Session::Move::RunToExchange);
        COMPARE_STATE(f.demo.snapshot(), reference[std::size_t(f.session.position() - 1)]);
    }
    // No exchange is left and the sort has finished: nothing more happens.
    QCOMPARE(f.demo.nextStep(), 16);
    QVERIFY(!f.session.canRunToExchange());
    const int position = f.session.position();
    f.session.runToNextExchange();
    QCOMPARE(f.session.position(), position);
}

void TestSession::newRunStartsANewRecord() {
    Fixture f({3, 5, 2, 4, 4});
    f.stepTo(30);
    f.session.stopClick();
    f.random.deal({2, 2, 2, 2, 2});
    // autoClick starts a new run after the Stop and carries out its first statement, which deals
    // nothing: the record has one entry and dealt is empty.
    f.session.autoClick();
    QCOMPARE(f.session.position(), 1);
    QCOMPARE(f.session.record().size(), 1);
    QVERIFY(f.session.record().dealt.empty());
    QVERIFY(!f.session.canBack());
}

void TestSession::nothingBeforeTheFirstRun() {
    Fixture f;
    const Snapshot before = f.demo.snapshot();
    QVERIFY(!f.session.canBack());
    QVERIFY(!f.session.canGoTo());
    QVERIFY(!f.session.canRunToExchange());
    f.session.back();
    // goTo does not start a run by itself, so before the first start even a positive number is
    // refused.
    QVERIFY(!f.session.goTo(5));
    f.session.runToNextExchange();
    COMPARE_STATE(f.demo.snapshot(), before);
    QCOMPARE(f.demo.changes(), 0u);
    QCOMPARE(f.session.position(), 0);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
