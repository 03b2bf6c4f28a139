#pragma once

#include "Message.h"
#include "Source.h"
#include "Syntax.h"
#include "Text.h"
#include "Types.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pascal {

// The range of integer: 32 bits, as in Free Pascal's objfpc mode.
constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();

constexpr int kMostCells = 1000;
// Of all arrays together: each cell costs the run's every checkpoint and the window a box.
constexpr std::int64_t kMostCellsInAll = 1000000;

struct Variable {
    std::string name;
    const Type* type = nullptr;
    // The first of its places in the state's values: a scalar has one, an array one per cell.
    int slot = 0;
    int line = 0;
    // Whether it is an array, of one dimension or more.
    bool array = false;
    // A typed constant's values, one a cell; empty for a variable, which starts with none.
    std::vector<std::int64_t> initial;
    // Of a routine: its nesting (the program's own variables are 0), its slot counted from its
    // frame's first, and for a var parameter, that its cell holds the slot it stands for.
    int level = 0;
    int routine = -1;
    bool reference = false;

    int cells() const { return static_cast<int>(type->cells); }
    // The ordinal type of one of its cells, by the cell's offset from its first.
    const Type& cellType(int offset) const { return type->cellType(offset); }
    // "m[3]", "a[2, 3]" or "x", by the cell's offset.
    std::string cellName(int offset) const { return name + type->cellIndex(offset); }
};

enum class OpKind {
    // Not a step: only where the next step is.
    Jump,
    Assign,
    Write,
    Read,
    Randomize,
    Clear,
    IncDec,
    Case,
    ForStart,
    ForNext,
    Condition,
    Break,
    Continue,
    Exit,
    // A call of a procedure of the program, as a statement; the end of a routine's body.
    Call,
    Return,
    End,
};

// One statement of the program as it runs: each kind but Jump is one step.
struct Op {
    OpKind kind = OpKind::Jump;
    const Stmt* stmt = nullptr;
    // For, while, until, if, case: the condition or the header, and the condition as written,
    // made once rather than at every step.
    const Expr* condition = nullptr;
    std::string conditionText;
    int line = 0;
    int column = 0;
    // The statement as written, on one line: "for x := 1 to 5 do", "m[x] := random(4)+2".
    std::string text;
    // Where to go on: after a condition that is true, and after a loop that goes on.
    int next = -1;
    // Where to go otherwise: after a false condition, after a loop's end.
    int other = -1;
    // The for loop's place for its limit.
    int loop = -1;
    // A loop's repeated step, counted for the step limit's message.
    bool loopStep = false;
    // Case: where each branch starts, in the order of the branches; `other` is else or after.
    std::vector<int> arms;
    // Return, and exit in a routine: the routine.
    int routine = -1;
};

// Frames beyond this many active calls are the run-time error "recursion too deep": a class's
// recursion that never stops ends there, long before any stack would.
constexpr int kMostFrames = 10000;

struct Routine {
    std::string name;
    bool function = false;
    // 1 for a routine of the program, one more for each routine it is declared in.
    int level = 1;
    int line = 0;
    // Its parameters, as indices into the program's locals, and how each is passed.
    std::vector<int> params;
    std::vector<ParamSyntax::Mode> modes;
    // A function's result, a local too; -1 for a procedure.
    int result = -1;
    // The cells of its frame: the result, the parameters, the variables.
    int cells = 0;
    // Its first op.
    int entry = -1;
    const RoutineSyntax* syntax = nullptr;
    // The declaration with the body: a forward one is followed by it.
    const RoutineSyntax* body = nullptr;
};

// A checked program, ready to run.
struct Program {
    Source source;
    ProgramSyntax syntax;
    Types types;
    // The program's own variables, then those of its routines, which live in frames.
    std::vector<Variable> variables;
    std::vector<Variable> locals;
    std::vector<Routine> routines;
    int slots = 0;
    int loops = 0;
    std::vector<Op> ops;
    int entry = 0;

    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};

struct Checking {
    // Null when there are errors.
    std::shared_ptr<const Program> program;
    // In the order of the text; a syntax error ends the list.
    std::vector<Message> errors;

    bool ok() const { return program != nullptr; }
};

// Reads, parses and checks a program.
Checking check(std::string_view bytes);
Checking check(Source source);

} // namespace pascal
