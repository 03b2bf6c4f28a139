/*
 * Plays a reader's session with the questions window. F9 on the main form opens it, the form's own
 * handlers move the run forward, back and to its end, and what the window says is read from labels
 * and buttons found by object name and compared word for word. Every test starts from a form
 * opened afresh on the same numbers, so the question at a given position is known beforehand. Only
 * the reasons test needs no run: it builds its questions by hand.
 */
#include "ErrorReport.h"
#include "FormChecks.h"
#include "WindowFixture.h"
#include "platform/Look.h"
#include "side/QuestionsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <memory>

class TestQuestionsWindow : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    // QTEST_MAIN creates the QApplication before this object, so qApp is valid here, and the look
    // is in place before the first form opens.
    TestQuestionsWindow() { applyLook(*qApp); }

private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnF9BesideTheForm();
    void answering_data();
    void answering();
    void noQuestionAtTheRandomFill();
    void backOverAnAnsweredQuestion();
    void newRunStartsTheScoreAgain();
    void waitForAnAnswer();
    void reasons_data();
    void reasons();

private:
    // Searched for afresh at each call and null until F9 has created the window, so the two
    // lookups below may be used only after openQuestions().
    QuestionsWindow* window() const { return m_form->findChild<QuestionsWindow*>(); }
    QLabel* label(const char* name) const { return window()->findChild<QLabel*>(name); }
    // N counts from 1, as the key that gives the answer does: answerButton(2) finds "answer2",
    // which key 2 presses.
    QPushButton* answerButton(int n) const {
        return window()->findChild<QPushButton*>(QString("answer%1").arg(n));
    }
    void openQuestions() {
        m_form->activateWindow();
        QTest::keyClick(m_form.get(), Qt::Key_F9);
        QVERIFY(window());
        QVERIFY(window()->isVisible());
    }
    // The position counts the statements that have run: after stepTo(3), statement 4 is the next
    // one and the question is about it. It goes forward only, so a STATEMENT already reached or
    // passed leaves the run where it is.
    void stepTo(int statement) {
        if (position() == 0)
            m_form->bbStartClick();
        while (position() < statement)
            m_form->bbNextClick();
    }
};

void TestQuestionsWindow::init() {
    // Comes before the window opens, so that it already holds while the form is being created.
    failOnErrors();
    QVERIFY(openWindow({{3, 5, 2, 4, 4}, {4, 3, 5, 2, 2}}));
}

void TestQuestionsWindow::cleanup() {
    closeWindow();
}

void TestQuestionsWindow::opensOnF9BesideTheForm() {
    QVERIFY(!window());
    openQuestions();
    QCOMPARE(window()->windowTitle(), QString("Questions"));
    // The window is found among the form's children, yet must be a top-level window that can stand
    // beside it.
    QVERIFY(window()->isWindow());
    // Beside the main window where the screen has room for it; on the screen in any case.
    const QRect room = m_form->screen()->availableGeometry();
    const QRect main = m_form->frameGeometry();
    // Room on either side will do. With 920 pixels free to the right, a window 400 wide fits,
    // since 920 > 408, and then it must not overlap the form's frame.
    const bool fitsBeside = room.right() - main.right() > window()->width() + 8 ||
                            main.left() - room.left() > window()->width() + 8;
    QVERIFY(room.contains(window()->pos()));
    if (fitsBeside)
        QVERIFY(!window()->geometry().intersects(main));
    QCOMPARE(label("questionText")->text(), QuestionsWindow::noQuestionText(NoQuestion::NoRun));
    for (int n = 1; n <= 4; ++n)
        QVERIFY(!answerButton(n)->isVisible());
    QVERIFY(mismatch(*m_form).isEmpty());
}

// Statement 4 of the run (the loop header after the first random fill) asks whether the loop runs
// again: it does, so "yes" is right.
void TestQuestionsWindow::answering_data() {
    // Button 0 means that no key is pressed; 1 and 2 are the keys for yes and no.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");
    QTest::newRow("right") << 1 << "Right. "
                           << "Score: 1 right out of 1 answered";
    // A wrong answer still counts as answered: 0 right out of 1, against 0 out of 0 when no answer
    // is given.
    QTest::newRow("wrong") << 2 << "Not quite: the answer is yes. "
                           << "Score: 0 right out of 1 answered";
    QTest::newRow("not at all") << 0 << ""
                                << "Score: 0 right out of 0 answered";
}

void TestQuestionsWindow::answering() {
    QFETCH(int, button);
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    openQuestions();
    stepTo(3);
    QCOMPARE(label("questionText")->text(), QString("x = 1 now. Will the loop run again?"));
    QCOMPARE(answerButton(1)->text(), QString("1: yes"));
    QCOMPARE(answerButton(2)->text(), QString("2: no"));
    QVERIFY(!answerButton(3)->isVisible());
    QVERIFY(announced().contains("Question: x = 1 now. Will the loop run again?"));
    const Snapshot before = m_form->demonstration().snapshot();
    if (button) {
        // The offscreen platform does not move activation between windows by itself.
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // The digit keys follow one another in Qt::Key, so button 2 gives Qt::Key_2.
        QTest::keyClick(window(), Qt::Key(Qt::Key_0 + button));
        // A button's key clicks it after a short animation.
        QTRY_VERIFY_WITH_TIMEOUT(!label("verdict")->text().isEmpty(), 10000);
    }
    // Answering executes nothing.
    QCOMPARE(position(), 3);
    QVERIFY(m_form->demonstration().snapshot() == before);
    const QString why = "x becomes 2, not more than 5, so the loop runs again and line 8 is next.";
    // Without an answer the verdict stays empty, so the reason is not given away before the
    // statement has run.
    QCOMPARE(label("verdict")->text(), button ? verdict + why : QString());
    if (button) {
        QCOMPARE(announced(), verdict + why);
        QVERIFY(!answerButton(1)->isEnabled() && !answerButton(2)->isEnabled());
    }
    QCOMPARE(label("score")->text(), score);
    m_form->bbNextClick();
    QCOMPARE(position(), 4);
    // The step moves the answer and its reason to the line about the previous statement, also when
    // nobody answered. The score stays as it was, so a question passed over does not count.
    QCOMPARE(label("previous")->text(), "Statement 4 ran: the answer was yes. " + why);
    QCOMPARE(label("score")->text(), score);
    QCOMPARE(label("verdict")->text(), QString());
    QVERIFY(mismatch(*m_form).isEmpty());
}

void TestQuestionsWindow::noQuestionAtTheRandomFill() {
    openQuestions();
    stepTo(2);
    QCOMPARE(label("questionText")->text(),
             QString("Nothing to predict: the next statement stores a random number."));
    QVERIFY(!answerButton(1)->isVisible());
    // With no question open, the key must do nothing: the score stays at 0 out of 0.
    QTest::keyClick(window(), Qt::Key_1);
    QCOMPARE(label("score")->text(), QString("Score: 0 right out of 0 answered"));
}

void TestQuestionsWindow::backOverAnAnsweredQuestion() {
    openQuestions();
    stepTo(3);
    answerButton(2)->click();
    QCOMPARE(label("score")->text(), QString("Score: 0 right out of 1 answered"));
    m_form->bbNextClick();
    m_form->findChild<QAction*>("aBack")->trigger();
    QCOMPARE(position(), 3);
    // The question comes back with the answer given, and cannot be scored again.
    QCOMPARE(label("questionText")->text(), QString("x = 1 now. Will the loop run again?"));
    QVERIFY(label("verdict")->text().startsWith("Not quite: the answer is yes."));
    QVERIFY(!answerButton(1)->isEnabled());
    // Calls the window directly, as the disabled buttons no longer take a click. A second scoring
    // would show as a changed count.
    window()->answer(0);
    QCOMPARE(label("score")->text(), QString("Score: 0 right out of 1 answered"));
    // The next question is a fresh one.
    m_form->bbNextClick();
    m_form->bbNextClick();
    QCOMPARE(position(), 5);
    QVERIFY(answerButton(1)->isEnabled());
    answerButton(1)->click();
    QCOMPARE(label("score")->text(), QString("Score: 1 right out of 2 answered"));
}

void TestQuestionsWindow::newRunStartsTheScoreAgain() {
    openQuestions();
    stepTo(3);
    answerButton(1)->click();
    QCOMPARE(window()->score().answered(), 1);
    // Stopping takes the question away but leaves the score to be read; the next start is what
    // clears it.
    m_form->bbStopClick();
    QCOMPARE(label("questionText")->text(), QuestionsWindow::noQuestionText(NoQuestion::NoRun));
    QCOMPARE(label("score")->text(), QString("Score: 1 right out of 1 answered"));
    m_form->bbStartClick();
    QCOMPARE(label("score")->text(), QString("Score: 0 right out of 0 answered"));
}

void TestQuestionsWindow::waitForAnAnswer() {
    openQuestions();
    window()->findChild<QCheckBox*>("waitForAnswer")->setChecked(true);
    // The ticks are made by calling Timer1Timer, so the steps checked do not hang on the timer's
    // period.
    m_form->bbAutoClick();
    QVERIFY(timer()->isActive());
    // The next statement, x := 1, and the random fill after it have no question: no pause.
    m_form->Timer1Timer();
    QVERIFY(timer()->isActive());
    m_form->Timer1Timer();
    QCOMPARE(position(), 3);
    QVERIFY(answerButton(1)->isVisible());
    QVERIFY(!timer()->isActive());
    QVERIFY(!m_form->demonstration().isAuto());
    // A stale tick while waiting does nothing.
    m_form->Timer1Timer();
    QCOMPARE(position(), 3);
    // The answer switches automatic stepping on again but runs nothing itself: the position stays
    // 3 until the next tick.
    answerButton(1)->click();
    QVERIFY(timer()->isActive());
    QVERIFY(m_form->demonstration().isAuto());
    QCOMPARE(position(), 3);
    m_form->Timer1Timer();
    QCOMPARE(position(), 4);
    QVERIFY(label("previous")->text().startsWith("Statement 4 ran"));
    QVERIFY(timer()->isActive());
    // Without the check box, automatic stepping never waits.
    window()->findChild<QCheckBox*>("waitForAnswer")->setChecked(false);
    // The two ticks go from 4 to 6, past position 5, which has a question, as
    // backOverAnAnsweredQuestion shows.
    m_form->Timer1Timer();
    m_form->Timer1Timer();
    QCOMPARE(position(), 6);
    QVERIFY(timer()->isActive());
    QVERIFY(mismatch(*m_form).isEmpty());
}

void TestQuestionsWindow::reasons_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cellX");
    QTest::addColumn<int>("cellY");
    QTest::addColumn<QString>("why");
    // The m[2] and m[3] in the texts come from the x and y that reasons() sets for every row; a
    // row gives only the values of the two cells.
    QTest::newRow("skipped")
        << int(QuestionKind::Comparison) << 3 << 4
        << "m[2] = 3 is not greater than m[3] = 4, so the exchange is skipped.";
    QTest::newRow("exchanged") << int(QuestionKind::Comparison) << 5 << 4
                               << "m[2] = 5 is greater than m[3] = 4, so the two are exchanged.";
    QTest::newRow("stored") << int(QuestionKind::StoredValue) << 5 << 4
                            << "m[2] := m[3] copies m[3], which is 4.";
}

void TestQuestionsWindow::reasons() {
    QFETCH(int, kind);
    QFETCH(int, cellX);
    QFETCH(int, cellY);
    QFETCH(QString, why);
    Question q;
    q.kind = QuestionKind(kind);
    q.x = 2;
    q.y = 3;
    q.cellX = cellX;
    q.cellY = cellY;
    q.target = StoreTarget::CellX;
    // The value stored is that of cell y, as the target is cell x: m[2] := m[3] stores 4. The
    // comparison rows carry it too, though their texts say nothing of a store.
    q.value = cellY;
    QCOMPARE(QuestionsWindow::whyText(lessonQuestion(q)), why);
}

QTEST_MAIN(TestQuestionsWindow)
#include "tst_questionswindow.moc"
