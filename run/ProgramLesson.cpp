/*
 * Turns a recorded run of a Pascal program into what a lesson shows: numbered steps, running
 * counts, the values dealt or read, and questions about the next statement with their answers and
 * reasons. ProgramLesson reads its ProgramRun afresh at each call and keeps only derived data. Of
 * that, the furthest position and the counts are tied to the run's number and start over when it
 * changes. A question goes from prompt, which checks that a statement is on show, to promptAfter,
 * which needs only a record and a position and looks ahead in that record.
 */
#include "ProgramLesson.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace run {

namespace {

constexpr const char* kContext = "Questions";

lesson::Words words(const char* pattern, std::vector<std::string> args = {}) {
    return {kContext, pattern, std::move(args), false};
}

// Yes, no, true and false are words; numbers and program text stand as they are.
lesson::Words truth(bool value) {
    return words(value ? QT_TRANSLATE_NOOP("Questions", "true")
                       : QT_TRANSLATE_NOOP("Questions", "false"));
}

// The text goes in as the argument of "%1", so it is never itself used as a pattern.
lesson::Words plain(std::string text) {
    return {kContext, "%1", {std::move(text)}, false};
}

// Line breaks are cut only at the end: " 12\r\n" gives "12", while "\n12" keeps its break and so
// is no number to integerIn.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<std::int64_t> integerIn(const std::string& text) {
    const std::string number = trimmed(text);
    std::int64_t value = 0;
    const char* end = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(number.data(), end, value);
    // from_chars stops at the first character it cannot use, so ptr must have reached the end: "3
    // 4" and "3.5" give nothing, and neither does a number too big for 64 bits.
    if (number.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The line a statement goes on to from op `index`, through the jumps; 0 past the program.
int lineFrom(const pascal::Program& program, int index) {
    for (int hops = 0; index >= 0 && index < static_cast<int>(program.ops.size()); ++hops) {
        const pascal::Op& op = program.ops[static_cast<std::size_t>(index)];
        // Jumps that lead only to each other would go round for ever, so after more hops than the
        // program has ops the line of the jump itself is taken.
        if (op.kind != pascal::OpKind::Jump || hops > static_cast<int>(program.ops.size()))
            return op.line;
        index = op.next;
    }
    return 0;
}

// The right value among values a learner could mistake it for, smallest first.
void offerValues(lesson::Question& q, std::int64_t right,
                 const std::vector<std::int64_t>& mistakes) {
    // The right value goes in first, so the limit of three cannot shut it out. Mistakes follow in
    // the order given, and neighbours of the right value fill what is left. Right 6 with mistakes
    // 2 and 3 offers 2, 3, 6; right 5 with the mistake 4 is filled up with 6.
    std::vector<std::int64_t> values{right};
    const auto offer = [&values](std::int64_t v) {
        if (values.size() < 3 && std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
    };
    for (std::int64_t v : mistakes)
        offer(v);
    for (std::int64_t v : {right + 1, right - 1, right + 2})
        offer(v);
    std::sort(values.begin(), values.end());
    for (std::int64_t v : values)
        q.answers.push_back(plain(std::to_string(v)));
    // Looked up after the sort, which moves the right value from the front: in 2, 3, 6 the right 6
    // has index 2.
    q.right = static_cast<int>(std::find(values.begin(), values.end(), right) - values.begin());
}

std::string lineText(const pascal::Program& program, int line) {
    std::string text = trimmed(program.source.line(line));
    while (!text.empty() && text.back() == ';')
        text.pop_back();
    return text;
}

} // namespace

lesson::Words wordsOf(const pascal::Message& message) {
    return {"Pascal", pascal::patternOf(message.code), message.args, true};
}

// Only a reference is kept, so the ProgramRun must outlive the lesson. ProgramRun passes itself
// here from its own constructor and is asked for its program at once, so the program must be set
// before the lesson is made.
ProgramLesson::ProgramLesson(const ProgramRun& run)
    : m_run(run), m_columns(traceColumns(run.program())) {
    for (const TraceColumn& column : m_columns) {
        std::string field;
        // The field is the name without its brackets: a[3] becomes a3.
        for (char c : column.name)
            if (c != '[' && c != ']')
                field += c;
        m_places.push_back({column.name, field});
    }
}

const std::vector<std::string>& ProgramLesson::listing() const {
    return m_run.program().source.lines;
}

long ProgramLesson::reached() const {
    if (!m_run.hasRun())
        return 0;
    if (m_furthestRun != m_run.run()) {
        m_furthestRun = m_run.run();
        m_furthest = 0;
    }
    // This takes the run's own position, as position() is 0 once the run is stopped. The maximum
    // is brought up to date only when this is called.
    m_furthest = std::max(m_furthest, m_run.position());
    return m_furthest;
}

// A stopped run reports 0, as if no statement were shown, though ProgramRun keeps its position so
// that Back can return to it.
long ProgramLesson::position() const {
    return m_run.stopped() ? 0 : m_run.position();
}

bool ProgramLesson::ended() const {
    return m_run.ended() || m_run.stopped();
}

// The record is used without a check, so this may be called only once a run has made one.
lesson::Step ProgramLesson::step(long n) const {
    TraceRow row = traceRow(*m_run.record(), m_columns, n);
    lesson::Step step;
    step.number = row.statement;
    step.line = row.line;
    step.statement = row.text;
    step.effect = wordsOf(row.effect);
    if (row.error)
        step.error = wordsOf(*row.error);
    step.values = std::move(row.values);
    for (pascal::Mark mark : row.marks)
        step.marks.push_back(mark == pascal::Mark::Assigned ? Mark::Assigned
                             : mark == pascal::Mark::Read   ? Mark::Read
                                                            : Mark::None);
    step.written = std::move(row.written);
    return step;
}

lesson::Counts ProgramLesson::counts(long statements) const {
    pascal::Record* record = m_run.record();
    if (!record)
        return {};
    // Asking past the record's end gives the totals at its end; a negative number counts as 0.
    statements = std::clamp(statements, 0L, record->size());
    // The counter and the list must start over together: entry n - 1 holds the totals after
    // statement n, and the list's size tells which statement the counter takes next.
    if (m_countedRun != m_run.run() || !m_counter) {
        m_countedRun = m_run.run();
        m_counter.emplace(m_run.program());
        m_counts.clear();
    }
    // With 5 statements counted, asking for 8 adds 6, 7 and 8; asking for 3 adds none and reads
    // index 2.
    for (long n = static_cast<long>(m_counts.size()) + 1; n <= statements; ++n) {
        m_counter->add(record->step(n), record->stateAfter(n).values);
        const pascal::Counts& c = m_counter->counts();
        m_counts.push_back({c.statements, c.comparisons, c.exchanges});
    }
    return statements == 0 ? lesson::Counts{} : m_counts[static_cast<std::size_t>(statements - 1)];
}

lesson::Prompt ProgramLesson::prompt() const {
    if (!m_run.hasRun() || position() == 0 || ended())
        return {std::nullopt, lesson::NoQuestion::NoRun};
    return promptAfter(*m_run.record(), m_run.position());
}

lesson::Words ProgramLesson::start() const {
    // What random gave and what read took, place by place: the class cannot know them otherwise.
    constexpr std::size_t kMostValues = 100;
    std::vector<std::string> dealt;
    std::vector<std::string> read;
    pascal::Record* record = m_run.hasRun() ? m_run.record() : nullptr;
    // Only statements already reached are searched, so values still to come are not given away.
    const long statements = record ? std::min(reached(), record->size()) : 0;
    // draws is a running total, so a statement drew if the total after it differs from the one
    // before. That test comes first: a Read statement that also draws is listed as dealt.
    std::size_t draws = record ? record->stateAfter(0).draws : 0;
    const pascal::Program& program = m_run.program();
    for (long n = 1; n <= statements; ++n) {
        const std::size_t drawn = record->stateAfter(n).draws;
        const pascal::Step step = record->step(n);
        std::vector<std::string>* into = drawn != draws                        ? &dealt
                                         : step.kind == pascal::StepKind::Read ? &read
                                                                               : nullptr;
        draws = drawn;
        if (!into)
            continue;
        for (const pascal::Assignment& a : step.assigned) {
            // Each list has its own limit. The ellipsis becomes entry 101, and a size above the
            // limit then marks the list as closed.
            if (into->size() == kMostValues) {
                into->push_back("…");
                break;
            }
            if (into->size() > kMostValues)
                break;
            const pascal::Variable& var = pascal::variableOf(program, a);
            into->push_back(var.cellName(a.cell.value_or(0)) + " = " +
                            var.cellType(a.cell.value_or(0)).shownValue(a.value));
        }
    }
    const auto joined = [](const std::vector<std::string>& values) {
        std::string text;
        for (const std::string& value : values)
            text += (text.empty() ? "" : ", ") + value;
        return text;
    };
    if (!dealt.empty() && !read.empty())
        return {"Worksheet",
                QT_TRANSLATE_NOOP("Worksheet", "Dealt by random: %1. Read: %2."),
                {joined(dealt), joined(read)},
                false};
    if (!dealt.empty())
        return {"Worksheet",
                QT_TRANSLATE_NOOP("Worksheet", "Dealt by random: %1."),
                {joined(dealt)},
                false};
    if (!read.empty())
        return {"Worksheet", QT_TRANSLATE_NOOP("Worksheet", "Read: %1."), {joined(read)}, false};
    // Nothing has been dealt or read so far, so the run's input is given as it was entered.
    const std::string& input = m_run.input();
    if (trimmed(input).empty())
        return {};
    return {"Worksheet", QT_TRANSLATE_NOOP("Worksheet", "The input: %1"), {trimmed(input)}, false};
}

// Statement n is the last one shown, so the question is about n + 1, and an n equal to the
// record's size leaves none to ask about. Statements that make no question break out of the switch
// to the last return.
lesson::Prompt promptAfter(pascal::Record& record, long n) {
    if (n < 0 || n >= record.size())
        return {std::nullopt, lesson::NoQuestion::NothingToPredict};
    const pascal::Program& program = record.program();
    const pascal::MachineState before = record.stateAfter(n);
    const pascal::Step s = record.step(n + 1);
    const std::size_t drawsAfter = record.stateAfter(n + 1).draws;
    // Tested before the draws, so a statement that draws and then fails gives NothingToPredict,
    // not RandomFill.
    if (s.error)
        return {std::nullopt, lesson::NoQuestion::NothingToPredict};
    if (drawsAfter != before.draws)
        return {std::nullopt, lesson::NoQuestion::RandomFill};

    lesson::Question q;
    q.statement = n + 1;
    q.line = s.line;
    q.text = s.statement;
    // With n = 4 in a record of 6, statement 5 is asked about and this is the line of statement 6.
    // In a record of 5 it is 0, and nextWords takes the text for the program's end.
    const int nextLine = n + 2 <= record.size() ? record.lineOf(n + 2) : 0;
    const auto nextWords = [&](const char* going, const char* ending,
                               std::vector<std::string> args) {
        if (nextLine == 0)
            return words(ending, std::move(args));
        // The line goes in last, so after one argument it fills %2 of the text.
        args.push_back(std::to_string(nextLine));
        return words(going, std::move(args));
    };
    // The values the statement reads, as they stand before it: the likeliest mistakes.
    std::vector<std::int64_t> readValues;
    // A slot that has not been given a value yet offers no mistake.
    for (const pascal::SlotMark& mark : s.marks)
        if (mark.mark == pascal::Mark::Read && before.given[static_cast<std::size_t>(mark.slot)])
            readValues.push_back(before.values[static_cast<std::size_t>(mark.slot)]);

    switch (s.kind) {
    case pascal::StepKind::Condition: {
        q.kind = lesson::QuestionKind::Condition;
        const bool value = s.condition.value_or(false);
        // The values are added only when they say more than the text: "i < n" with "2 < 5" shows
        // both, but "2 < 5" with the same values is shown once.
        if (s.conditionValues.empty() || s.conditionValues == s.conditionText)
            q.question =
                words(QT_TRANSLATE_NOOP("Questions", "%1: true or false?"), {s.conditionText});
        else
            q.question = words(QT_TRANSLATE_NOOP("Questions", "%1, that is %2: true or false?"),
                               {s.conditionText, s.conditionValues});
        q.answers = {truth(true), truth(false)};
        q.right = value ? 0 : 1;
        const std::string shown = s.conditionValues.empty() ? s.conditionText : s.conditionValues;
        q.why = value
                    ? nextWords(QT_TRANSLATE_NOOP("Questions", "%1 is true, so line %2 is next."),
                                QT_TRANSLATE_NOOP("Questions", "%1 is true, so the program ends."),
                                {shown})
                    : nextWords(QT_TRANSLATE_NOOP("Questions", "%1 is false, so line %2 is next."),
                                QT_TRANSLATE_NOOP("Questions", "%1 is false, so the program ends."),
                                {shown});
        // NothingToPredict is returned with a question as well as without one, so a caller must
        // test the question itself, not the reason.
        return {q, lesson::NoQuestion::NothingToPredict};
    }
    case pascal::StepKind::LoopStart:
    case pascal::StepKind::LoopNext:
    case pascal::StepKind::LoopEnds:
    case pascal::StepKind::LoopSkipped: {
        const pascal::Op& op = program.ops[static_cast<std::size_t>(s.op)];
        std::vector<int> lines{nextLine};
        for (int line : {lineFrom(program, op.next), lineFrom(program, op.other), op.line})
            if (line > 0 && std::find(lines.begin(), lines.end(), line) == lines.end())
                lines.push_back(line);
        // Ways that all share one line leave no choice, and the program's end has no line to
        // offer.
        if (nextLine == 0 || lines.size() < 2)
            return {std::nullopt, lesson::NoQuestion::NothingToPredict};
        std::sort(lines.begin(), lines.end());
        q.kind = lesson::QuestionKind::NextLine;
        q.question =
            words(QT_TRANSLATE_NOOP("Questions", "Which line runs after %1?"), {s.statement});
        for (int line : lines)
            q.answers.push_back(words(QT_TRANSLATE_NOOP("Questions", "line %1 (%2)"),
                                      {std::to_string(line), lineText(program, line)}));
        q.right = static_cast<int>(std::find(lines.begin(), lines.end(), nextLine) - lines.begin());
        const bool goesOn =
            s.kind == pascal::StepKind::LoopStart || s.kind == pascal::StepKind::LoopNext;
        if (goesOn && !s.assigned.empty())
            q.why = words(QT_TRANSLATE_NOOP("Questions",
                                            "%1 becomes %2, within the loop's bounds, so line %3 "
                                            "is next."),
                          {pascal::variableOf(program, s.assigned[0]).name,
                           std::to_string(s.assigned[0].value), std::to_string(nextLine)});
        else
            q.why = words(QT_TRANSLATE_NOOP("Questions",
                                            "The loop variable has passed its bound, so the loop "
                                            "ends and line %1 is next."),
                          {std::to_string(nextLine)});
        return {q, lesson::NoQuestion::NothingToPredict};
    }
    case pascal::StepKind::Assign:
    case pascal::StepKind::IncDec: {
        if (s.assigned.empty())
            break;
        const pascal::Assignment& a = s.assigned[0];
        const pascal::Variable& var = pascal::variableOf(program, a);
        // The answers offered are whole numbers near the right one: a real has none.
        if (var.cellType(a.cell.value_or(0)).isReal())
            break;
        const std::string name = var.cellName(a.cell.value_or(0));
        q.kind = lesson::QuestionKind::StoredValue;
        q.question = words(QT_TRANSLATE_NOOP("Questions", "What value will %1 give %2?"),
                           {s.statement, name});
        std::string value = var.cellType(a.cell.value_or(0)).shownValue(a.value);
        // A boolean has only two answers, so numbers near the right one would make no sense; value
        // becomes the same word for the explanation.
        if (var.cellType(a.cell.value_or(0)).boolean()) {
            value = a.value ? "true" : "false";
            q.answers = {truth(true), truth(false)};
            q.right = a.value ? 0 : 1;
        } else {
            // For x := x + 1 with x at 4 the right value is 5, the value read offers 4, and 6
            // fills the third place.
            offerValues(q, a.value, readValues);
        }
        // Built by hand because words() sets the last field to false and this one needs true.
        q.why = {kContext,
                 QT_TRANSLATE_NOOP("Questions", "%1 gives %2 the value %3."),
                 {s.statement, name, value},
                 true};
        return {q, lesson::NoQuestion::NothingToPredict};
    }
    case pascal::StepKind::Write: {
        // The whole written text must be one integer: "12" is asked about, "sum = 12" is not.
        const std::optional<std::int64_t> number = integerIn(s.written);
        if (!number)
            break;
        q.kind = lesson::QuestionKind::Written;
        q.question = words(QT_TRANSLATE_NOOP("Questions", "What number will %1 put on the screen?"),
                           {s.statement});
        offerValues(q, *number, readValues);
        q.why = words(QT_TRANSLATE_NOOP("Questions", "%1 puts %2 on the screen."),
                      {s.statement, std::to_string(*number)});
        return {q, lesson::NoQuestion::NothingToPredict};
    }
    default:
        break;
    }
    return {std::nullopt, lesson::NoQuestion::NothingToPredict};
}

} // namespace run
