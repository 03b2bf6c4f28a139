/*
 * Presents a recorded run of the built-in program as lesson steps, counts and words. Steps, counts
 * and CSV are drawn from one cached trace table, which is brought up to the record on each access,
 * so callers never refresh it themselves. The record and run number come through virtual
 * functions, so the same code serves a live session and a finished record.
 */
#include "SessionLesson.h"

#include "Listing.h"
#include "Questions.h"
#include "Session.h"
#include "TraceExport.h"

BuiltInLesson::BuiltInLesson() {
    for (int i = 0; i < kVariables; ++i) {
        const TraceColumnInfo& column =
            kTraceColumns[columnIndex(columnOf(static_cast<Variable>(i)))];
        m_places.push_back({column.heading, column.name});
    }
    for (int line = 1; line <= kListingLines; ++line)
        m_listing.emplace_back(::listing()[line].text);
}

const TraceTable& BuiltInLesson::table() const {
    // Even a const call may append or replace rows here, so a reference to a row must not be kept
    // across calls.
    m_table.follow(record(), run());
    return m_table;
}

lesson::Step BuiltInLesson::step(long n) const {
    // Statements count from 1; 0 or a number past the record makes the row lookup throw
    // std::out_of_range.
    return lessonStep(table().row(static_cast<int>(n)));
}

lesson::Counts BuiltInLesson::counts(long statements) const {
    const TraceCounts counts = table().counts(static_cast<int>(statements));
    return {counts.statements, counts.comparisons, counts.exchanges};
}

lesson::Words BuiltInLesson::summary() const {
    return {"TraceWindow", QT_TRANSLATE_NOOP("TraceWindow", "The sort took %1, %2 and %3"), {}};
}

std::string BuiltInLesson::csv(const std::vector<lesson::Step>&) const {
    return CsvWriter::toString(table().rows());
}

lesson::Words BuiltInLesson::start() const {
    std::string dealt;
    for (int v : record().dealt)
        dealt += (dealt.empty() ? "" : ", ") + std::to_string(v);
    return {"Worksheet", QT_TRANSLATE_NOOP("Worksheet", "The array dealt: %1"), {dealt}, false};
}

std::uint64_t SessionLesson::run() const {
    return m_session.run();
}

long SessionLesson::position() const {
    return m_session.position();
}

bool SessionLesson::ended() const {
    return m_session.ended();
}

const RunRecord& SessionLesson::record() const {
    return m_session.record();
}

lesson::Prompt SessionLesson::prompt() const {
    lesson::Prompt prompt = lessonPrompt(promptOf(m_session));
    // The question concerns the statement about to run: with 4 shown, it is tied to statement 5.
    if (prompt.question)
        prompt.question->statement = m_session.position() + 1;
    return prompt;
}

lesson::Step lessonStep(const TraceRow& traced) {
    const TraceRow row = shownRow(traced);
    const auto fields = fieldsOf(row);
    lesson::Step step;
    step.number = row.step;
    step.line = row.line;
    step.statement = row.statement;
    step.effect = {"Phrase", row.effect.pattern, row.effect.args, false};
    for (int i = 0; i < kVariables; ++i) {
        const auto v = static_cast<Variable>(i);
        // A variable not yet assigned gives an empty string, which keeps values and marks the same
        // length.
        step.values.push_back(fields[columnIndex(columnOf(v))]);
        step.marks.push_back(row.mark(v));
    }
    step.written = row.output;
    return step;
}
