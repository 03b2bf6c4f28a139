#pragma once

#include "Mark.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// What the lesson's views (the trace table, the questions, the worksheet, what a screen reader is
// told) need of a run, whichever program it is: the places of its state, and for each statement
// what it did and the state it left. The built-in demonstration and any school-Pascal program each
// describe their runs in these terms, so that each view is written once.
namespace lesson {

// Words for people as data: a pattern translated in `context`, its numbered places (%1, %2, ...)
// filled with `args`, which are translated in the same context too when `translateArgs` says so.
struct Words {
    const char* context = "";
    const char* pattern = "";
    std::vector<std::string> args;
    bool translateArgs = false;

    bool empty() const { return *pattern == '\0'; }
    std::string english() const { return fill(pattern, args); }
    // Replaces %1 to %9 by the texts given; a place with no text, and every other %, stays.
    static std::string fill(std::string_view pattern, const std::vector<std::string>& args);

    friend bool operator==(const Words& a, const Words& b) {
        return std::string_view(a.context) == b.context &&
               std::string_view(a.pattern) == b.pattern && a.args == b.args &&
               a.translateArgs == b.translateArgs;
    }
};

// A place of the state: a scalar variable, or one cell of an array. The trace has a column for
// each.
struct Place {
    // As the program names it: "x", "m[3]".
    std::string name;
    // As a CSV header names it: letters and digits only.
    std::string field;
};

// One executed statement and the state after it.
struct Step {
    // Counted from 1 in its run.
    long number = 0;
    int line = 0;
    std::string statement;
    Words effect;
    // Set when the statement ended the run with a run-time error.
    std::optional<Words> error;
    // A value for each place, as shown; empty while the place has none yet.
    std::vector<std::string> values;
    std::vector<Mark> marks;
    // What the statement added to the screen, line breaks as the screen has them.
    std::string written;

    friend bool operator==(const Step&, const Step&) = default;
};

// What a run had done by some statement.
struct Counts {
    long statements = 0;
    // Conditions that compared cells of an array.
    long comparisons = 0;
    long exchanges = 0;

    friend bool operator==(const Counts&, const Counts&) = default;
};

enum class QuestionKind {
    // Which line runs after a loop header or a condition: answers are lines.
    NextLine,
    // Whether a loop runs again: yes or no.
    LoopAgain,
    // A condition's value: true or false.
    Condition,
    // The value an assignment stores.
    StoredValue,
    // What a write puts on the screen.
    Written,
};

// What a learner is asked to predict about the statement about to execute, in words a window
// translates. Answers are judged by index.
struct Question {
    QuestionKind kind = QuestionKind::NextLine;
    // The statement asked about, counted from 1 in its run, and its line and text.
    long statement = 0;
    int line = 0;
    std::string text;
    Words question;
    std::vector<Words> answers;
    int right = 0;
    // Why the right answer is right.
    Words why;
};

// Why there is no question before the next statement.
enum class NoQuestion { NoRun, RandomFill, NothingToPredict };

struct Prompt {
    std::optional<Question> question;
    NoQuestion none = NoQuestion::NothingToPredict;
};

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
    bool answer(long statement, int chosen, bool right);
    std::optional<Answer> answerAt(long statement) const;
    int right() const;
    int answered() const { return static_cast<int>(m_answers.size()); }

private:
    std::uint64_t m_run = 0;
    std::map<long, Answer> m_answers;
};

// A run as the lesson's views read it.
class Run {
public:
    virtual ~Run() = default;

    virtual const std::vector<Place>& places() const = 0;
    // The program's lines, from the first.
    virtual const std::vector<std::string>& listing() const = 0;
    // Counts the runs started, so that what belongs to one run can tell a new one.
    virtual std::uint64_t run() const = 0;
    // The statements the run has reached, which the trace shows.
    virtual long reached() const = 0;
    // The most statements a run of the program can have: a statement to go to is one up to it.
    virtual long longest() const = 0;
    // The statement whose state is shown, from 1; 0 when none is.
    virtual long position() const = 0;
    // From the run's end (its last statement, or Stop) until a move goes back into it.
    virtual bool ended() const = 0;
    // Statement n, 1..reached().
    virtual Step step(long n) const = 0;
    virtual Counts counts(long statements) const = 0;
    // The question before the statement after the one shown.
    virtual Prompt prompt() const = 0;
    // What a worksheet says the run starts from: the array dealt, the input given.
    virtual Words start() const = 0;

    // What differs between programs as the views show them, each with what any program has.
    // Whether the run is recorded to its last statement; one that ended by Stop may not be.
    virtual bool complete() const { return true; }
    // The counts told once a run has ended: %1 statements, %2 comparisons, %3 exchanges, each
    // a count with its noun.
    virtual Words summary() const;
    // The widest statement and value texts a trace of the program shows, for sizing its columns
    // before its rows come: by default its lines of up to 48 characters, and "-9999" and "FALSE".
    virtual std::vector<std::string> widestStatements() const;
    virtual std::vector<std::string> widestValues() const { return {"-9999", "FALSE"}; }
    // The trace of `steps` as CSV: by default csvOf.
    virtual std::string csv(const std::vector<Step>& steps) const;
};

// The steps of a run so far, kept up with it step by step.
class Trace {
public:
    enum class Change { None, Grew, Replaced };

    // What follow would do, for views that announce a change before it happens.
    Change pending(const Run& run) const;
    // A new run replaces the rows; otherwise the steps reached since are appended.
    Change follow(const Run& run);

    const std::vector<Step>& rows() const { return m_rows; }
    int size() const { return static_cast<int>(m_rows.size()); }
    const Step& row(int n) const { return m_rows.at(static_cast<std::size_t>(n - 1)); }

private:
    std::vector<Step> m_rows;
    std::uint64_t m_run = 0;
    bool m_any = false;
};

// Every step of a run, from the first to the last reached.
std::vector<Step> stepsOf(const Run& run);

// One field as RFC 4180 writes it: quoted, its quotes doubled, when it holds a comma, a quote or a
// line break. One that starts with =, +, - or @ and is not a number is quoted too, a ' before it,
// so that a spreadsheet does not take it for a formula.
std::string csvField(const std::string& text);
// The steps as CSV, UTF-8 with CR LF between records: a header of step, line, statement, effect, a
// column for each place and output, then a record for each step, its effect in English.
std::string csvOf(const std::vector<Place>& places, const std::vector<Step>& steps);

} // namespace lesson
