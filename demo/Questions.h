#pragma once

#include "Demonstration.h"
#include "Lesson.h"

#include <cstdint>
#include <optional>
#include <vector>

class Session;

// What a learner is asked to predict about the statement about to execute. The data is plain
// numbers, so that the window can put it into words in any language.
enum class QuestionKind {
    // Which listing line runs after this loop header: answers are line numbers.
    NextLine,
    // Will this loop run again: answers are 1 (yes) and 0 (no).
    LoopAgain,
    // Is m[x] > m[y] true: answers are 1 (true) and 0 (false).
    Comparison,
    // The value an assignment stores: answers are values.
    StoredValue,
    // The number write(m[x]:5) puts on the screen: answers are values.
    Written,
};

using NoQuestion = lesson::NoQuestion;

struct Question {
    QuestionKind kind = QuestionKind::NextLine;
    // The step about to execute and its listing line.
    int step = 0;
    int line = 0;
    std::vector<int> answers;
    // Index into answers of what the statement does.
    int right = 0;

    // The values before the statement, for the question and its reason.
    int x = 0;
    int y = 0;
    int cellX = 0;
    int cellY = 0;
    int temp = 0;
    // What the statement does: the variable it sets and its new value, the loop's last value, and
    // the listing line that runs after it.
    StoreTarget target = StoreTarget::X;
    int value = 0;
    int last = 0;
    int nextLine = 0;
};

struct Prompt {
    std::optional<Question> question;
    NoQuestion none = NoQuestion::NothingToPredict;
};

// The question before the statement a state is about to execute, found by executing that
// statement on a copy of the state.
Prompt promptBefore(const Snapshot& state);
// The question before the statement the session is about to execute; none outside a run.
Prompt promptOf(const Session& session);

using QuestionScore = lesson::QuestionScore;

// The question in the lesson's terms, in the words the Questions window has always used for the
// built-in program.
lesson::Question lessonQuestion(const Question& q);
lesson::Prompt lessonPrompt(const Prompt& prompt);
