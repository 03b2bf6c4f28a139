#pragma once

#include "Questions.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class Session;
class SessionController;

// The Questions window: before each statement of a run it asks what the statement will do. An
// answer is judged at once without executing anything; the ordinary Next, or the timer, then runs
// the statement and the window reveals what it did.
class QuestionsWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMostAnswers = 4;
    // Its width where the screen has room for it; the texts wrap to it.
    static constexpr int kWidth = 420;

    // Beside `main`, the window whose run it asks about; the run's keys work here too.
    QuestionsWindow(SessionController& controller, QWidget& main);

    // Shows the window beside the main one, or raises it.
    void open();
    // Brings the window up to the session's state; done on every change of the run.
    void follow();
    void answer(int index);
    const QuestionScore& score() const { return m_score; }

    static QString questionText(const Question& q);
    static QString answerText(const Question& q, int index);
    static QString whyText(const Question& q);
    static QString verdictText(const Question& q, bool right);
    static QString noQuestionText(NoQuestion reason);

private:
    struct Shown {
        std::uint64_t run = 0;
        int statement = 0;
        bool ended = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    static constexpr Shown kNeverShown{~std::uint64_t(0), -1, false};

    void showQuestion(const Prompt& prompt);
    void showAnswered();
    void revealRun(const Question& q, int statement);
    void updateScore();
    void resumeIfWaiting();
    // Whether automatic stepping is to wait here for an answer: once for each question.
    bool holdsAt(const Session& session);
    // As tall as its texts at its width, and on the screen.
    void fitToContent();

    SessionController& m_controller;
    QWidget& m_main;
    QuestionScore m_score;
    std::optional<Question> m_question;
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
    QuestionsView(SessionController& controller, QWidget& main);
    QAction* action() const { return m_action; }
    QuestionsWindow* window() const { return m_window; }

private:
    SessionController& m_controller;
    QWidget& m_main;
    QAction* m_action = nullptr;
    QuestionsWindow* m_window = nullptr;
};
