/*
 * Checks the questions asked before the statements of a demonstration run, and the score kept of
 * the answers. The main test drives a Session with a fake timer and scripted random numbers: it
 * takes the prompt first, clicks Next, then works out the right answer again from the state the
 * statement left behind. The other tests cover the prompt outside a run and a QuestionScore, which
 * files answers by statement and drops them when it is told to follow another run.
 */
#include "../support/Fakes.h"
#include "Questions.h"
#include "Session.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr int kArrays = 1024;

// The screen keeps one line break after its last line; a write goes before it.
std::string withoutFinalBreak(std::string text) {
    // Removes one break at most, so an empty line before it survives; the size test keeps size() -
    // 2 from wrapping round on shorter text.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    return text;
}

bool isStatementLine(int line) {
    return line >= 6 && line <= 21 && line != 15 && line != 19;
}

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyStatementOfEveryArray();
    void noQuestionOutsideARun();
    void scoreCountsEachStatementOnce();
    void scoreBelongsToOneRun();
};

// Asks before every statement of every run the program can deal, then executes the statement and
// holds the right answer against what it did.
void TestQuestions::everyStatementOfEveryArray() {
    // Steps that must come with a question; at a step outside the set the prompt must hold none.
    const std::set<int> asked{3, 5, 6, 10, 11, 12, 13, 14, 15, 17, 18};
    std::set<int> seenKinds;
    for (int n = 0; n < kArrays; ++n) {
        FakeTimer timer;
        ScriptedRandom random;
        random.deal(arrayNumber(n));
        Session session(timer, random);
        session.formCreate();
        const Demonstration& demo = session.demonstration();
        session.startClick();
        while (!session.ended()) {
            // Snapshot, prompt and step are taken before the click, because nextClick moves demo
            // on and the checks compare both sides of the statement.
            const Snapshot before = demo.snapshot();
            const Prompt prompt = promptOf(session);
            const int step = demo.nextStep();
            const QString where = QString("array %1 statement %2 step %3")
                                      .arg(n)
                                      .arg(session.position() + 1)
                                      .arg(step);
            session.nextClick();
            if (step == 2) {
                QVERIFY2(!prompt.question, qPrintable(where));
                QCOMPARE(prompt.none, NoQuestion::RandomFill);
                continue;
            }
            QCOMPARE(bool(prompt.question), asked.count(step) == 1);
            if (!prompt.question)
                continue;
            const Question& q = *prompt.question;
            seenKinds.insert(static_cast<int>(q.kind));
            QCOMPARE(q.step, step);
            QVERIFY2(q.answers.size() >= 2 && q.answers.size() <= 4, qPrintable(where));
            QVERIFY2(std::set<int>(q.answers.begin(), q.answers.end()).size() == q.answers.size(),
                     qPrintable(where));
            QVERIFY2(q.right >= 0 && q.right < int(q.answers.size()), qPrintable(where));
            const int right = q.answers[std::size_t(q.right)];
            // Read after the click, so it is the line of the statement that follows the one asked
            // about.
            const int nextLine = Demonstration::lineOfStep(demo.nextStep());
            switch (q.kind) {
            case QuestionKind::LoopAgain:
                QCOMPARE(q.answers, (std::vector<int>{1, 0}));
                // Answer 1 means another pass: x, read after the step, is at most 5 and control
                // goes to the line just below the question's.
                QVERIFY2((right == 1) == (demo.valueX() <= 5), qPrintable(where));
                QVERIFY2((right == 1) == (nextLine == q.line + 1), qPrintable(where));
                break;
            case QuestionKind::NextLine:
                QVERIFY2(right == nextLine, qPrintable(where));
                for (int line : q.answers)
                    QVERIFY2(isStatementLine(line) && line != q.line, qPrintable(where));
                break;
            case QuestionKind::Comparison:
                QCOMPARE(q.answers, (std::vector<int>{1, 0}));
                QVERIFY2((right == 1) == (before.m[before.x] > before.m[before.y]),
                         qPrintable(where));
                QCOMPARE(right == 1, nextLine == 16);
                QCOMPARE(q.cellX, before.m[before.x]);
                QCOMPARE(q.cellY, before.m[before.y]);
                break;
            case QuestionKind::StoredValue: {
                // Step 11 stores into temp and step 12 into the cell at x; otherwise the cell at y
                // is read. The index comes from the snapshot, the value from the state after the
                // click.
                const int stored = step == 11   ? demo.valueTemp()
                                   : step == 12 ? demo.array()[before.x]
                                                : demo.array()[before.y];
                QVERIFY2(right == stored, qPrintable(where));
                for (int value : q.answers)
                    QVERIFY2(value >= 2 && value <= 5, qPrintable(where));
                break;
            }
            case QuestionKind::Written: {
                // The final break comes off both texts, so growing from "    3\r\n" to "    3
                // 5\r\n" compares as one appended number, and a change anywhere else on the screen
                // fails.
                const std::string was = withoutFinalBreak(before.display.Memo1.text());
                const std::string now = withoutFinalBreak(demo.display().Memo1.text());
                QVERIFY2(now == was + field5(right), qPrintable(where));
                for (int value : q.answers)
                    QVERIFY2(value >= 2 && value <= 5, qPrintable(where));
                break;
            }
            }
        }
    }
    // Each of the five kinds must have come up, otherwise its branch above would have checked
    // nothing.
    QCOMPARE(seenKinds.size(), std::size_t(5));
}

void TestQuestions::noQuestionOutsideARun() {
    FakeTimer timer;
    ScriptedRandom random;
    random.deal(arrayNumber(7));
    Session session(timer, random);
    session.formCreate();
    QCOMPARE(promptOf(session).none, NoQuestion::NoRun);
    QVERIFY(!promptOf(session).question);
    session.startClick();
    QVERIFY(!promptOf(session).question);
    // A run that has just started gives a different reason from having no run, though neither
    // brings a question.
    QCOMPARE(promptOf(session).none, NoQuestion::NothingToPredict);
    session.stopClick();
    QVERIFY(!promptOf(session).question);
    QCOMPARE(promptOf(session).none, NoQuestion::NoRun);
}

void TestQuestions::scoreCountsEachStatementOnce() {
    QuestionScore score;
    score.follow(1);
    QVERIFY(score.answer(4, 0, true));
    QVERIFY(score.answer(6, 1, false));
    // A second answer for statement 4 is refused and the first stays: one right out of two
    // answered, with choice 0 still recorded.
    QVERIFY(!score.answer(4, 1, false));
    QCOMPARE(score.right(), 1);
    QCOMPARE(score.answered(), 2);
    QCOMPARE(score.answerAt(4)->chosen, 0);
    QVERIFY(score.answerAt(4)->right);
    QVERIFY(!score.answerAt(5));
}

void TestQuestions::scoreBelongsToOneRun() {
    FakeTimer timer;
    ScriptedRandom random;
    random.deal(arrayNumber(3));
    random.deal(arrayNumber(5));
    Session session(timer, random);
    session.formCreate();
    QuestionScore score;
    session.startClick();
    score.follow(session.run());
    score.answer(4, 0, true);
    session.nextClick();
    session.back();
    // Stepping forward and back stays in the same run, so following it again keeps the answer; the
    // second startClick opens a new run and empties the score.
    score.follow(session.run());
    QCOMPARE(score.answered(), 1);
    session.startClick();
    score.follow(session.run());
    QCOMPARE(score.answered(), 0);
    QVERIFY(!score.answerAt(4));
}

QTEST_GUILESS_MAIN(TestQuestions)
#include "tst_questions.moc"
