#pragma once

#include "Integers.h"
#include "Message.h"
#include "Program.h"
#include "Reals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pascal {

constexpr long kDefaultStepLimit = 100000;
constexpr std::size_t kMostOutput = 1024 * 1024;

// How a statement touched a variable or cell, as the window marks its box.
enum class Mark : std::uint8_t { None, Assigned, Read };

enum class StepKind {
    Assign,
    Write,
    Read,
    Randomize,
    // clrscr: the window's screen is cleared; the output, as Free Pascal's to a file, is not.
    Clear,
    IncDec,
    Case,
    LoopStart,
    LoopNext,
    LoopEnds,
    LoopSkipped,
    Condition,
    Break,
    Continue,
    Exit,
    // A call of a routine of the program begins: a frame appears. A return ends it.
    Call,
    Return,
    End,
};

struct Assignment {
    // Among the program's variables, or among its routines' (local) ones.
    int variable = 0;
    bool local = false;
    // For arrays, the cell's offset from the array's first; Variable::cellName names it.
    std::optional<int> cell;
    std::int64_t value = 0;
    int slot = 0;

    friend bool operator==(const Assignment&, const Assignment&) = default;
};

// The variable an assignment stored into.
const Variable& variableOf(const Program& program, const Assignment& a);

// A value a statement's expression got from a call of a function of the program, in the order
// the expression made its calls.
struct CallResult {
    int routine = 0;
    std::int64_t value = 0;

    friend bool operator==(const CallResult&, const CallResult&) = default;
};

struct SlotMark {
    int slot = 0;
    Mark mark = Mark::None;

    friend bool operator==(const SlotMark&, const SlotMark&) = default;
};

// What one statement did, as data: the window, the trace, the questions and the narration put it
// into words.
struct Step {
    StepKind kind = StepKind::End;
    // The op it ran, its line and column, and its text on one line.
    int op = 0;
    int line = 0;
    int column = 0;
    std::string statement;
    std::vector<Assignment> assigned;
    std::vector<std::int64_t> read;
    // A condition's text, the same with the values of its variables and cells, and its result.
    std::optional<bool> condition;
    std::string conditionText;
    std::string conditionValues;
    std::string written;
    // Read and assigned variables and cells; a variable used only in an index is not marked.
    // A slot past the program's own variables is in a frame.
    std::vector<SlotMark> marks;
    // Call: the routine called. Return: the routine returning, and a function's value.
    int routine = -1;
    std::optional<std::int64_t> returned;
    // The calls of functions the statement's expressions made, in order, with their values.
    std::vector<CallResult> calls;
    Message effect;
    // Set when the statement ended the run with a run-time error.
    std::optional<Message> error;

    Mark markOf(int slot) const;
};

// One active call of a routine: its cells are the state's values from `base` on.
struct Frame {
    // -1 for the program's own frame, the first.
    int routine = -1;
    int base = 0;
    // The frame of the routine it is declared in, for the variables of that routine.
    int parent = 0;
    // Where the run goes on after it returns.
    int returnPc = 0;
    // Called from within an expression: its op runs again when it returns, its value taken from
    // the caller's log.
    bool expression = false;
    // What the statement running in this frame got from calls and random draws so far, and from
    // which routine (-1: random), so that running it again after a call takes the same values.
    std::vector<std::int64_t> log;
    std::vector<int> logFrom;

    friend bool operator==(const Frame&, const Frame&) = default;
};

// Everything that the run's future depends on, small enough to keep every so many statements.
struct MachineState {
    // The program's frame first, the innermost call's last.
    std::vector<Frame> frames;
    std::vector<std::int64_t> values;
    // Whether a place has been given a value in this run; the window shows "?!" until then.
    std::vector<std::uint8_t> given;
    std::vector<std::int64_t> limits;
    int pc = 0;
    long steps = 0;
    std::size_t output = 0;
    std::size_t input = 0;
    std::size_t draws = 0;
    bool finished = false;

    friend bool operator==(const MachineState&, const MachineState&) = default;
};

// Runs a checked program one statement at a time.
class Machine {
public:
    // `draw(range)` is uniform over 0..range-1.
    using Draw = std::function<int(int)>;

    Machine(std::shared_ptr<const Program> program, std::string input, Draw draw,
            long stepLimit = kDefaultStepLimit);

    const Program& program() const { return *m_program; }
    bool finished() const { return m_state.finished; }
    const MachineState& state() const { return m_state; }
    const std::string& output() const { return m_output; }
    // The run-time error that ended the run, if one did.
    const std::optional<Message>& error() const { return m_error; }
    // Every number random(n) has drawn, in order.
    const std::vector<int>& draws() const { return m_draws; }

    // Runs the next statement; after the last one (or an error), nothing.
    Step step();
    // Puts a state of this run back: output beyond it is dropped and the draws are replayed.
    void restore(const MachineState& state);
    // The same for a machine replaying another's run: `output` is that run's output, at least as
    // long as the state's.
    void restore(const MachineState& state, std::string_view output);
    // Keeps the random numbers drawn to be drawn again after restore.
    void replayDraws(std::vector<int> draws) { m_draws = std::move(draws); }

    // The place a slot of the state is, as a class reads it: "a[2, 3]", "fact.n at depth 3".
    std::string placeName(int slot) const;
    // A place's value as it stands.
    std::int64_t value(int slot) const { return m_state.values[static_cast<std::size_t>(slot)]; }
    // Gives a place a value between two statements, without a copy of the state to restore.
    void setValue(int slot, std::int64_t value);

private:
    std::int64_t evaluate(const Expr& e);
    long double evaluateReal(const Expr& e);
    long double real(const RealResult& result, const Expr& e);
    std::int64_t valueFor(const Type& type, const Expr& value);
    // The slot of a variable or cell, its indices evaluated and checked, and the cell's offset
    // within its variable.
    int slotOf(const Expr& e, int* cell = nullptr);
    int frameBase(int level) const;
    std::int64_t call(const Expr& e);
    std::int64_t userCall(const Expr& e);
    // A new frame's cells: the arguments' values, and for a var parameter its argument's slot.
    struct Arguments {
        std::vector<std::int64_t> cells;
        std::vector<std::uint8_t> given;
    };
    Arguments argumentsOf(int routine, const std::vector<std::unique_ptr<Expr>>* args,
                          const std::vector<WriteItem>* items);
    void enter(int routine, Arguments arguments, bool expression, int returnPc);
    std::int64_t logged(int from, std::int64_t value);
    std::int64_t& limit(const Op& op);
    void store(const Expr& target, std::int64_t value);
    // Into a slot already found: checks the value against the cell's type.
    void storeAt(const Expr& target, int slot, int offset, std::int64_t value);
    void mark(int slot, Mark mark);
    void write(const std::string& text);
    std::string itemText(const WriteItem& item);
    std::int64_t readNumber(const Expr& target);
    // The result, or the run-time error it is.
    std::int64_t checked(const IntegerResult& result);
    std::string conditionValues(const Expr& e);
    void execute(const Op& op);
    [[noreturn]] void fail(Code code, std::vector<std::string> args = {});
    [[noreturn]] void outOfRange(std::int64_t value, const Type& type);

    std::shared_ptr<const Program> m_program;
    std::string m_input;
    Draw m_draw;
    long m_stepLimit;
    MachineState m_state;
    std::string m_output;
    std::optional<Message> m_error;
    std::vector<int> m_draws;
    std::vector<long> m_counts;
    // While a step runs.
    Step* m_step = nullptr;
    int m_indexDepth = 0;
    bool m_leaves = false;
    std::vector<std::pair<const Expr*, std::int64_t>> m_leafValues;
    // The next entry of the running frame's log an expression takes.
    std::size_t m_logAt = 0;
    // Set when an expression has entered a call: the statement stops doing anything, and its
    // step says which call it made.
    struct Suspension {
        int routine = 0;
        std::string call;
    };
    std::optional<Suspension> m_suspend;
};

} // namespace pascal
