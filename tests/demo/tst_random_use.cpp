/*
 * Plays long random sequences of operations on a demonstration session and checks after each one
 * that buttons, timer, steps, listing mark, screen text and run record agree. The operations are
 * drawn from a seed and handed to play, which builds a fresh session and returns the first
 * contradiction as text, or nothing. After a failure, shrink replays ever shorter sequences
 * through play, which relies on the same seed and operations giving the same result. A second test
 * feeds hand-made texts to the screen check itself.
 */
#include "../support/Fakes.h"
#include "Demonstration.h"
#include "ProcessRandom.h"
#include "Session.h"

#include <QTest>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A click acts only on an enabled button, as a key acts only on an enabled action (the window's
// rule, tested there).
enum class Op { Start, Next, Stop, Auto, Pause, Tick, Back, GoTo, Exchange };
// Keeps the order of Op, as kOpNames does: weights are set by Op value while the drawn index
// selects from this array, and names are looked up by Op value.
constexpr Op kOps[] = {Op::Start, Op::Next, Op::Stop, Op::Auto,    Op::Pause,
                       Op::Tick,  Op::Back, Op::GoTo, Op::Exchange};
constexpr const char* kOpNames[] = {"Start", "Next", "Stop",  "Auto",    "Pause",
                                    "tick",  "Back", "Go to", "exchange"};

// Go to a statement picked by the operation's place: negative, zero, inside and past any run.
int goToTarget(std::size_t i) {
    // Runs from -5 to 104: place 0 gives -5, place 1 gives 7919 % 110 - 5 = 104, and place 105
    // gives 0. As the place alone decides, targets shift when shrink drops earlier operations.
    return static_cast<int>((i * 7919) % 110) - 5;
}

// The shown state is the record's at the cursor, whatever the buttons say now.
std::optional<std::string> recordMismatch(const Session& session) {
    const RunRecord& record = session.record();
    if (record.empty())
        return session.position() == 0 ? std::nullopt
                                       : std::optional<std::string>("a position without a run");
    if (session.position() < 1 || session.position() > record.size())
        return "position " + std::to_string(session.position()) + " outside the record";
    const Snapshot& expected = record.after(session.position());
    Snapshot shown = session.demonstration().snapshot();
    if (session.ended() && expected.lastStep != kLastStep)
        return std::nullopt; // stopped: the reset is shown, the record keeps the state before it
    shown.display.buttons = expected.display.buttons;
    if (!(shown == expected))
        return "the state shown is not the record's at statement " +
               std::to_string(session.position());
    return std::nullopt;
}

// The listing line each step shows, written out from the program's loops.
int expectedLine(int step) {
    switch (step) {
    case 0:
        return 6;
    case 1:
    case 3:
        return 7;
    case 2:
        return 8;
    case 4:
    case 6:
        return 9;
    case 5:
        return 10;
    case 7:
        return 11;
    case 8:
    case 15:
        return 12;
    case 9:
    case 14:
        return 13;
    case 10:
        return 14;
    case 11:
        return 16;
    case 12:
        return 17;
    case 13:
        return 18;
    case 16:
    case 18:
        return 20;
    case 17:
        return 21;
    default:
        return 0;
    }
}

// Returns 0 for no marked line, the line number for exactly one, and -1 for two or more, which
// matches no expected line.
int yellowLine(const DisplayState& d) {
    int found = 0;
    for (int i = 1; i <= kListingLines; ++i)
        if (d.codem[i].mark == Mark::Assigned)
            found = found == 0 ? i : -1;
    return found;
}

// Whole rows of "%5d" numbers from 2 to 5, empty lines and end messages: nothing else.
bool screenIsWellFormed(const std::string& text, std::string& why) {
    // Cuts the text at each CR LF. The last line may lack its break, and empty text passes because
    // the loop never starts.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        const bool last = end == std::string::npos;
        const std::string line = text.substr(start, last ? std::string::npos : end - start);
        if (line != kEndMessage) {
            // Five columns to a number and at most five numbers: 9 characters fail the first test,
            // 30 the second, and an empty line passes with 0.
            if (line.size() % 5 != 0 || line.size() > 25) {
                why = "line of " + std::to_string(line.size()) + " characters: '" + line + "'";
                return false;
            }
            // The length is a multiple of 5 here, so line[i + 4] stays inside the line. Each group
            // must be four spaces and one digit from 2 to 5.
            for (std::size_t i = 0; i < line.size(); i += 5)
                if (line.compare(i, 4, "    ") != 0 || line[i + 4] < '2' || line[i + 4] > '5') {
                    why = "not a row of numbers: '" + line + "'";
                    return false;
                }
        }
        if (last)
            break;
        start = end + 2;
    }
    if (text.find('\r') != std::string::npos && text.find("\r\n") == std::string::npos) {
        why = "a lone CR";
        return false;
    }
    return true;
}

std::string describe(const std::vector<Op>& ops) {
    std::string s;
    for (Op op : ops)
        s += std::string(s.empty() ? "" : " ") + kOpNames[static_cast<int>(op)];
    return s;
}

// Plays the operations on a fresh demonstration; returns what went wrong, if anything.
std::optional<std::string> play(std::uint32_t seed, const std::vector<Op>& ops) {
    FakeTimer timer;
    ProcessRandom random;
    random.seed(seed);
    Session session(timer, random);
    const Demonstration& demo = session.demonstration();
    session.formCreate();
    int stepsRun = 0; // counted through lastStep changes and the step count of a click
    std::vector<int> dealt;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Buttons before = demo.display().buttons;
        const int lastBefore = demo.lastStep();
        const int nextBefore = demo.nextStep();
        const bool timerBefore = timer.enabled;
        switch (ops[i]) {
        // A disabled button cannot be clicked; its key can be pressed.
        case Op::Start:
            if (before.bbStart)
                session.startClick();
            break;
        case Op::Next:
            if (before.bbNext)
                session.nextClick();
            break;
        case Op::Stop:
            if (before.bbStop)
                session.stopClick();
            break;
        case Op::Auto:
            if (before.bbAuto)
                session.autoClick();
            break;
        case Op::Pause:
            if (before.bbPauseAuto)
                session.pauseAutoClick();
            break;
        case Op::Tick:
            // Delivered even with the timer off; a check below demands that such a tick leaves the
            // last step unchanged.
            session.timerTick();
            break;
        case Op::Back:
            session.back();
            break;
        case Op::GoTo:
            session.goTo(goToTarget(i));
            break;
        case Op::Exchange:
            session.runToNextExchange();
            break;
        }
        const DisplayState& d = demo.display();
        const auto fail = [&](const std::string& why) {
            return "after operation " + std::to_string(i + 1) + " (" +
                   kOpNames[static_cast<int>(ops[i])] + "): " + why;
        };
        // The state read from the buttons is the yardstick for the next checks: Automatic exactly
        // when isAuto and the timer are on, Idle exactly when the next step is 0.
        const ControlState state = controlStateOf(d.buttons);
        if (state == ControlState::None)
            return fail("buttons in no control state");
        if (demo.isAuto() != (state == ControlState::Automatic))
            return fail("Auto does not match the buttons");
        if (timer.enabled != (state == ControlState::Automatic))
            return fail("timer on outside automatic stepping, or off inside it");
        if ((demo.nextStep() == 0) != (state == ControlState::Idle))
            return fail("NextStep is " + std::to_string(demo.nextStep()) + " in the wrong state");
        if (ops[i] == Op::Tick && !timerBefore && demo.lastStep() != lastBefore)
            return fail("a tick of a stopped timer ran a step");
        // A step is inferred from what changed. For Pause, a change of buttons alone does not
        // count as one.
        const bool stepRan = demo.nextStep() != nextBefore || demo.lastStep() != lastBefore ||
                             (ops[i] != Op::Pause && d.buttons != before);
        if (stepRan) {
            ++stepsRun;
            // An idle demonstration may show no yellow line at all; otherwise the line of the last
            // step must be the single one marked, and -1 fails in either case.
            if (yellowLine(d) != expectedLine(demo.lastStep()) &&
                !(state == ControlState::Idle && yellowLine(d) == 0))
                return fail("line " + std::to_string(yellowLine(d)) + " yellow after step " +
                            std::to_string(demo.lastStep()));
        }
        if (demo.lastStep() == 2 && stepRan)
            dealt.push_back(demo.array()[demo.valueX()]);
        // Sorting is demanded of a run that reached its last step, not of one stopped earlier.
        // Equal neighbours are accepted, so 2 3 3 5 5 passes.
        if (demo.lastStep() == kLastStep && state == ControlState::Idle && stepRan) {
            const auto& m = demo.array();
            if (!std::is_sorted(m.begin(), m.end()))
                return fail("a finished run left the array unsorted");
        }
        std::string why;
        if (!screenIsWellFormed(d.Memo1.text(), why))
            return fail("screen: " + why);
        if (const auto wrong = recordMismatch(session))
            return fail(*wrong);
    }
    return std::nullopt;
}

// Drops ever smaller runs of operations while the failure remains, to show a short way to it.
std::vector<Op> shrink(std::uint32_t seed, std::vector<Op> ops) {
    // With 5000 operations the pieces start at 2500, then 1250, 625, 312 and so on down to 1. Each
    // size is repeated until a whole pass removes nothing, so at the end no single operation can
    // be dropped without losing the failure.
    for (std::size_t chunk = std::max<std::size_t>(ops.size() / 2, 1); chunk >= 1; chunk /= 2) {
        for (bool shorter = true; shorter;) {
            shorter = false;
            for (std::size_t start = 0; start < ops.size();) {
                std::vector<Op> candidate = ops;
                const auto first = candidate.begin() + static_cast<std::ptrdiff_t>(start);
                candidate.erase(first, first + static_cast<std::ptrdiff_t>(
                                                   std::min(chunk, ops.size() - start)));
                // Any failure counts, even one different from the first. After a cut, start stays
                // put, since the following operations have moved into the gap.
                if (play(seed, candidate)) {
                    ops = std::move(candidate);
                    shorter = true;
                } else {
                    start += chunk;
                }
            }
        }
        if (chunk == 1)
            break;
    }
    return ops;
}

} // namespace

class TestRandomUse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void invariantsHold_data();
    void invariantsHold();
    void checkerCatchesBrokenScreens_data();
    void checkerCatchesBrokenScreens();
};

void TestRandomUse::invariantsHold_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("ticksWeight");
    for (std::uint32_t seed : {1u, 2u, 3u, 17u, 2024u, 65537u})
        QTest::newRow(qPrintable(QString("seed %1, keys and clicks").arg(seed))) << seed << 1;
    // Mostly ticks: runs reach their natural end.
    for (std::uint32_t seed : {5u, 99u, 4242u})
        QTest::newRow(qPrintable(QString("seed %1, mostly ticks").arg(seed))) << seed << 30;
}

void TestRandomUse::invariantsHold() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, ticksWeight);
    std::mt19937 chooser(seed);
    std::vector<int> weights(std::size(kOps), 1);
    // At weight 30, Tick and Next together take 60 of 67 shares, about nine draws in ten; at
    // weight 1 the nine operations are equally likely.
    weights[static_cast<std::size_t>(Op::Tick)] = ticksWeight;
    weights[static_cast<std::size_t>(Op::Next)] = ticksWeight;
    // How the distribution maps numbers to indices is left to the standard library, so a seed can
    // give another sequence on another toolchain.
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    std::vector<Op> ops;
    for (int i = 0; i < 5000; ++i)
        ops.push_back(kOps[pick(chooser)]);
    if (const auto failure = play(seed, ops)) {
        // The result still fails, so replaying it below yields a message to dereference; that
        // message belongs to the short sequence and may differ from the first failure.
        const std::vector<Op> shortest = shrink(seed, ops);
        QFAIL(qPrintable(QString("seed %1: %2\nshortest sequence (%3 operations): %4")
                             .arg(seed)
                             .arg(QString::fromStdString(*play(seed, shortest)))
                             .arg(shortest.size())
                             .arg(QString::fromStdString(describe(shortest)))));
    }
}

void TestRandomUse::checkerCatchesBrokenScreens_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("full run") << QByteArray("    3    5\r\n\r\n    2\r\nПрограмма закончена...\r\n")
                              << true;
    QTest::newRow("partial number") << QByteArray("    3   5") << false;
    QTest::newRow("six numbers") << QByteArray("    2    2    2    2    2    2") << false;
    QTest::newRow("value out of range") << QByteArray("    6") << false;
    // Exactly five characters, so the length passes and the test of spaces and digits has to
    // reject it.
    QTest::newRow("stray text") << QByteArray("hello") << false;
}

void TestRandomUse::checkerCatchesBrokenScreens() {
    QFETCH(QByteArray, text);
    QFETCH(bool, wellFormed);
    std::string why;
    QCOMPARE(screenIsWellFormed(text.toStdString(), why), wellFormed);
}

QTEST_APPLESS_MAIN(TestRandomUse)
#include "tst_random_use.moc"
