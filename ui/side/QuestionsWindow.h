#pragma once

#include "Questions.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class RunControl;

// The Questions window, for any program's run: before each statement it asks what the statement
// will do. An answer is judged at once without executing anything; the ordinary Next, or the
// timer, then runs the statement and the window reveals what it did.
class QuestionsWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMostAnswers = 4;
    // Its width where the screen has room for it; the texts wrap to it.
    static constexpr int kWidth = 420;

    // What the main window says of its last step, before the question is said.
    using Announcement = std::function<QString()>;

    // Beside `main`, the window whose run it asks about; the run's keys work here too.
    QuestionsWindow(RunControl& controller, QWidget& main, Announcement announcement);

    // Shows the window beside the main one, or raises it.
    void open();
    // Brings the window up to the session's state; done on every change of the run.
    void follow();
    void answer(int index);
    const QuestionScore& score() const { return m_score; }

    static QString questionText(const lesson::Question& q);
    static QString answerText(const lesson::Question& q, int index);
    static QString whyText(const lesson::Question& q);
    static QString verdictText(const lesson::Question& q, bool right);
    static QString noQuestionText(lesson::NoQuestion reason);

private:
    struct Shown {
        std::uint64_t run = 0;
        long statement = 0;
        bool ended = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    static constexpr Shown kNeverShown{~std::uint64_t(0), -1, false};

    Shown now() const;
    void showQuestion(const lesson::Prompt& prompt);
    void showAnswered();
    void revealRun(const lesson::Question& q, long statement);
    void updateScore();
    void resumeIfWaiting();
    // Whether automatic stepping is to wait here for an answer: once for each question.
    bool holdsHere();
    // As tall as its texts at its width, and on the screen.
    void fitToContent();

    RunControl& m_controller;
    QWidget& m_main;
    Announcement m_announcement;
    QuestionScore m_score;
    std::optional<lesson::Question> m_question;
    Shown m_shown;
    // The question automatic stepping was paused for, so that it pauses once for each.
    std::optional<Shown> m_waitedFor;

    QLabel* m_heading = nullptr;
    QLabel* m_text = nullptr;
    std::array<QPushButton*, kMostAnswers> m_answers{};
    QLabel* m_verdict = nullptr;
    QLabel* m_previous = nullptr;
    QLabel* m_scoreLabel = nullptr;
    QCheckBox* m_wait = nullptr;
};

// The F9 action that opens the Questions window, made with the form; the window itself is made
// when first opened.
class QuestionsView final : public QObject {
    Q_OBJECT

public:
    QuestionsView(RunControl& controller, QWidget& main,
                  QuestionsWindow::Announcement announcement);
    QAction* action() const { return m_action; }
    QuestionsWindow* window() const { return m_window; }

private:
    RunControl& m_controller;
    QWidget& m_main;
    QuestionsWindow::Announcement m_announcement;
    QAction* m_action = nullptr;
    QuestionsWindow* m_window = nullptr;
};
