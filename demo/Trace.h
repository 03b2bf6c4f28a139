#pragma once

#include "Mark.h"
#include "OneBased.h"
#include "Phrase.h"
#include "Ports.h"
#include "RunRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The variables of the demonstrated program, in the trace table's column order.
enum class Variable { X, Y, Temp, M1, M2, M3, M4, M5 };
constexpr int kVariables = 8;

// One executed statement of a run and the program's variables after it.
struct TraceRow {
    int step = 0;
    // The listing line; the end of the program is its last line, "end.".
    int line = 0;
    std::string statement;
    // What it did in words: the announcement without the statement in front.
    Phrase effect;
    // Empty while the variable has not been assigned in this run.
    std::array<std::optional<int>, kVariables> values{};
    std::array<Mark, kVariables> marks{};
    // What it added to the screen; line breaks as CR LF.
    std::string output;

    const std::optional<int>& value(Variable v) const { return values[index(v)]; }
    Mark mark(Variable v) const { return marks[index(v)]; }
    static std::size_t index(Variable v) { return static_cast<std::size_t>(v); }

    friend bool operator==(const TraceRow&, const TraceRow&) = default;
};

struct TraceCounts {
    int statements = 0;
    // Executions of "if m[x]>m[y] then".
    int comparisons = 0;
    // Completed exchanges: executions of "m[y] := temp;".
    int exchanges = 0;

    friend bool operator==(const TraceCounts&, const TraceCounts&) = default;
};

// The trace table of one run, built from its record and kept up with it row by row.
class TraceTable {
public:
    enum class Change { None, Grew, Replaced };

    // Brings the rows up to the record of run number `run`: a new run number replaces them all,
    // otherwise the rows for statements recorded since are appended.
    Change follow(const RunRecord& record, std::uint64_t run);
    // What follow would do, for views that announce a change before it happens.
    Change pending(const RunRecord& record, std::uint64_t run) const;

    const std::vector<TraceRow>& rows() const { return m_rows; }
    int size() const { return static_cast<int>(m_rows.size()); }
    // Statement n, counted from 1.
    const TraceRow& row(int n) const { return m_rows.at(static_cast<std::size_t>(n - 1)); }
    // Counts over the first `statements` rows.
    TraceCounts counts(int statements) const;
    TraceCounts counts() const { return counts(size()); }

private:
    void append(const RunRecord& record);

    std::vector<TraceRow> m_rows;
    std::vector<int> m_steps;
    std::array<bool, kVariables> m_assigned{};
    std::string m_screen;
    std::uint64_t m_run = 0;
};

// The trace table of a whole record at once.
TraceTable traceOf(const RunRecord& record);

// One whole run stepped by hand, as a window would record it: the array dealt, or draws from
// `random` when there is none.
RunRecord recordWholeRun(Random& random, const std::optional<std::array<int, kCells>>& array);

// The trace's columns, in their order: the one table that the CSV's header, the table's
// headings and every row's fields follow.
enum class TraceColumn { Step, Line, Statement, Effect, X, Y, Temp, M1, M2, M3, M4, M5, Output };

struct TraceColumnInfo {
    // As the CSV's header names it.
    const char* name;
    // As the table heads it: words to translate (context "TraceModel"), or program text, which
    // stands as it is in every language.
    const char* heading;
    bool words;
};

constexpr std::array<TraceColumnInfo, 13> kTraceColumns{{
    {"step", QT_TRANSLATE_NOOP("TraceModel", "Step"), true},
    {"line", QT_TRANSLATE_NOOP("TraceModel", "Line"), true},
    {"statement", QT_TRANSLATE_NOOP("TraceModel", "Statement"), true},
    {"effect", QT_TRANSLATE_NOOP("TraceModel", "What it did"), true},
    {"x", "x", false},
    {"y", "y", false},
    {"temp", "temp", false},
    {"m1", "m[1]", false},
    {"m2", "m[2]", false},
    {"m3", "m[3]", false},
    {"m4", "m[4]", false},
    {"m5", "m[5]", false},
    {"output", QT_TRANSLATE_NOOP("TraceModel", "Printed"), true},
}};

constexpr std::size_t columnIndex(TraceColumn c) {
    return static_cast<std::size_t>(c);
}
// The column of a variable: the variables' columns follow Variable's order.
constexpr TraceColumn columnOf(Variable v) {
    return static_cast<TraceColumn>(static_cast<int>(TraceColumn::X) + static_cast<int>(v));
}
static_assert(columnOf(Variable::M5) == TraceColumn::M5);
static_assert(columnIndex(TraceColumn::Output) + 1 == kTraceColumns.size());

// The CSV header's names as strings, in kTraceColumns's order.
std::array<std::string, kTraceColumns.size()> traceColumnNames();

// A row's fields in the order of kTraceColumns, as text; the effect in English unless `effect`
// puts it into other words.
std::array<std::string, kTraceColumns.size()>
fieldsOf(const TraceRow& row, const std::function<std::string(const Phrase&)>& effect = {});

// The row as people read it in a table: writeln says that it starts a new line, and prints that
// one line break, though the screen may gain two for it.
TraceRow shownRow(const TraceRow& row);

// The same fields as people read them in a table: writeln says that it starts a new line, and
// prints that one line break, though the screen, as the memo it follows, may gain two for it. The
// CSV keeps the screen's own text.
std::array<std::string, kTraceColumns.size()>
shownFieldsOf(const TraceRow& row, const std::function<std::string(const Phrase&)>& effect = {});
