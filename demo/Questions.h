#pragma once

#include "Demonstration.h"

#include <cstdint>
#include <map>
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

// Why there is no question before the next statement.
enum class NoQuestion { NoRun, RandomFill, NothingToPredict };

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

// The answers of one run, keyed by the statement asked about, so that a question that comes back
// after Back is not scored twice.
class QuestionScore {
public:
    struct Answer {
        int chosen = 0;
        bool right = false;
    };

    // Forgets every answer when the run is not the one the answers belong to.
    void follow(std::uint64_t run);
    // Records an answer to the question before statement; false, changing nothing, when that
    // question has been answered already.
    bool answer(int statement, int chosen, bool right);
    std::optional<Answer> answerAt(int statement) const;
    int right() const;
    int answered() const { return static_cast<int>(m_answers.size()); }

private:
    std::uint64_t m_run = 0;
    std::map<int, Answer> m_answers;
};
