#pragma once

#include "Counts.h"
#include "Lesson.h"
#include "ProgramRun.h"
#include "ProgramTrace.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace run {

// Any program's run in the lesson's terms: a place for each scalar variable and each cell, the
// record's statements as steps, and questions made from what the next statement does.
class ProgramLesson final : public lesson::Run {
public:
    explicit ProgramLesson(const ProgramRun& run);

    const std::vector<lesson::Place>& places() const override { return m_places; }
    const std::vector<std::string>& listing() const override;
    std::uint64_t run() const override { return m_run.run(); }
    long reached() const override;
    // The statement that the step limit stops counts too.
    long longest() const override { return m_run.stepLimit() + 1; }
    long position() const override;
    bool ended() const override;
    lesson::Step step(long n) const override;
    lesson::Counts counts(long statements) const override;
    lesson::Prompt prompt() const override;
    lesson::Words start() const override;

private:
    const ProgramRun& m_run;
    std::vector<TraceColumn> m_columns;
    std::vector<lesson::Place> m_places;
    // The furthest statement shown in the run: the trace keeps it after Back.
    mutable std::uint64_t m_furthestRun = 0;
    mutable long m_furthest = 0;
    // Counts of the run's first statements, taken once: the counter goes on from the last one
    // counted, so that each step of a long run costs one statement's counting.
    mutable std::uint64_t m_countedRun = 0;
    mutable std::optional<pascal::Counter> m_counter;
    mutable std::vector<lesson::Counts> m_counts;
};

// The words of a message of the language, translated in the context "Pascal".
lesson::Words wordsOf(const pascal::Message& message);

// The question before statement n + 1 of a record whose statement n is shown (0: none yet).
lesson::Prompt promptAfter(pascal::Record& record, long n);

} // namespace run
