#pragma once

#include "Lesson.h"
#include "RunRecord.h"
#include "Trace.h"
#include "WholeNumber.h"

#include <string>
#include <vector>

class Session;

// The built-in program's run in the lesson's terms: its eight places (x, y, temp and the five
// cells, as its trace has always named them) and its trace rows as steps.
class BuiltInLesson : public lesson::Run {
public:
    BuiltInLesson();

    const std::vector<lesson::Place>& places() const override { return m_places; }
    const std::vector<std::string>& listing() const override { return m_listing; }
    long reached() const override { return record().size(); }
    long longest() const override { return kHighestStatementNumber; }
    lesson::Step step(long n) const override;
    lesson::Counts counts(long statements) const override;
    lesson::Words start() const override;
    bool complete() const override { return record().complete(); }
    // Its own words: the sort.
    lesson::Words summary() const override;
    // Its statements are all among the trace's least widths, its values single digits.
    std::vector<std::string> widestStatements() const override { return {}; }
    std::vector<std::string> widestValues() const override { return {"99"}; }
    // From its own rows, with its own header.
    std::string csv(const std::vector<lesson::Step>& steps) const override;

    // The built-in trace's own rows, which its CSV and page are written from.
    const TraceTable& table() const;

protected:
    virtual const RunRecord& record() const = 0;

private:
    std::vector<lesson::Place> m_places;
    std::vector<std::string> m_listing;
    mutable TraceTable m_table;
};

// The session's run as it goes, with its own questions.
class SessionLesson final : public BuiltInLesson {
public:
    explicit SessionLesson(const Session& session) : m_session(session) {}

    std::uint64_t run() const override;
    long position() const override;
    bool ended() const override;
    lesson::Prompt prompt() const override;

protected:
    const RunRecord& record() const override;

private:
    const Session& m_session;
};

// A whole recorded run, as printed: every statement reached, none shown.
class RecordLesson final : public BuiltInLesson {
public:
    explicit RecordLesson(const RunRecord& record) : m_record(record) {}

    std::uint64_t run() const override { return 1; }
    long position() const override { return 0; }
    bool ended() const override { return true; }
    lesson::Prompt prompt() const override { return {std::nullopt, lesson::NoQuestion::NoRun}; }

protected:
    const RunRecord& record() const override { return m_record; }

private:
    const RunRecord& m_record;
};

// A row of the built-in trace as a step, as the table shows it.
lesson::Step lessonStep(const TraceRow& row);
