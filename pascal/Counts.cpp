/*
 * Measures what a Pascal program does to its first array, and finds and replaces the constant that
 * sets that array's size. measure() steps a Machine until the array is filled, puts the given
 * values in its cells, then passes each further step to a Counter with the values after it. The
 * Counter keeps totals and a small state machine that recognises exchanges across three
 * consecutive steps. The size functions work on byte offsets into the text, so a SizeConstant
 * belongs only to the text it was found in.
 */
#include "Counts.h"

#include "Lexer.h"

#include <algorithm>

namespace pascal {

// Only a reference is kept, so the program must outlive the counter.
Counter::Counter(const Program& program) : m_program(program) {}

// An array owns a run of slots, its end excluded: one at slot 3 with 8 cells has slots 3 to 10.
bool Counter::isCell(int slot) const {
    return std::any_of(m_program.variables.begin(), m_program.variables.end(),
                       [slot](const Variable& var) {
                           return var.array && slot >= var.slot && slot < var.slot + var.cells();
                       });
}

void Counter::add(const Step& step, const std::vector<std::int64_t>& values) {
    ++m_counts.statements;
    std::vector<int> read;
    for (const SlotMark& m : step.marks)
        if (m.mark == Mark::Read)
            read.push_back(m.slot);
    if (step.condition &&
        std::any_of(read.begin(), read.end(), [this](int slot) { return isCell(slot); }))
        ++m_counts.comparisons;
    for (const Assignment& a : step.assigned)
        if (isCell(a.slot))
            ++m_counts.cellAssignments;

    // A step that assigns several places or none, or is not a plain assignment, cannot be part of
    // an exchange and resets the stage below.
    const bool assignsOne = step.kind == StepKind::Assign && step.assigned.size() == 1;
    const int target = assignsOne ? step.assigned.front().slot : -1;
    const auto value = [&values](int slot) { return values[static_cast<std::size_t>(slot)]; };
    // Third statement: cell q must now hold the value p had at the start, which is why that value
    // was saved. With p = 9 and q = 4, the steps leave t = 9, then p = 4, then q = 9, and one
    // exchange is counted.
    if (m_stage == 2 && assignsOne && target == m_second && read.size() == 1 &&
        read.front() == m_temporary && value(target) == m_firstValue) {
        ++m_counts.exchanges;
        m_stage = 0;
        return;
    }
    // Second statement: comparing values as well as slots rejects `a[p] := a[q] + 1`, which reads
    // one cell but does not copy it. When the source is p itself, its old value is compared, as
    // the new one would always match.
    if (m_stage == 1 && assignsOne && target == m_first && read.size() <= 1) {
        const int source = read.empty() ? m_first : read.front();
        if (isCell(source) && value(target) == (source == m_first ? m_firstValue : value(source))) {
            m_second = source;
            m_stage = 2;
            return;
        }
    }
    // A statement that breaks the pattern is not lost: it may be the `t := a[p]` that opens the
    // next one.
    m_stage = 0;
    if (assignsOne && !isCell(target) && read.size() == 1 && isCell(read.front())) {
        m_temporary = target;
        m_first = read.front();
        m_firstValue = value(target);
        m_stage = 1;
    }
}

std::optional<SizeConstant> sizeConstant(std::string_view text) {
    // A file's bytes as a window may pass them are read too: a byte-order mark and CR stand as
    // blanks, byte for byte, so that the places found are the text's own.
    Source source;
    source.text = std::string(text);
    if (source.text.starts_with("\xEF\xBB\xBF"))
        source.text.replace(0, 3, "   ");
    std::replace(source.text.begin(), source.text.end(), '\r', ' ');
    // Tokens up to a lexer's error still serve: the check reports the error itself.
    const std::vector<Token> tokens = lex(source).tokens;
    // The bounds test lets the pattern look ahead past the last token, where it simply fails to
    // match.
    const auto is = [&tokens](std::size_t i, Tok kind) {
        return i < tokens.size() && tokens[i].kind == kind;
    };
    bool constants = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        switch (tokens[i].kind) {
        case Tok::Const:
            constants = true;
            continue;
        case Tok::Var:
        case Tok::Type:
        case Tok::Label:
        case Tok::Begin:
        case Tok::Procedure:
        case Tok::Function:
            constants = false;
            continue;
        default:
            break;
        }
        // Keeps out an `n` inside another constant's expression, as in `b = n = 8;`.
        const bool declarationStarts =
            i > 0 && (is(i - 1, Tok::Const) || is(i - 1, Tok::Semicolon));
        // The semicolon right after the number is required, so `n = 8 + 1;` is passed over and the
        // search goes on.
        if (!constants || !declarationStarts || !is(i, Tok::Identifier) || tokens[i].key != "n" ||
            !is(i + 1, Tok::Equal) || !is(i + 2, Tok::Integer) || !is(i + 3, Tok::Semicolon))
            continue;
        const Token& number = tokens[i + 2];
        // Decimal digits only: $0A stays as written.
        if (number.text.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        return SizeConstant{number.begin, number.end, number.line, number.column};
    }
    return std::nullopt;
}

std::optional<std::string> withSize(std::string_view text, int size) {
    const std::optional<SizeConstant> constant = sizeConstant(text);
    if (!constant)
        return std::nullopt;
    return withSize(text, *constant, size);
}

std::string withSize(std::string_view text, const SizeConstant& constant, int size) {
    std::string sized(text.substr(0, constant.begin));
    sized += std::to_string(size);
    sized += text.substr(constant.end);
    return sized;
}

// With `n = 8;` set to 100 the number grows by two digits, so column 20 on that line goes back to
// 18. A shorter number moves columns the other way. Other lines are unaffected, because digits add
// no line break.
Message placedAsWritten(Message message, const SizeConstant& constant, int size) {
    if (message.line == constant.line && message.column > constant.column)
        message.column -= static_cast<int>(std::to_string(size).size()) -
                          static_cast<int>(constant.end - constant.begin);
    return message;
}

Measurement measure(std::shared_ptr<const Program> program, const std::vector<std::int32_t>& values,
                    std::string input, long stepLimit) {
    Measurement result;
    const auto array = std::find_if(program->variables.begin(), program->variables.end(),
                                    [](const Variable& var) { return var.array; });
    if (array == program->variables.end()) {
        result.problem = Measurement::Problem::NoArray;
        return result;
    }
    if (static_cast<std::size_t>(array->cells()) != values.size()) {
        result.problem = Measurement::Problem::WrongSize;
        return result;
    }
    const auto first = static_cast<std::size_t>(array->slot);
    const auto cells = values.size();
    Machine machine(
        program, std::move(input), [](int) { return 0; }, stepLimit);
    const auto filled = [&] {
        const auto& given = machine.state().given;
        return std::all_of(given.begin() + static_cast<std::ptrdiff_t>(first),
                           given.begin() + static_cast<std::ptrdiff_t>(first + cells),
                           [](std::uint8_t g) { return g != 0; });
    };
    // Runs the program's own dealing uncounted. The loop also ends when the program finishes or
    // fails first, which the next test tells apart.
    while (!machine.finished() && !filled())
        machine.step();
    if (!filled()) {
        result.problem = Measurement::Problem::NeverFilled;
        result.output = machine.output();
        result.error = machine.error();
        return result;
    }
    for (std::size_t i = 0; i < cells; ++i)
        machine.setValue(static_cast<int>(first + i), values[i]);
    Counter counter(*program);
    while (!machine.finished()) {
        // The step must be taken before the values are read, since the counter expects them as the
        // step left them.
        const Step step = machine.step();
        counter.add(step, machine.state().values);
    }
    // A run stopped by an error still reports its counts and cells up to that point; problem stays
    // None and only `error` shows it.
    result.counts = counter.counts();
    const auto& end = machine.state().values;
    for (std::size_t i = first; i < first + cells; ++i)
        result.cells.push_back(static_cast<std::int32_t>(end[i]));
    result.output = machine.output();
    result.error = machine.error();
    return result;
}

} // namespace pascal
