/*
 * Runs a lowered Pascal program one statement at a time: step() follows jumps to the next op, has
 * execute() carry it out, and returns a record of what was read, assigned, written or decided.
 * Variables of the program and of active calls share one array of 64-bit cells, where a real is
 * kept as its double's bits. A function called inside an expression does not recurse in C++: its
 * frame is entered, the statement is abandoned, and it runs again after the return, taking
 * finished results from a log in its frame. That replay needs evaluation to go in the same order
 * on each run. The state between steps is one value, so restore() can go back to it.
 */
#include "Machine.h"

#include "Cp1251.h"
#include "ShortStrings.h"

#include "Reals.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace pascal {

namespace {

// Carries a run-time error out of nested evaluation to step(), which gives it the op's line and
// column. A write statement also catches it on the way, to put out the items that were already
// finished, and throws it on.
struct Failure {
    Code code;
    std::vector<std::string> args;
};

// An error met after a call was entered: the call comes first, so the statement stops there.
struct Suspended {};

// The same index means different variables in the two tables, so e.local has to be looked at
// before e.variable is used.
const Variable& variableOf(const Program& program, const Expr& e) {
    return (e.local ? program.locals : program.variables)[static_cast<std::size_t>(e.variable)];
}

std::string valueText(std::int64_t value, bool boolean) {
    if (boolean)
        return value != 0 ? "TRUE" : "FALSE";
    return std::to_string(value);
}

// The ordinal type a variable or cell holds.
const Type& typeOfTarget(const Program& program, const Expr& target) {
    // Goes down one element type for each index: with an array of arrays of integer, a[1] gives
    // the inner array and a[1, 2] gives integer.
    const Type* type = variableOf(program, target).type;
    for (std::size_t i = 0; i < target.args.size(); ++i)
        type = type->element;
    return *type;
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

} // namespace

const Variable& variableOf(const Program& program, const Assignment& a) {
    return (a.local ? program.locals : program.variables)[static_cast<std::size_t>(a.variable)];
}

// Mark::None stands for a slot the step did not touch. The first match is enough, since
// Machine::mark keeps one entry per slot.
Mark Step::markOf(int slot) const {
    for (const SlotMark& m : marks)
        if (m.slot == slot)
            return m.mark;
    return Mark::None;
}

// The input is converted to a single-byte encoding once, so that a position in it counts
// characters and a char read takes exactly one byte.
Machine::Machine(std::shared_ptr<const Program> program, std::string input, Draw draw,
                 long stepLimit)
    : m_program(std::move(program)), m_input(inputToCp1251(input)), m_draw(std::move(draw)),
      m_stepLimit(stepLimit) {
    // Cells start at zero but not given, which keeps a variable that was never set apart from one
    // that was set to 0.
    m_state.values.assign(static_cast<std::size_t>(m_program->slots), 0);
    m_state.given.assign(static_cast<std::size_t>(m_program->slots), 0);
    m_state.limits.assign(static_cast<std::size_t>(m_program->loops), 0);
    // An initial value fills consecutive cells from the variable's first slot, one per element,
    // and those count as given.
    for (const Variable& var : m_program->variables)
        for (std::size_t i = 0; i < var.initial.size(); ++i) {
            m_state.values[static_cast<std::size_t>(var.slot) + i] = var.initial[i];
            m_state.given[static_cast<std::size_t>(var.slot) + i] = 1;
        }
    // Frame 0 belongs to the main program and has no routine. It stays for the whole run, so
    // frames.back() is valid outside any call and its log serves the main program's statements.
    m_state.frames.emplace_back();
    m_state.pc = m_program->entry;
    // One counter per op, used to name the busiest loop when the step limit is reached.
    m_counts.assign(m_program->ops.size(), 0);
}

// Throws on both paths, so code after a call to it does not run. In 10 div f(x), the run that
// enters f sees 0 in its place; the division by zero this gives becomes Suspended and the
// statement is tried again once f has returned.
void Machine::fail(Code code, std::vector<std::string> args) {
    // The values after a call entered are not yet the real ones: their errors are not errors.
    if (m_suspend)
        throw Suspended{};
    throw Failure{code, std::move(args)};
}

void Machine::outOfRange(std::int64_t value, const Type& type) {
    fail(Code::ValueOutOfRange,
         {std::to_string(value), type.name, type.indexText(type.low), type.indexText(type.high)});
}

// Goes back to a state this machine was in before. Output only grows while running, so the output
// of an earlier state is the beginning of the present one and cutting it is enough. The random
// numbers already drawn are kept, so running forward again meets the same ones.
void Machine::restore(const MachineState& state) {
    m_state = state;
    // States are taken between steps, where no statement is half run: the next one reads its log
    // from the start.
    m_logAt = 0;
    m_suspend.reset();
    // The smaller length is taken because resize would otherwise lengthen the output with zero
    // bytes.
    m_output.resize(std::min(m_output.size(), state.output));
    if (!state.finished)
        m_error.reset();
}

// As above, but with the output handed in by the caller, for when the machine's own text is not
// the one that led to this state. It is cut to the length the state recorded.
void Machine::restore(const MachineState& state, std::string_view output) {
    m_state = state;
    m_logAt = 0;
    m_suspend.reset();
    m_output.assign(output.substr(0, std::min(output.size(), state.output)));
    if (!state.finished)
        m_error.reset();
}

// Names a cell for display. Slots below the program's count are global variables; those above
// belong to active calls and get the routine's name and the depth too. A cell that no variable
// covers gives an empty name.
std::string Machine::placeName(int slot) const {
    if (slot < m_program->slots) {
        for (const Variable& var : m_program->variables)
            if (slot >= var.slot && slot < var.slot + var.cells())
                return var.cellName(slot - var.slot);
        return {};
    }
    // Frames lie one after another in the cells, so the innermost one whose base is not above the
    // slot owns it. With bases 10 and 14, slot 12 passes over frame 2 and is cell 2 of frame 1.
    for (std::size_t f = m_state.frames.size(); f-- > 1;) {
        const Frame& frame = m_state.frames[f];
        if (slot < frame.base)
            continue;
        // A reference parameter takes one cell, whatever it refers to, so it is measured as one
        // and named without an index.
        for (const Variable& var : m_program->locals)
            if (var.routine == frame.routine && slot - frame.base >= var.slot &&
                slot - frame.base < var.slot + (var.reference ? 1 : var.cells()))
                return m_program->routines[static_cast<std::size_t>(frame.routine)].name + "." +
                       (var.reference ? var.name : var.cellName(slot - frame.base - var.slot)) +
                       " at depth " + std::to_string(f);
        return {};
    }
    return {};
}

// Writes a cell directly, with no range check and no mark. It does not touch the current step's
// record, so it can be used between steps.
void Machine::setValue(int slot, std::int64_t value) {
    m_state.values[static_cast<std::size_t>(slot)] = value;
    m_state.given[static_cast<std::size_t>(slot)] = 1;
}

// Keeps one mark per slot, and an assignment outranks a read in either order: x := x + 1 first
// marks x as read and then turns that mark into assigned.
void Machine::mark(int slot, Mark mark) {
    for (SlotMark& m : m_step->marks) {
        if (m.slot == slot) {
            if (mark == Mark::Assigned)
                m.mark = mark;
            return;
        }
    }
    m_step->marks.push_back({slot, mark});
}

// Runs one statement, or enters one call from inside it, and reports what happened. Errors come
// back in the step and finish the machine; once finished, it returns an empty step and changes
// nothing.
Step Machine::step() {
    Step s;
    if (m_state.finished)
        return s;
    const std::vector<Op>& ops = m_program->ops;
    // Jumps only say where the next statement is; a chain of them is as long as the nesting.
    while (ops[static_cast<std::size_t>(m_state.pc)].kind == OpKind::Jump)
        m_state.pc = ops[static_cast<std::size_t>(m_state.pc)].next;
    const Op& op = ops[static_cast<std::size_t>(m_state.pc)];
    s.op = m_state.pc;
    s.line = op.line;
    s.column = op.column;
    s.statement = op.text;
    // The helpers below add to the record through this pointer, which is valid only until the step
    // ends.
    m_step = &s;
    try {
        // Checked before the statement runs, so the one that would go over the limit has no
        // effect. The line reported is that of the loop op that ran most often, the first of
        // equals, or this statement's own line if the program has no loop op.
        if (m_state.steps >= m_stepLimit) {
            int busiest = op.line;
            long most = -1;
            for (std::size_t i = 0; i < ops.size(); ++i)
                if (ops[i].loopStep && m_counts[i] > most) {
                    most = m_counts[i];
                    busiest = ops[i].line;
                }
            fail(Code::StepLimit, {std::to_string(m_stepLimit), std::to_string(busiest)});
        }
        ++m_counts[static_cast<std::size_t>(m_state.pc)];
        // Noted before the statement runs, because a call pushes a new frame and the log to clear
        // is the one of the frame that ran the statement.
        const std::size_t frame = m_state.frames.size() - 1;
        // A read may take input and only then meet a function call in a variable's index. The old
        // position is kept so that the rerun reads the same characters.
        const std::size_t input = m_state.input;
        try {
            execute(op);
        } catch (const Suspended&) {
        }
        if (m_suspend) {
            // Nothing of the statement stays but what it read: it runs again after the call.
            m_state.input = input;
            // These records came partly from placeholder values and would appear twice after the
            // rerun. The marks stay.
            s.assigned.clear();
            s.read.clear();
            s.written.clear();
            s.condition.reset();
            s.conditionValues.clear();
            s.kind = StepKind::Call;
            s.routine = m_suspend->routine;
            s.effect = {Code::EffectCall, {std::move(m_suspend->call)}};
            // The callee starts at its entry. Its frame holds this statement's own position as the
            // return address, which is what makes the statement run again.
            m_state.pc = m_program->routines[static_cast<std::size_t>(s.routine)].entry;
            m_suspend.reset();
        } else if (op.kind != OpKind::Return) {
            // The statement is done: what its calls gave is said, and its log starts afresh.
            {
                // This frame still exists here: a call statement pushes above it, and only a
                // return pops. A return is kept out of this branch for that reason, and because
                // the value it has just logged is needed by the caller's rerun.
                Frame& f = m_state.frames[frame];
                // Random numbers share the log with function results but are entered with -1 in
                // place of a routine, so they are not reported as calls.
                for (std::size_t i = 0; i < f.log.size(); ++i)
                    if (f.logFrom[i] >= 0)
                        s.calls.push_back({f.logFrom[i], f.log[i]});
                f.log.clear();
                f.logFrom.clear();
            }
        }
        // Whatever runs next in this frame, a new statement or the same one again, takes its
        // logged values from the beginning.
        m_logAt = 0;
    } catch (const Failure& failure) {
        s.error = Message{failure.code, failure.args, op.line, op.column};
        m_error = s.error;
        m_state.finished = true;
    }
    // An exception can leave evaluation in the middle of an index or a condition, so both are put
    // back here on every path rather than where they were set.
    m_leaves = false;
    m_indexDepth = 0;
    ++m_state.steps;
    // Recorded with the state so that restore() knows how much of the output belongs to it.
    m_state.output = m_output.size();
    m_step = nullptr;
    return s;
}

// Finds the frame that holds a variable declared at a given level by following parents, the frames
// of the enclosing routines, not those of the callers. From a level 2 routine, a level 1 variable
// is one parent away. The level must be at least 1: the main program has no routine to look up,
// and slotOf handles level 0 itself.
int Machine::frameBase(int level) const {
    std::size_t f = m_state.frames.size() - 1;
    while (m_program->routines[static_cast<std::size_t>(m_state.frames[f].routine)].level != level)
        f = static_cast<std::size_t>(m_state.frames[f].parent);
    return m_state.frames[f].base;
}

// Works out the absolute cell an expression names, after checking each index against its bounds.
// When asked, it also gives the offset from the variable's first cell, which storeAt needs to find
// the element's type and name.
int Machine::slotOf(const Expr& e, int* cell) {
    const Variable& var = variableOf(*m_program, e);
    int slot = var.level == 0 ? var.slot : frameBase(var.level) + var.slot;
    // A reference parameter's cell holds the slot of the real variable. One hop is enough, since
    // argumentsOf stores a slot that is already followed to its end.
    if (var.reference)
        slot = static_cast<int>(m_state.values[static_cast<std::size_t>(slot)]);
    const int first = slot;
    if (!e.args.empty()) {
        const Type* type = var.type;
        // While this is above zero, variables read by an index are neither marked as read nor
        // listed among a condition's values: for a[i] the element is shown, not i.
        ++m_indexDepth;
        for (const auto& indexExpr : e.args) {
            const std::int64_t index = evaluate(*indexExpr);
            if (index < type->low || index > type->high) {
                --m_indexDepth;
                fail(Code::IndexOutOfRange,
                     {type->index->indexText(index), var.name, type->index->indexText(type->low),
                      type->index->indexText(type->high)});
            }
            // Each index moves by the size of what it selects. For an array [1..3, 0..4] of
            // integer, a[2, 3] is (2 - 1) * 5 + (3 - 0) * 1 = 8 cells from the start.
            slot += static_cast<int>((index - type->low) * type->element->cells);
            type = type->element;
        }
        --m_indexDepth;
    }
    if (cell)
        *cell = slot - first;
    return slot;
}

// Turns an error of the integer arithmetic into a run-time failure, so that callers can use the
// result as a plain value.
std::int64_t Machine::checked(const IntegerResult& result) {
    if (result.error)
        fail(*result.error, result.args);
    return result.value;
}

// Keeps the bit pattern and does not convert the number: 1.0 is stored as 0x3FF0000000000000, not
// as 1. Reading it back takes the opposite bit_cast.
std::int64_t realBits(double x) {
    return std::bit_cast<std::int64_t>(x);
}

// Turns an error of the real arithmetic into a failure. The error cases need no break, because
// fail() throws.
long double Machine::real(const RealResult& result, const Expr& e) {
    switch (result.error) {
    case RealError::None:
    case RealError::InvalidNumber:
        break;
    case RealError::ZeroDivide:
        fail(Code::DivisionByZero);
    case RealError::FloatOverflow:
        fail(Code::RealOverflow);
    case RealError::InvalidOperation:
        fail(Code::InvalidReal, {textOf(m_program->source.text, e.place)});
    }
    return result.value;
}

// A real expression's value, in extended where Free Pascal computes one.
long double Machine::evaluateReal(const Expr& e) {
    // An integer operand in a real expression is evaluated as an integer and then widened.
    if (e.type != ValueType::Real)
        return static_cast<long double>(evaluate(e));
    if (e.constant) {
        if (m_leaves && m_indexDepth == 0 && e.kind == ExprKind::Name)
            m_leafValues.emplace_back(&e, realBits(static_cast<double>(e.real)));
        return e.real;
    }
    switch (e.kind) {
    case ExprKind::Name:
    case ExprKind::Index:
        // evaluate() gives a real variable as its bits, so they are cast back here; an ordinary
        // conversion would treat the pattern as a large integer.
        return std::bit_cast<double>(evaluate(e));
    case ExprKind::Unary: {
        const long double v = evaluateReal(*e.args[0]);
        return e.op == Tok::Minus ? -v : v;
    }
    case ExprKind::Binary: {
        const long double x = evaluateReal(*e.args[0]);
        const long double y = evaluateReal(*e.args[1]);
        const char op = e.op == Tok::Plus    ? '+'
                        : e.op == Tok::Minus ? '-'
                        : e.op == Tok::Star  ? '*'
                                             : '/';
        // Without extended precision both operands are rounded to double before the operation, not
        // only the result after it, so that the digits come out as double arithmetic gives them.
        if (!e.extended)
            return real(realBinary(op, static_cast<double>(x), static_cast<double>(y)), e);
        if (op == '/' && y == 0)
            fail(Code::DivisionByZero);
        return op == '+' ? x + y : op == '-' ? x - y : op == '*' ? x * y : x / y;
    }
    case ExprKind::Call:
        break;
    default:
        return 0;
    }
    if (e.routine >= 0)
        return std::bit_cast<double>(userCall(e));
    // Pi takes no argument, so it has to be answered before the first one is evaluated below.
    if (e.builtin == Builtin::Pi)
        return realPi();
    const long double v = evaluateReal(*e.args[0]);
    switch (e.builtin) {
    case Builtin::Abs:
        return e.extended ? (v < 0 ? -v : v) : realAbs(static_cast<double>(v));
    case Builtin::Sqr:
        return real(realSqr(static_cast<double>(v)), e);
    case Builtin::Sqrt:
        return real(realSqrt(static_cast<double>(v)), e);
    case Builtin::Frac:
        return realFrac(v);
    case Builtin::Int:
        return realInt(v);
    case Builtin::Ln:
        return real(realLn(v), e);
    case Builtin::Exp:
        return real(realExp(v), e);
    case Builtin::Sin:
        return real(realSin(v), e);
    case Builtin::Cos:
        return real(realCos(v), e);
    case Builtin::Arctan:
        return real(realArctan(v), e);
    default:
        return 0;
    }
}

// What a cell of a type holds for a value: a real's bits, rounded to a double.
std::int64_t Machine::valueFor(const Type& type, const Expr& value) {
    // Ordinals are passed on unchecked; their range is checked where they are stored or bound to a
    // parameter.
    if (!type.isReal())
        return evaluate(value);
    const long double x = evaluateReal(value);
    // Rounding to the double a cell can hold may itself report an error, which real() turns into a
    // failure at this expression.
    return realBits(static_cast<double>(real(toDouble(x), value)));
}

// Gives any expression as the 64-bit value a cell would hold. It and evaluateReal call each other:
// names, indexed variables and user functions are left out of the test below, because evaluateReal
// fetches those through cells and would otherwise come straight back here.
std::int64_t Machine::evaluate(const Expr& e) {
    // A real expression is its double's bits here; its extended value comes from evaluateReal.
    if (e.type == ValueType::Real && e.kind != ExprKind::Name && e.kind != ExprKind::Index &&
        !(e.kind == ExprKind::Call && e.routine >= 0))
        return realBits(static_cast<double>(evaluateReal(e)));
    if (e.constant) {
        if (m_leaves && m_indexDepth == 0 && e.kind == ExprKind::Name)
            m_leafValues.emplace_back(&e, e.value);
        return e.value;
    }
    switch (e.kind) {
    case ExprKind::Number:
    case ExprKind::RealNumber:
    case ExprKind::Text:
        return e.value;
    case ExprKind::Name:
    case ExprKind::Index: {
        const int slot = slotOf(e);
        const std::int64_t v = m_state.values[static_cast<std::size_t>(slot)];
        // Reads inside an index are left out of the step's record. A condition also collects the
        // values of its operands here, for conditionValues.
        if (m_indexDepth == 0) {
            mark(slot, Mark::Read);
            if (m_leaves)
                m_leafValues.emplace_back(&e, v);
        }
        return v;
    }
    case ExprKind::Unary: {
        const std::int64_t v = evaluate(*e.args[0]);
        // For a Boolean, not swaps 0 and 1; for an integer it goes to integerUnary with the
        // operand's width.
        if (e.op == Tok::Not && e.type == ValueType::Boolean)
            return v == 0 ? 1 : 0;
        return checked(integerUnary(e.op, v, e.args[0]->width));
    }
    case ExprKind::Binary: {
        const bool boolean = e.args[0]->type == ValueType::Boolean;
        // Free Pascal's default: and, or stop as soon as the result is known.
        if (boolean && (e.op == Tok::And || e.op == Tok::Or)) {
            const std::int64_t l = evaluate(*e.args[0]);
            // For and, a left side of 0 makes both comparisons true and settles the result as 0.
            // For or, a left side of 1 makes both false, which are again equal, and settles it as
            // 1. Otherwise the right side is the result.
            if ((e.op == Tok::And) == (l == 0))
                return l;
            return evaluate(*e.args[1]);
        }
        // Real operands are reduced to -1, 0 or 1 and the operator is applied to that and 0: 2.5 <
        // 3.0 becomes -1 < 0, which is true. An integer on one side is widened first.
        if (e.args[0]->type == ValueType::Real || e.args[1]->type == ValueType::Real) {
            const long double x = evaluateReal(*e.args[0]);
            const long double y = evaluateReal(*e.args[1]);
            return integerBinary(e.op,
                                 x < y   ? -1
                                 : x > y ? 1
                                         : 0,
                                 Width::Signed64, 0, Width::Signed64)
                .value;
        }
        // Left before right, in separate statements: C++ leaves the order of function arguments
        // open, and logged call results are matched by their position.
        const std::int64_t x = evaluate(*e.args[0]);
        const std::int64_t y = evaluate(*e.args[1]);
        return checked(integerBinary(e.op, x, e.args[0]->width, y, e.args[1]->width));
    }
    case ExprKind::Call:
        return e.routine >= 0 ? userCall(e) : call(e);
    }
    return 0;
}

// Returned by reference, since the start of a loop writes the limit and each later round compares
// with it.
std::int64_t& Machine::limit(const Op& op) {
    // A routine's loop keeps its limit in the frame: each active call has its own.
    if (op.routine >= 0)
        return m_state.values[static_cast<std::size_t>(m_state.frames.back().base + op.loop)];
    return m_state.limits[static_cast<std::size_t>(op.loop)];
}

// Moves the log position past the new entry as well. In random(6) + random(6), the second draw
// would otherwise find the first one's entry and repeat it.
std::int64_t Machine::logged(int from, std::int64_t value) {
    Frame& frame = m_state.frames.back();
    frame.log.push_back(value);
    frame.logFrom.push_back(from);
    ++m_logAt;
    return value;
}

// Either takes the call's result from the log or enters the routine and suspends the statement.
// For f(1) + g(2), the first run enters f, the second takes f's result and enters g, and the third
// takes both and adds them.
std::int64_t Machine::userCall(const Expr& e) {
    if (m_suspend)
        return 0;
    // The arguments first, as their own calls come first in the log.
    Arguments arguments = argumentsOf(e.routine, &e.args, nullptr);
    // An argument may have entered a call of its own. That one must return first, so this call is
    // left for a later run.
    if (m_suspend)
        return 0;
    const Frame& frame = m_state.frames.back();
    if (m_logAt < frame.log.size())
        return frame.log[m_logAt++];
    // The return address is the statement itself, not the one after it, so that it runs again with
    // the result in the log.
    enter(e.routine, std::move(arguments), true, m_state.pc);
    const Routine& r = m_program->routines[static_cast<std::size_t>(e.routine)];
    std::string text = r.name;
    // Fetched again, since adding a frame may have moved the others in memory. The values shown
    // are those in the new frame's cells; arrays and references are shown as written in the
    // source.
    const Frame& callee = m_state.frames.back();
    for (std::size_t i = 0; i < r.params.size(); ++i) {
        const Variable& param = m_program->locals[static_cast<std::size_t>(r.params[i])];
        text += i == 0 ? "(" : ", ";
        text += param.array || param.reference
                    ? textOf(m_program->source.text, e.args[i]->place)
                    : param.type->valueText(
                          m_state.values[static_cast<std::size_t>(callee.base + param.slot)]);
    }
    // Set last, because enter() does nothing once a call is pending. From here on store(), write()
    // and fail() hold back for the rest of this run, and the 0 returned is only a placeholder.
    m_suspend = Suspension{e.routine, r.params.empty() ? text : text + ")"};
    return 0;
}

// Evaluates the arguments into a separate block the size of the new frame, without touching the
// cells of the machine. They come from an expression's arguments or from a statement's items,
// whichever pointer is not null.
Machine::Arguments Machine::argumentsOf(int routine, const std::vector<std::unique_ptr<Expr>>* args,
                                        const std::vector<WriteItem>* items) {
    const Routine& r = m_program->routines[static_cast<std::size_t>(routine)];
    const auto arg = [&](std::size_t i) -> const Expr& {
        return args ? *(*args)[i] : *(*items)[i].value;
    };
    // The arguments first, in the caller's frame; the new frame's cells after.
    Arguments result;
    std::vector<std::int64_t>& cells = result.cells;
    std::vector<std::uint8_t>& given = result.given;
    cells.assign(static_cast<std::size_t>(r.cells), 0);
    // The routine's own variables start as zero and not given; the loop below marks the parameters
    // as given.
    given.assign(static_cast<std::size_t>(r.cells), 0);
    for (std::size_t i = 0; i < r.params.size(); ++i) {
        const Variable& param = m_program->locals[static_cast<std::size_t>(r.params[i])];
        const auto at = static_cast<std::size_t>(param.slot);
        given[at] = 1;
        if (param.reference) {
            const int saved = m_indexDepth;
            m_indexDepth = 1;
            // A reference gets the variable's absolute slot, not its value. If the argument is
            // itself a reference parameter, slotOf has already followed it, so references do not
            // form chains.
            cells[at] = slotOf(arg(i));
            m_indexDepth = saved;
        } else if (param.array) {
            const int saved = m_indexDepth;
            m_indexDepth = 1;
            const auto from = static_cast<std::size_t>(slotOf(arg(i)));
            m_indexDepth = saved;
            // An array passed by value is copied whole, together with which elements were given,
            // so an element unset in the caller is still unset in the callee.
            for (int c = 0; c < param.cells(); ++c) {
                cells[at + static_cast<std::size_t>(c)] = m_state.values[from + c];
                given[at + static_cast<std::size_t>(c)] = m_state.given[from + c];
                mark(static_cast<int>(from) + c, Mark::Read);
            }
        } else {
            const std::int64_t value = valueFor(*param.type, arg(i));
            // An argument must fit the parameter's type: 11 passed to a parameter of type 1..10
            // fails here, before the call is entered. Reals are exempt, since ordinal bounds mean
            // nothing for them.
            if (!param.type->isReal() && (value < param.type->low || value > param.type->high))
                outOfRange(value, *param.type);
            cells[at] = value;
        }
    }
    return result;
}

// Puts a new frame on top, with its cells directly after the present ones. The expression flag
// tells the return whether the caller waits for a value in its log. Nothing happens if an
// argument's own call is still pending.
void Machine::enter(int routine, Arguments arguments, bool expression, int returnPc) {
    if (m_suspend)
        return;
    const Routine& r = m_program->routines[static_cast<std::size_t>(routine)];
    // The main program's frame is counted in size() too, so exactly kMostFrames calls can be
    // active and the next one fails.
    if (m_state.frames.size() > static_cast<std::size_t>(kMostFrames))
        fail(Code::RecursionTooDeep, {std::to_string(kMostFrames)});
    Frame frame;
    frame.routine = routine;
    // Taken before the cells are added: the present size is the index the first of them will get.
    frame.base = static_cast<int>(m_state.values.size());
    frame.returnPc = returnPc;
    frame.expression = expression;
    // The frame of the routine it is declared in: the nearest active one a level up.
    std::size_t parent = m_state.frames.size() - 1;
    // Skips frames at the routine's own level or deeper. A level 1 routine that calls itself ends
    // at the main program each time, however deep it is, while a level 2 routine called by the one
    // around it gets the caller as its parent.
    while (m_state.frames[parent].routine >= 0 &&
           m_program->routines[static_cast<std::size_t>(m_state.frames[parent].routine)].level >=
               r.level)
        parent = static_cast<std::size_t>(m_state.frames[parent].parent);
    frame.parent = static_cast<int>(parent);
    m_state.values.insert(m_state.values.end(), arguments.cells.begin(), arguments.cells.end());
    m_state.given.insert(m_state.given.end(), arguments.given.begin(), arguments.given.end());
    m_state.frames.push_back(std::move(frame));
}

// Built-in functions that give an ordinal. Those with a real result are handled in evaluateReal.
std::int64_t Machine::call(const Expr& e) {
    // Their argument is real, so it must not go through evaluate() below, which would give its
    // bits.
    if (e.builtin == Builtin::Round || e.builtin == Builtin::Trunc) {
        const long double x = evaluateReal(*e.args[0]);
        const RealToInteger r = e.builtin == Builtin::Round ? realRound(x) : realTrunc(x);
        if (r.error != RealError::None)
            fail(Code::InvalidReal, {textOf(m_program->source.text, e.place)});
        return r.value;
    }
    const std::int64_t v = evaluate(*e.args[0]);
    switch (e.builtin) {
    case Builtin::Abs:
        return checked(integerFunction("abs", v, e.args[0]->width));
    case Builtin::Sqr:
        return checked(integerFunction("sqr", v, e.args[0]->width));
    case Builtin::Odd:
        // Compared with 0 and not with 1, because the remainder of a negative number is negative:
        // -3 % 2 is -1.
        return v % 2 != 0;
    case Builtin::Ord:
        return v;
    case Builtin::Succ:
    case Builtin::Pred: {
        // Computed in 64 bits and then held to the bounds of Boolean or Char: succ of character
        // 255 gives 256 and fails. For other types the range is checked on storing.
        const std::int64_t r =
            checked(integerBinary(e.builtin == Builtin::Succ ? Tok::Plus : Tok::Minus, v,
                                  Width::Signed64, 1, Width::Signed64));
        if (e.type == ValueType::Boolean && (r < 0 || r > 1))
            outOfRange(r, *m_program->types.boolean());
        if (e.type == ValueType::Char && (r < 0 || r > 255))
            outOfRange(r, *m_program->types.character());
        return r;
    }
    case Builtin::Chr:
        if (v < 0 || v > 255)
            outOfRange(v, *m_program->types.character());
        return v;
    case Builtin::Upcase:
        return ordOf(charUpcase(chrOf(static_cast<int>(v))));
    case Builtin::Random:
        break;
    default:
        return 0;
    }
    // The range may be a placeholder here, and a number drawn now would be used up for nothing.
    if (m_suspend)
        return 0;
    // Drawn once: a statement that runs again after a call takes the same number.
    if (m_logAt < m_state.frames.back().log.size())
        return m_state.frames.back().log[m_logAt++];
    // No number is drawn for an empty range, but the 0 is logged all the same, to keep later log
    // entries in their places on a rerun.
    if (v <= 0)
        return logged(-1, 0);
    int drawn = 0;
    // m_draws holds the numbers drawn so far and the state counts how many of them it has used.
    // After going back from 5 draws to a state with 3, the next two come from the list, and only
    // then is a new one drawn.
    if (m_state.draws < m_draws.size()) {
        drawn = m_draws[m_state.draws];
    } else {
        // The generator draws below a 32-bit range; a wider one is drawn from as far as it
        // reaches.
        drawn = m_draw ? m_draw(static_cast<int>(std::min<std::int64_t>(v, kMost))) : 0;
        m_draws.push_back(drawn);
    }
    ++m_state.draws;
    // Brings the number into the range whatever its source gave: a 7 with a range of 5 becomes 4.
    return logged(-1, std::clamp<std::int64_t>(drawn, 0, v - 1));
}

// The index is evaluated here, after the value the caller passes in, so calls in the value come
// first in the log.
void Machine::store(const Expr& target, std::int64_t value) {
    if (m_suspend)
        return;
    int cell = 0;
    const int slot = slotOf(target, &cell);
    storeAt(target, slot, cell, value);
}

// Takes a slot already worked out, for callers that must not evaluate the index twice. The range
// is checked before the cell is written, so a failed assignment leaves the old value in place.
void Machine::storeAt(const Expr& target, int slot, int offset, std::int64_t value) {
    if (m_suspend)
        return;
    const Variable& var = variableOf(*m_program, target);
    const Type& type = var.array ? var.cellType(offset) : *var.type;
    if (!type.isReal() && (value < type.low || value > type.high))
        outOfRange(value, type);
    m_state.values[static_cast<std::size_t>(slot)] = value;
    m_state.given[static_cast<std::size_t>(slot)] = 1;
    mark(slot, Mark::Assigned);
    std::optional<int> cell;
    if (var.array)
        cell = offset;
    // The slot is kept beside the variable and offset, since through a reference the cell written
    // is not the variable's own.
    m_step->assigned.push_back({target.variable, target.local, cell, value, slot});
}

// Gives the text of one item without writing it. The value is evaluated first, then the width,
// then the decimals, the order in which their calls are logged.
std::string Machine::itemText(const WriteItem& item) {
    const Expr& e = *item.value;
    if (e.type == ValueType::Real) {
        const long double x = evaluateReal(e);
        const int width =
            item.width
                ? static_cast<int>(std::clamp<std::int64_t>(evaluate(*item.width), -32767, 32767))
                : kNoWidth;
        const int decimals = item.decimals ? static_cast<int>(std::clamp<std::int64_t>(
                                                 evaluate(*item.decimals), -32767, 32767))
                                           : -1;
        // Tested before the text is built, so that a width past the output limit does not first
        // make a string of that size.
        if (width > 0 && m_output.size() + static_cast<std::size_t>(width) > kMostOutput)
            fail(Code::OutputTooLarge, {std::to_string(kMostOutput)});
        return realText(x, width, decimals, e.extended ? RealKind::Extended : RealKind::Double);
    }
    if (e.type == ValueType::Char || e.kind == ExprKind::Text) {
        // Padded as Free Pascal pads its bytes, each Russian letter one.
        std::string bytes = e.type == ValueType::Char
                                ? std::string(1, chrOf(static_cast<int>(evaluate(e))))
                                : literalToCp1251(e.name).bytes;
        if (item.width) {
            const std::int64_t width = evaluate(*item.width);
            // A width only adds spaces on the left: 'ab' with width 5 gets three, and text longer
            // than its width is not cut.
            if (width > static_cast<std::int64_t>(bytes.size())) {
                if (m_output.size() + static_cast<std::size_t>(width) > kMostOutput)
                    fail(Code::OutputTooLarge, {std::to_string(kMostOutput)});
                bytes.insert(0, static_cast<std::size_t>(width) - bytes.size(), ' ');
            }
        }
        // Converted after padding, because a Russian letter takes two bytes in UTF-8 and would be
        // counted as two columns.
        return cp1251ToUtf8(bytes);
    }
    std::string text = e.kind == ExprKind::Text       ? e.name
                       : e.type == ValueType::Boolean ? valueText(evaluate(e), true)
                                                      : integerText(evaluate(e), e.width);
    if (item.width) {
        const std::int64_t width = evaluate(*item.width);
        if (width > static_cast<std::int64_t>(text.size())) {
            if (m_output.size() + static_cast<std::size_t>(width) > kMostOutput)
                fail(Code::OutputTooLarge, {std::to_string(kMostOutput)});
            text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
        }
    }
    return text;
}

// Adds to the whole output and to this step's share of it. Text that would pass the limit is
// refused whole.
void Machine::write(const std::string& text) {
    if (m_suspend)
        return;
    if (m_output.size() + text.size() > kMostOutput)
        fail(Code::OutputTooLarge, {std::to_string(kMostOutput)});
    m_output += text;
    m_step->written += text;
}

std::int64_t Machine::readNumber(const Expr& target) {
    // A reference into the state, so skipping blanks and taking the token moves the real input
    // position.
    std::size_t& at = m_state.input;
    while (at < m_input.size() && blank(m_input[at]))
        ++at;
    if (at >= m_input.size())
        fail(Code::InputExhausted);
    const std::size_t from = at;
    while (at < m_input.size() && !blank(m_input[at]))
        ++at;
    const std::string token = m_input.substr(from, at - from);
    std::size_t i = 0;
    bool negative = false;
    // The token has at least one character here, as the input had not ended and the next character
    // was not blank.
    if (token[0] == '+' || token[0] == '-') {
        negative = token[0] == '-';
        ++i;
    }
    // A sign with no digits after it is not a number.
    if (i == token.size())
        fail(Code::InputNotNumber, {token.substr(0, 40)});
    for (std::size_t d = i; d < token.size(); ++d)
        if (token[d] < '0' || token[d] > '9')
            fail(Code::InputNotNumber, {token.substr(0, 40)});
    // Up to 19 digits fit 64 bits; past them the number is named as it was typed.
    std::int64_t value = 0;
    bool large = false;
    for (; i < token.size() && !large; ++i) {
        const int digit = token[i] - '0';
        // Tests before multiplying, as signed overflow is undefined. With 922337203685477580 so
        // far, a digit 7 gives the limit 922337203685477580 and still fits; a digit 8 gives
        // 922337203685477579 and the number is too large.
        large = value > (std::numeric_limits<std::int64_t>::max() - digit) / 10;
        if (!large)
            value = value * 10 + digit;
    }
    if (large) {
        // Only numbers too long for 64 bits end here. One that fits but is outside the variable's
        // type is refused by store().
        const Type& type = typeOfTarget(*m_program, target);
        fail(Code::ValueOutOfRange,
             {token.substr(0, 40), type.name, type.indexText(type.low), type.indexText(type.high)});
    }
    return negative ? -value : value;
}

// Copies the condition's source text with each operand replaced by its value: x + 1 > y becomes 4
// + 1 > 2. An operand that was not evaluated has no value to show and keeps its name, as b does in
// (a > 0) and (b > 0) when a is 0.
std::string Machine::conditionValues(const Expr& e) {
    const std::string& text = m_program->source.text;
    // The text is copied from left to right, so the values are put in source order first.
    std::sort(m_leafValues.begin(), m_leafValues.end(), [](const auto& a, const auto& b) {
        return a.first->place.begin < b.first->place.begin;
    });
    std::string out;
    std::size_t at = e.place.begin;
    for (const auto& [leaf, value] : m_leafValues) {
        // A place that starts inside text already replaced is passed over; the length below would
        // otherwise wrap around.
        if (leaf->place.begin < at)
            continue;
        out.append(text, at, leaf->place.begin - at);
        out += leaf->type == ValueType::Real   ? realShort(std::bit_cast<double>(value))
               : leaf->type == ValueType::Char ? m_program->types.character()->indexText(value)
                                               : valueText(value, leaf->type == ValueType::Boolean);
        at = leaf->place.end;
    }
    if (e.place.end > at)
        out.append(text, at, e.place.end - at);
    return oneLine(out);
}

// Carries out one op and chooses the next. The position changes only at the very end, so an
// exception leaves it on this op. If a call was entered from an expression, step() then replaces
// it with the callee's entry.
void Machine::execute(const Op& op) {
    Step& s = *m_step;
    const Stmt& stmt = *op.stmt;
    int next = op.next;
    const auto assignedEffect = [&](Code code) {
        // Nothing is stored while a call the statement made runs.
        if (s.assigned.empty())
            return;
        const Assignment& a = s.assigned.back();
        const Variable& var = variableOf(*m_program, a);
        const int cell = a.cell.value_or(0);
        s.effect = {code, {var.cellName(cell), var.cellType(cell).valueText(a.value)}};
    };
    switch (op.kind) {
    case OpKind::Jump:
        break;
    case OpKind::Assign:
        s.kind = StepKind::Assign;
        // The value is complete before store() evaluates the target's index.
        store(*stmt.target, valueFor(typeOfTarget(*m_program, *stmt.target), *stmt.value));
        assignedEffect(Code::EffectAssigned);
        break;
    case OpKind::Write: {
        s.kind = StepKind::Write;
        // Every item's text first: a call in one runs the statement again, which must not
        // write twice; a run-time error still writes the items before it.
        std::vector<std::string> texts;
        const auto writeAll = [&] {
            for (const std::string& text : texts)
                write(text);
        };
        // Only a Failure is caught. A pending call leaves as Suspended, or makes write() do
        // nothing, so in both cases no item is written yet.
        try {
            for (const WriteItem& item : stmt.items)
                texts.push_back(itemText(item));
        } catch (const Failure&) {
            writeAll();
            throw;
        }
        writeAll();
        // Taken before the line end is added, so the effect shows just the text of the items.
        const std::string shown = s.written;
        const bool line = stmt.builtin == Builtin::Writeln;
        if (line)
            write("\n");
        if (!line)
            s.effect = {Code::EffectWrite, {shown}};
        else if (stmt.items.empty())
            s.effect = {Code::EffectNewLine, {}};
        else
            s.effect = {Code::EffectWriteLine, {shown}};
        break;
    }
    case OpKind::Read: {
        s.kind = StepKind::Read;
        std::string values;
        for (const WriteItem& item : stmt.items) {
            const Type& type = typeOfTarget(*m_program, *item.value);
            std::int64_t value = 0;
            if (type.kind == TypeKind::Char) {
                // A char is the next byte, a line's end too; past the end, #26 as fpc gives.
                value = m_state.input < m_input.size() ? ordOf(m_input[m_state.input++]) : 26;
            } else if (type.isReal()) {
                const RealRead r = readReal(m_input, m_state.input);
                if (r.error != RealError::None) {
                    // The input position has not moved, so the offending word is found separately:
                    // blanks are skipped, then at most 40 characters are taken for the message.
                    std::size_t from = m_state.input;
                    while (from < m_input.size() && blank(m_input[from]))
                        ++from;
                    std::size_t to = from;
                    while (to < m_input.size() && !blank(m_input[to]))
                        ++to;
                    fail(Code::InputNotReal,
                         {m_input.substr(from, std::min<std::size_t>(to - from, 40))});
                }
                m_state.input = r.next;
                value = realBits(r.value);
            } else {
                value = readNumber(*item.value);
            }
            // Recorded before storing, so a value outside the variable's range still shows as read
            // in the failed step.
            s.read.push_back(value);
            values += (values.empty() ? "" : ", ") + type.valueText(value);
            store(*item.value, value);
        }
        // Drops the rest of the line and its end after the items are read. At the end of the input
        // there is nothing to drop, and that is no error.
        if (stmt.builtin == Builtin::Readln) {
            std::size_t& at = m_state.input;
            while (at < m_input.size() && m_input[at] != '\n')
                ++at;
            if (at < m_input.size())
                ++at;
            s.effect = stmt.items.empty() ? Message{Code::EffectSkipLine, {}}
                                          : Message{Code::EffectReadLine, {values}};
        } else {
            s.effect = {Code::EffectRead, {values}};
        }
        break;
    }
    case OpKind::Randomize:
        s.kind = StepKind::Randomize;
        s.effect = {Code::EffectRandomize, {}};
        break;
    case OpKind::Clear:
        s.kind = StepKind::Clear;
        s.effect = {Code::EffectClear, {}};
        break;
    case OpKind::IncDec: {
        s.kind = StepKind::IncDec;
        const Expr& target = *stmt.items[0].value;
        // The amount is evaluated before the target's index, and is 1 when left out.
        const std::int64_t by = stmt.items.size() > 1 ? evaluate(*stmt.items[1].value) : 1;
        // The index once, as Free Pascal evaluates it once.
        const int saved = m_indexDepth;
        m_indexDepth = 1;
        int cell = 0;
        const int slot = slotOf(target, &cell);
        m_indexDepth = saved;
        const std::int64_t now = m_state.values[static_cast<std::size_t>(slot)];
        // Added in 64 bits; storeAt then checks the sum against the variable's own type, so inc of
        // a 1..10 variable at 10 fails there.
        const std::int64_t result = checked(integerBinary(
            stmt.builtin == Builtin::Inc ? Tok::Plus : Tok::Minus, now, Width::Signed64, by,
            stmt.items.size() > 1 ? stmt.items[1].value->width : Width::Signed32));
        storeAt(target, slot, cell, result);
        assignedEffect(Code::EffectAssigned);
        break;
    }
    case OpKind::Case: {
        s.kind = StepKind::Case;
        const std::int64_t selector = evaluate(*op.condition);
        // Assumed until a label matches, so a selector that fits none goes on to the else part or
        // past the statement.
        next = op.other;
        std::optional<int> line;
        for (std::size_t arm = 0; arm < stmt.arms.size() && !line; ++arm)
            for (const auto& [low, high] : stmt.arms[arm].labels)
                if (selector >= low->value && selector <= (high ? high : low)->value) {
                    next = op.arms[arm];
                    line = stmt.arms[arm].body->place.line;
                    break;
                }
        const std::string& text = op.conditionText;
        const std::string value =
            op.condition->type == ValueType::Char
                ? m_program->types.character()->indexText(selector)
                : valueText(selector, op.condition->type == ValueType::Boolean);
        if (line)
            s.effect = {Code::EffectCase, {text, value, std::to_string(*line)}};
        else
            s.effect = {stmt.hasElse ? Code::EffectCaseElse : Code::EffectCaseNone, {text, value}};
        break;
    }
    case OpKind::ForStart: {
        const std::int64_t from = evaluate(*stmt.value);
        const std::int64_t to = evaluate(*stmt.limit);
        // Both bounds are converted to the variable's type first, whether the loop runs or not.
        const Type& type = typeOfTarget(*m_program, *stmt.target);
        for (const std::int64_t bound : {from, to})
            if (bound < type.low || bound > type.high)
                outOfRange(bound, type);
        // The limit is evaluated once and kept: changing a variable it was computed from does not
        // change the number of rounds.
        limit(op) = to;
        // With for i := 5 to 3, the loop is passed over and i keeps the value it had.
        if (stmt.downto ? from < to : from > to) {
            s.kind = StepKind::LoopSkipped;
            s.effect = {Code::EffectLoopSkipped, {std::to_string(from), std::to_string(to)}};
            next = op.other;
            break;
        }
        s.kind = StepKind::LoopStart;
        store(*stmt.target, from);
        assignedEffect(Code::EffectAssigned);
        break;
    }
    case OpKind::ForNext: {
        const Variable& var = variableOf(*m_program, *stmt.target);
        const Type& type = *var.type;
        const std::int64_t now = m_state.values[static_cast<std::size_t>(slotOf(*stmt.target))];
        const std::int64_t following = stmt.downto ? now - 1 : now + 1;
        // Compared before stepping, so a loop up to the last value of its type does not go past
        // it. For i := 1 to 3 ends when i is 3 and leaves 4 in it, but with i of type 0..3 it
        // leaves 3.
        if (now == limit(op)) {
            // As the window shows it: the value that ends the loop, where the type has it.
            s.kind = StepKind::LoopEnds;
            if (following >= type.low && following <= type.high)
                store(*stmt.target, following);
            s.effect = {Code::EffectLoopEnds, {var.name, std::to_string(following)}};
            next = op.other;
            break;
        }
        s.kind = StepKind::LoopNext;
        store(*stmt.target, following);
        assignedEffect(Code::EffectAssigned);
        break;
    }
    case OpKind::Condition: {
        s.kind = StepKind::Condition;
        // Switched on just for this evaluation, so that other statements do not collect values;
        // the list is emptied first, as an earlier condition may have filled it.
        m_leaves = true;
        m_leafValues.clear();
        const bool result = evaluate(*op.condition) != 0;
        m_leaves = false;
        s.condition = result;
        s.conditionText = op.conditionText;
        s.conditionValues = conditionValues(*op.condition);
        s.effect = {result ? Code::EffectTrue : Code::EffectFalse,
                    {s.conditionText, s.conditionValues}};
        next = result ? op.next : op.other;
        break;
    }
    case OpKind::Break:
        s.kind = StepKind::Break;
        s.effect = {Code::EffectBreak, {}};
        break;
    case OpKind::Continue:
        s.kind = StepKind::Continue;
        s.effect = {Code::EffectContinue, {}};
        break;
    case OpKind::Exit:
        s.kind = StepKind::Exit;
        if (op.routine < 0) {
            s.effect = {Code::EffectExit, {}};
            break;
        }
        if (!stmt.items.empty()) {
            const Routine& r = m_program->routines[static_cast<std::size_t>(op.routine)];
            Expr result;
            result.variable = r.result;
            result.local = true;
            store(result, valueFor(*m_program->locals[static_cast<std::size_t>(r.result)].type,
                                   *stmt.items[0].value));
        }
        // The frame is still active after this; it is the Return op that removes it.
        s.effect = {Code::EffectLeave,
                    {m_program->routines[static_cast<std::size_t>(op.routine)].name}};
        break;
    case OpKind::Call: {
        s.kind = StepKind::Call;
        s.routine = stmt.routine;
        // Unlike a call in an expression, this one returns to the following op and leaves nothing
        // in the log, so the statement does not run again.
        enter(stmt.routine, argumentsOf(stmt.routine, nullptr, &stmt.items), false, op.next);
        const Routine& r = m_program->routines[static_cast<std::size_t>(stmt.routine)];
        std::string text = r.name;
        const Frame& callee = m_state.frames.back();
        for (std::size_t i = 0; i < r.params.size(); ++i) {
            const Variable& param = m_program->locals[static_cast<std::size_t>(r.params[i])];
            text += i == 0 ? "(" : ", ";
            text += param.array || param.reference
                        ? textOf(m_program->source.text, stmt.items[i].value->place)
                        : param.type->valueText(
                              m_state.values[static_cast<std::size_t>(callee.base + param.slot)]);
        }
        s.effect = {Code::EffectCall, {r.params.empty() ? text : text + ")"}};
        next = r.entry;
        break;
    }
    case OpKind::Return: {
        s.kind = StepKind::Return;
        s.routine = op.routine;
        const Routine& r = m_program->routines[static_cast<std::size_t>(op.routine)];
        // A copy, as the frame is removed below while its base, return address and flag are still
        // needed.
        const Frame frame = m_state.frames.back();
        std::int64_t value = 0;
        if (r.function) {
            const Variable& result = m_program->locals[static_cast<std::size_t>(r.result)];
            // Read before the cells are cut off, since the result lives among them.
            value = m_state.values[static_cast<std::size_t>(frame.base + result.slot)];
            s.returned = value;
            s.effect = {Code::EffectReturn, {r.name, result.type->valueText(value)}};
        } else {
            s.effect = {Code::EffectReturnProcedure, {r.name}};
        }
        // The frame's cells are the last ones, so cutting back to its base removes exactly this
        // call's variables.
        m_state.values.resize(static_cast<std::size_t>(frame.base));
        m_state.given.resize(static_cast<std::size_t>(frame.base));
        m_state.frames.pop_back();
        // The caller's frame is on top again. Its log gets the value, and the return address leads
        // back to the statement that will pick it up.
        if (frame.expression) {
            m_state.frames.back().log.push_back(value);
            m_state.frames.back().logFrom.push_back(op.routine);
        }
        next = frame.returnPc;
        break;
    }
    case OpKind::End:
        s.kind = StepKind::End;
        s.effect = {Code::EffectEnd, {}};
        m_state.finished = true;
        break;
    }
    m_state.pc = next;
}

} // namespace pascal
