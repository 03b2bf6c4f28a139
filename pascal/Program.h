#pragma once

#include "Message.h"
#include "Source.h"
#include "Syntax.h"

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
    BaseType type = BaseType::Integer;
    bool array = false;
    int low = 0;
    int high = 0;
    // The first of its places in the state's values: a scalar has one, an array one per cell.
    int slot = 0;
    int line = 0;

    int cells() const { return array ? high - low + 1 : 1; }
    std::int64_t least() const;
    std::int64_t most() const;
    // "m[3]" or "x".
    std::string nameOf(int index) const;
};

const char* typeName(BaseType type);

enum class OpKind {
    // Not a step: only where the next step is.
    Jump,
    Assign,
    Write,
    Read,
    Randomize,
    IncDec,
    ForStart,
    ForNext,
    Condition,
    Break,
    Continue,
    Exit,
    End,
};

// One statement of the program as it runs: each kind but Jump is one step.
struct Op {
    OpKind kind = OpKind::Jump;
    const Stmt* stmt = nullptr;
    // For, while, until, if: the condition or the header.
    const Expr* condition = nullptr;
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
};

// A checked program, ready to run.
struct Program {
    Source source;
    ProgramSyntax syntax;
    std::vector<Variable> variables;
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

// The text a node spans, on one line: a run of blanks with a line break becomes one space.
std::string textOf(const std::string& text, const Place& place);
std::string oneLine(std::string_view text);

// Names longer than this get no "did you mean".
constexpr std::size_t kMostHintedName = 64;
// The distance in edits between two names, for "did you mean", when it is at most `most`;
// otherwise most + 1, found in time proportional to the names' length times `most`.
int editDistance(std::string_view a, std::string_view b, int most);

} // namespace pascal
