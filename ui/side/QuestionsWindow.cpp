/*
 * Asks the user to predict the next statement of a run, judges the answer at once, and tells the
 * result after the statement has run. Changes of the run reach follow(), which compares a small
 * key of run, statement and end with the one last shown and rebuilds the question only when they
 * differ. Answers are looked up by statement number, so a question shown again can come back
 * already answered. A hold given to the controller pauses automatic stepping at an unanswered
 * question, and answering lifts that pause. On first opening the window is filled and sized before
 * it is placed and shown.
 */
#include "side/QuestionsWindow.h"

#include "ErrorReport.h"
#include "PascalWords.h"
#include "RunControl.h"
#include "kit/Commands.h"
#include "kit/WindowAction.h"
#include "side/Placement.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // Plain text, so that program text such as "a < b" is shown as written and never read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A push button whose text wraps to its width, so that a long answer makes the window taller, not
// wider.
class WrappingButton final : public QPushButton {
public:
    explicit WrappingButton(QWidget* parent) : QPushButton(parent) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The layout asks heightForWidth() only of widgets that claim it; the policy and
        // hasHeightForWidth() both say so.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const QSize text = textSize(width - padding().width());
        // Never lower than an ordinary button: a one-line answer keeps the usual height, and only
        // wrapped text adds to it.
        return std::max(text.height() + padding().height(), QPushButton::sizeHint().height());
    }
    QSize sizeHint() const override {
        const QSize hint = QPushButton::sizeHint();
        return {hint.width(), heightForWidth(hint.width())};
    }
    // As narrow as its longest word.
    QSize minimumSizeHint() const override {
        int word = 0;
        // Wrapping can break at spaces, so the widest piece between them is the narrowest the text
        // can go.
        for (const QString& part : text().split(QLatin1Char(' ')))
            word = std::max(word, fontMetrics().horizontalAdvance(part));
        return {word + padding().width(), QPushButton::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With its text cleared the style draws only the button itself; the style's own label
        // would not wrap, so the text is drawn separately below.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QSize pad = padding();
        // Halves the padding, any odd pixel going right or bottom: of 21 across, 10 go left and 11
        // right. The area is then exactly the width heightForWidth() measured with, so the text
        // wraps here as it was measured.
        const QRect area =
            rect().adjusted(pad.width() / 2, pad.height() / 2, -(pad.width() - pad.width() / 2),
                            -(pad.height() - pad.height() / 2));
        painter.drawItemText(area, kFlags, palette(), isEnabled(), text(), QPalette::ButtonText);
    }

private:
    // Shared by measuring and drawing; if the two differed, the text could wrap to more lines than
    // the height allows for.
    static constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

    // What the style adds around the text.
    QSize padding() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        // Asked for contents of no size, the style answers with its own margins and frame alone.
        return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), this);
    }
    QSize textSize(int width) const {
        // A button narrower than its padding would give a negative width, so at least 1 is used:
        // 10 less a padding of 16 counts as 1, not -6. The height is only a bound far beyond any
        // real text.
        return fontMetrics()
            .boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), kFlags, text())
            .size();
    }
};

} // namespace

QuestionsWindow::QuestionsWindow(RunControl& controller, QWidget& main, Announcement announcement)
    : QWidget(&main, Qt::Window), m_controller(controller), m_main(main),
      m_announcement(std::move(announcement)) {
    setObjectName(QStringLiteral("QuestionsWindow"));
    setWindowTitle(tr("Questions"));
    setAccessibleName(tr("Questions"));
    setAccessibleDescription(tr("Predict what the next statement does, then press Next."));

    m_heading = makeLabel(this, "questionHeading");
    m_text = makeLabel(this, "questionText");
    QFont big = m_text->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    m_text->setFont(big);
    auto* answers = new QVBoxLayout;
    for (int i = 0; i < kMostAnswers; ++i) {
        auto* button = new WrappingButton(this);
        button->setObjectName(QStringLiteral("answer%1").arg(i + 1));
        // The index is captured by value, so each button keeps its own; it counts from 0, while
        // names and labels count from 1.
        connect(button, &QPushButton::clicked, this, [this, i] { answer(i); });
        answers->addWidget(button);
        m_answers[std::size_t(i)] = button;
    }
    m_verdict = makeLabel(this, "verdict");
    m_previous = makeLabel(this, "previous");
    m_scoreLabel = makeLabel(this, "score");
    m_wait = new QCheckBox(tr("Wait for an answer"), this);
    m_wait->setObjectName(QStringLiteral("waitForAnswer"));
    m_wait->setAccessibleDescription(
        tr("Automatic stepping pauses before each question until it is answered."));
    // Ticked during automatic stepping, it waits at once for the question shown.
    connect(m_wait, &QCheckBox::toggled, this, [this] { m_controller.applyHolds(); });
    // The controller asks this to learn whether automatic stepping must wait; a yes is remembered
    // in m_waitedFor, so asking has an effect.
    m_controller.addHold(this, [this] { return holdsHere(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_text);
    layout->addLayout(answers);
    layout->addWidget(m_verdict);
    layout->addWidget(m_previous);
    layout->addWidget(m_scoreLabel);
    layout->addWidget(m_wait);
    // The starting width matters: fitToContent() keeps a width above kWidth, so without this a
    // larger default width would stay.
    resize(kWidth, sizeHint().height());

    // The window's keys (F5 to F8, Back, ...) act from here too, so that Next is one key away;
    // the same commands, so that what the window sets aside is set aside here too.
    Commands::of(main).attach(*this);
    // Equal to no real state, this sends the first open() through the sizing and placing, and
    // makes the follow() after it see a change.
    m_shown = kNeverShown;
}

void QuestionsWindow::open() {
    if (m_shown == kNeverShown) {
        // Sized by the texts it will show, so that it is placed by its real size; following it
        // then says the question as ever.
        m_shown = now();
        // Reads m_shown for the heading and for the score, which is why the real state is put
        // there first and taken out again below.
        showQuestion(m_controller.lesson().prompt());
        updateScore();
        fitToContent();
        placeSideWindow(*this, m_main);
        m_shown = kNeverShown;
    }
    show();
    raise();
    activateWindow();
    // Only after show(), since follow() does nothing while the window is hidden.
    follow();
    // Opened during automatic stepping, the window may have to hold it at once; holdsHere() says
    // no until the window is visible.
    m_controller.applyHolds();
}

void QuestionsWindow::fitToContent() {
    const QScreen* screen = m_main.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QSize most = room.isEmpty() ? QSize(kWidth, QWIDGETSIZE_MAX)
                                      : room.size().shrunkBy(expectedFrameMargins(*this));
    // A width the user has widened is kept, a smaller one grows to kWidth, and the screen has the
    // last word: 300 becomes 420, but 398 where only 398 fit inside the frame.
    const int width = std::min(std::max(this->width(), kWidth), most.width());
    // The verdict's place is kept while a question is shown, so that answering changes the
    // window's size, and what it covers, not at all.
    int verdictHeight = 0;
    if (m_question) {
        const QMargins margins = layout()->contentsMargins();
        const int textWidth = width - margins.left() - margins.right();
        // Both possible verdicts are measured, and the taller sets the height, since it is not yet
        // known which will be shown.
        for (bool right : {true, false})
            verdictHeight = std::max(verdictHeight,
                                     m_verdict->fontMetrics()
                                         .boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX / 2),
                                                       Qt::AlignLeft | Qt::TextWordWrap,
                                                       verdictText(*m_question, right))
                                         .height());
    }
    m_verdict->setMinimumHeight(verdictHeight);
    m_heading->setVisible(!m_heading->text().isEmpty());
    m_verdict->setVisible(verdictHeight > 0 || !m_verdict->text().isEmpty());
    m_previous->setVisible(!m_previous->text().isEmpty());
    // The visibility and texts just changed; the layout has to take them in before its height is
    // read.
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalSizeHint().height();
    resize(width, std::min(height, most.height()));
    if (isVisible())
        keepOnScreen(*this);
}

QuestionsWindow::Shown QuestionsWindow::now() const {
    const lesson::Run& run = m_controller.lesson();
    // The position counts the statements already run, so the next one's number is one more: at
    // position 4, statement 5 is asked about. The ended flag makes the end of a run a change even
    // if the position stays.
    return {run.run(), run.position() + 1, run.ended()};
}

void QuestionsWindow::follow() {
    if (!isVisible())
        return;
    const lesson::Run& run = m_controller.lesson();
    // Before any lookup of answers, so that the score belongs to the run now shown.
    m_score.follow(run.run());
    const Shown now = this->now();
    if (now != m_shown) {
        // True only for a single step over the very statement asked about. With statement 5 shown,
        // that step brings the position to 5; a step back gives 3, and a new run has another
        // number, so neither reveals an answer.
        const bool ran = m_question && m_controller.stepped() && now.run == m_shown.run &&
                         run.position() == m_shown.statement;
        if (ran)
            revealRun(*m_question, m_shown.statement);
        else
            m_previous->clear();
        // Set before showQuestion(), which takes the statement number from it.
        m_shown = now;
        showQuestion(run.prompt());
        // What the step did comes first, as without this window; then the answer and the question.
        QString said = m_announcement ? m_announcement() : QString();
        if (ran)
            said = tr("%1. %2").arg(said, m_previous->text());
        if (m_question)
            said = tr("%1. Question: %2").arg(said, questionText(*m_question));
        if (ran || m_question)
            m_controller.announce(said);
    }
    updateScore();
    fitToContent();
}

bool QuestionsWindow::holdsHere() {
    if (!isVisible() || !m_wait->isChecked() || !m_controller.isAuto())
        return false;
    const lesson::Run& run = m_controller.lesson();
    const Shown now = this->now();
    // Having waited here once, a second call says no, so stepping resumed without an answer goes
    // on instead of pausing again.
    if (m_waitedFor == now || !run.prompt().question)
        return false;
    // The controller may ask before follow() has seen a new run, so the score is brought up to
    // date here as well.
    m_score.follow(run.run());
    if (m_score.answerAt(now.statement))
        return false;
    m_waitedFor = now;
    return true;
}

void QuestionsWindow::showQuestion(const lesson::Prompt& prompt) {
    // The window keeps its own copy, which follow() still needs after the run has moved past the
    // statement.
    m_question = prompt.question;
    m_verdict->clear();
    if (!m_question) {
        m_heading->clear();
        m_text->setText(noQuestionText(prompt.none));
        for (QPushButton* button : m_answers)
            button->hide();
        return;
    }
    const lesson::Question& q = *m_question;
    m_heading->setText(tr("Statement %1, line %2: %3")
                           .arg(m_shown.statement)
                           .arg(q.line)
                           .arg(QString::fromStdString(q.text)));
    m_text->setText(questionText(q));
    for (int i = 0; i < kMostAnswers; ++i) {
        QPushButton* button = m_answers[std::size_t(i)];
        const bool used = i < int(q.answers.size());
        button->setVisible(used);
        if (!used)
            continue;
        // The answer goes in last, so a "%1" within its text is not taken for a placeholder.
        button->setText(tr("%1: %2").arg(i + 1).arg(answerText(q, i)));
        // Keys 1 to 4 answer while this window has the focus; a new text drops the old key.
        button->setShortcut(QKeySequence(Qt::Key_1 + i));
        button->setAccessibleName(tr("Answer %1: %2").arg(i + 1).arg(answerText(q, i)));
        // The previous question's answer may have left the buttons disabled; showAnswered() below
        // disables them again if this one is already answered.
        button->setEnabled(true);
    }
    if (m_score.answerAt(m_shown.statement))
        showAnswered();
}

// Needs a question and a recorded answer for its statement, both of which are dereferenced
// unchecked; it also takes the answers to be no more than the buttons.
void QuestionsWindow::showAnswered() {
    const lesson::Question& q = *m_question;
    const QuestionScore::Answer given = *m_score.answerAt(m_shown.statement);
    for (int i = 0; i < int(q.answers.size()); ++i)
        m_answers[std::size_t(i)]->setEnabled(false);
    m_verdict->setText(verdictText(q, given.right));
}

QString QuestionsWindow::verdictText(const lesson::Question& q, bool right) {
    return right ? tr("Right. %1").arg(whyText(q))
                 : tr("Not quite: the answer is %1. %2").arg(answerText(q, q.right), whyText(q));
}

void QuestionsWindow::answer(int index) {
    // The first answer counts: later ones, and indexes without an answer, change nothing.
    if (!m_question || index < 0 || index >= int(m_question->answers.size()) ||
        m_score.answerAt(m_shown.statement))
        return;
    // Recorded first, because showAnswered() reads the answer back from the score.
    m_score.answer(m_shown.statement, index, index == m_question->right);
    showAnswered();
    updateScore();
    fitToContent();
    m_controller.announce(m_verdict->text());
    // Last, so that the verdict is shown and said before stepping can go on and replace the
    // question.
    resumeIfWaiting();
}

void QuestionsWindow::resumeIfWaiting() {
    // Only a pause of ours, still in place at the same statement, is lifted.
    if (m_waitedFor != m_shown || m_controller.isAuto() || m_controller.lesson().ended() ||
        !m_controller.enabled().pause)
        return;
    m_controller.pauseAuto();
}

void QuestionsWindow::revealRun(const lesson::Question& q, long statement) {
    // The two texts go in through one call, which fills both places at once, so a "%3" inside the
    // answer stays as it is.
    m_previous->setText(tr("Statement %1 ran: the answer was %2. %3")
                            .arg(statement)
                            .arg(answerText(q, q.right), whyText(q)));
}

void QuestionsWindow::updateScore() {
    const int answered = m_score.answered();
    // The count fills %n and also picks the translation's singular or plural form.
    m_scoreLabel->setText(
        tr("Score: %1 right out of %n answered", nullptr, answered).arg(m_score.right()));
}

QString QuestionsWindow::questionText(const lesson::Question& q) {
    return textOf(q.question);
}

QString QuestionsWindow::answerText(const lesson::Question& q, int index) {
    return textOf(q.answers.at(static_cast<std::size_t>(index)));
}

QString QuestionsWindow::whyText(const lesson::Question& q) {
    return textOf(q.why);
}

QString QuestionsWindow::noQuestionText(lesson::NoQuestion reason) {
    switch (reason) {
    case NoQuestion::NoRun:
        return tr("Start a run to be asked about each statement.");
    case NoQuestion::RandomFill:
        return tr("Nothing to predict: the next statement stores a random number.");
    case NoQuestion::NothingToPredict:
        return tr("No question here: the listing shows what this statement does.");
    }
    // Reached only by a value outside the cases above; the text is then empty.
    return {};
}

QuestionsView::QuestionsView(RunControl& controller, QWidget& main,
                             QuestionsWindow::Announcement announcement)
    : QObject(&main), m_controller(controller), m_main(main),
      m_announcement(std::move(announcement)) {
    setObjectName(QStringLiteral("QuestionsView"));
    m_action =
        addWindowAction(main, &main, "aQuestions", tr("Questions"), {QKeySequence(Qt::Key_F9)});
    connect(m_action, &QAction::triggered, this, [this] {
        if (!m_window)
            m_window = new QuestionsWindow(m_controller, m_main, m_announcement);
        m_window->open();
    });
    controller.whenChanged(this, [this] {
        // Until the window has been opened once there is nothing to bring up to date; a later
        // hidden one is skipped by follow() itself, and open() catches it up.
        if (m_window)
            guarded([this] { m_window->follow(); });
    });
}
